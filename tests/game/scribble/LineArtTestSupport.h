#pragma once

// Line arts and region maps drawn as rows of letters, region-map passes drained by stepped frames.

#include <functional>
#include <string>
#include <vector>

#include "ScribbleTestSupport.h"
#include "engine/core/Color.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "scribble/Pattern.h"
#include "scribble/PatternLoadDelegate.h"

namespace lineart {

/// '#' an outline pixel (opaque black), '.' transparent ground, 'g' black of alpha 254, 'F' the fill colour,
/// 'W' white, 'A' to 'E' five region colours of a colouring template.
const engine::Color4B kFill(200, 0, 0, 255);
const engine::Color4B kAlmostBlack(0, 0, 0, 254);
const engine::Color4B kRegionA(15, 10, 10, 255);
const engine::Color4B kRegionB(20, 10, 10, 255);
const engine::Color4B kRegionC(40, 90, 10, 255);
const engine::Color4B kRegionD(60, 10, 200, 255);
const engine::Color4B kRegionE(250, 250, 10, 255);

inline engine::Color4B colorOf(char letter) {
    switch (letter) {
    case '#': return gltest::kBlack;
    case 'g': return kAlmostBlack;
    case 'F': return kFill;
    case 'W': return gltest::kWhite;
    case 'A': return kRegionA;
    case 'B': return kRegionB;
    case 'C': return kRegionC;
    case 'D': return kRegionD;
    case 'E': return kRegionE;
    default: return gltest::kClear;
    }
}

/// The letter of a colour, '?' for others.
inline char letterOf(const engine::Color4B& color) {
    for (char letter : std::string("#gFWABCDE.")) {
        if (colorOf(letter) == color) return letter;
    }
    return '?';
}

/// Palette entry `k`, written out: red fastest, then green, then blue.
inline engine::Color4B paletteEntry(int k) {
    return engine::Color4B(static_cast<uint8_t>(10 + 5 * (k % 49)), static_cast<uint8_t>(10 + 5 * ((k / 49) % 49)),
                           static_cast<uint8_t>(10 + 5 * (k / 2401)), 255);
}

/// The copy's pixels as rows of letters.
inline std::vector<std::string> rowsOf(const BoundaryFillNode& node) {
    std::vector<std::string> rows;
    for (int row = 0; row < node.getPixelsHigh(); ++row) {
        std::string line;
        for (int x = 0; x < node.getPixelsWide(); ++x) line += letterOf(node.getPixelColor(x, row));
        rows.push_back(line);
    }
    return rows;
}

/// Records what a pattern reports.
struct RecordingDelegate : PatternLoadDelegate {
    void loadPercent(Pattern* pattern, float percent) override {
        percents.push_back(percent);
        lastPattern = pattern;
    }
    void loadEnded(Pattern* pattern) override {
        ++ended;
        lastPattern = pattern;
    }
    std::vector<float> percents;
    int ended = 0;
    Pattern* lastPattern = nullptr;
};

/// A running scene, pictures drawn as letters, and passes waited for by stepped frames.
class LineArtTest : public gltest::GLSceneTest {
protected:
    /// The bound of stepped frames a worker pass of a small picture is given to hand its end over.
    static constexpr int kPassFrames = 3000;

    /// A PNG of the rows (all of one length) in the scratch folder; its absolute path.
    std::string art(const std::string& name, const std::vector<std::string>& rows) {
        return writePicture(name, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                            [&rows](int x, int y) { return colorOf(rows[y][x]); });
    }
    /// Steps frames until `done` holds, at most `maxFrames`; whether it held.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = kPassFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) step();
        return done();
    }
    /// A listener after every node (fixed priority 2) that counts the touches reaching it.
    void listenBehind() {
        behind_ = engine::EventListenerTouchOneByOne::create();
        behind_->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++reachedBehind_;
            return false;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(behind_.get(), 2);
    }
    void TearDown() override {
        behind_ = nullptr;
        gltest::GLSceneTest::TearDown();
    }

    engine::RefPtr<engine::EventListenerTouchOneByOne> behind_;
    int reachedBehind_ = 0;
};

} // namespace lineart
