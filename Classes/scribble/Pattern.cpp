/*
 * Gives the transparent regions of a line art palette colours of their own by flooding them one
 * after another. Both entry points share runPass for the scan and passHandedOver for the end; they
 * differ in the thread that scans. The render thread raises loading_ before a worker starts and
 * lowers it at the hand-over, and between the two the map getters answer with nothing. A reference
 * held along the way keeps the node alive until its end has been delivered.
 */
#include "scribble/Pattern.h"

#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "scribble/PatternLoadDelegate.h"
#include "scribble/ScribbleUtil.h"

using namespace engine;

namespace {

constexpr const char* kTag = "Pattern";
constexpr const char* kProgressKey = "Pattern::loadPercent";

long wallSeconds() { return static_cast<long>(Clock::current().wallTime().seconds); }

} // namespace

// These bounds and the step must agree with kChannelSteps: (250 - 10) / 5 + 1 = 49 values per
// channel. The loops in palette() decide how many colours exist; kPaletteSize only reserves the
// room.
const Color3B Pattern::_patternStartColor(10, 10, 10);
const Color3B Pattern::_patternEndColor(250, 250, 250);
const int Pattern::_patternColorStep = 5;

const std::vector<Color4B>& Pattern::palette() {
    // Immutable once built; the first pattern builds it on the render thread, before any pass can start.
    static const std::vector<Color4B> colors = [] {
        std::vector<Color4B> list;
        list.reserve(kPaletteSize);
        for (int b = _patternStartColor.b; b <= _patternEndColor.b; b += _patternColorStep) {
            for (int g = _patternStartColor.g; g <= _patternEndColor.g; g += _patternColorStep) {
                for (int r = _patternStartColor.r; r <= _patternEndColor.r; r += _patternColorStep) {
                    // Alpha 255 matters: runPass seeds only where alpha is 0, so a flooded region
                    // is not seeded again. Entry 0 is (10, 10, 10), entry 1 is (15, 10, 10) and
                    // entry 49 is (10, 15, 10).
                    list.emplace_back(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255);
                }
            }
        }
        return list;
    }();
    return colors;
}

Pattern* Pattern::create(const std::string& file) {
    auto* pattern = new Pattern();
    if (pattern->init(file)) {
        pattern->autorelease();
        return pattern;
    }
    pattern->release();
    return nullptr;
}

bool Pattern::init(const std::string& file) {
    if (!BoundaryFillNode::init(file)) return false;
    palette();
    // Made here, on the render thread: the pass's log lines reach it from the worker.
    ScribbleUtil::getInstance();
    // The callback captures a bare this, so the destructor has to unschedule it under the same
    // key.
    schedule([this](float dt) { loadPercent(dt); }, kProgressKey);
    return true;
}

Pattern::~Pattern() {
    unschedule(kProgressKey);
    ENGINE_LOG_INFO(kTag, "Pattern::~Pattern()");
}

void Pattern::loadPercent(float) {
    if (delegate_) delegate_->loadPercent(this, progress_.load());
}

void Pattern::refreshPatternData() {
    updateImage();
    if (delegate_) delegate_->loadEnded(this);
}

void Pattern::runPass() {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::vector<Color4B>& colors = palette();
    ScribbleUtil* util = ScribbleUtil::getInstance();
    regionCount_ = 0;
    progress_.store(0.0f);
    ENGINE_LOG_INFO(kTag, "start      %ld %ld", static_cast<long>(util->getCurrentTimeByMicroseconds()), wallSeconds());
    const int width = getPixelsWide();
    const int height = getPixelsHigh();
    bool exhausted = false;
    for (int y = 1; y < height; ++y) {
        // Rows are stored top down, so this walks from the bottom up: with height 4, y = 1, 2, 3
        // gives rows 3, 2, 1, and row 0 never seeds.
        const int row = height - y;
        for (int x = 1; x < width && !exhausted; ++x) {
            // Line pixels and pixels flooded earlier in this pass both have alpha above 0, so what
            // is left starts a new region.
            if (pixelAt(x, row)[3] != 0) continue;
            // The count doubles as the index of the next colour, so it is tested before the
            // palette is read.
            if (regionCount_ >= static_cast<int>(colors.size())) {
                // Every colour is taken: the regions left keep their pixels.
                ENGINE_LOG_WARN(kTag, "palette exhausted after %d regions: the rest stay unfilled", regionCount_);
                exhausted = true;
                break;
            }
            // The seed is the pixel itself: converting it to a world point and back would read the node's
            // transform, which belongs to the render thread.
            ScanLineSeedFill(x, row, colors[static_cast<std::size_t>(regionCount_++)], kBoundary);
        }
        // After the palette runs out the remaining rows are passed without scanning, so progress
        // still climbs to its last value, for example 0.75 with height 4.
        progress_.store(static_cast<float>(y) / static_cast<float>(height));
    }
    ENGINE_LOG_INFO(kTag, "pre fill number %d", regionCount_);
    ENGINE_LOG_INFO(kTag, "middle     %ld %ld", static_cast<long>(util->getCurrentTimeByMicroseconds()), wallSeconds());
}

void Pattern::passHandedOver(bool async) {
    // Only a worker pass raised the flag, so only its end lowers it. It goes down before the
    // refresh so that the delegate can read or save the map from within loadEnded.
    if (async) loading_ = false;
    refreshPatternData();
}

// Blocks the caller for the whole scan, but the end is still queued, so the delegate hears
// loadEnded after this has returned.
void Pattern::fillPattern() {
    if (loading_) {
        ENGINE_LOG_WARN(kTag, "a region pass is already running");
        return;
    }
    runPass();
    RefPtr<Pattern> self(this);
    Director::getInstance()->performFunctionInRenderThread([self] { self->passHandedOver(false); });
}

void Pattern::fillPatternAsync() {
    if (loading_) {
        ENGINE_LOG_WARN(kTag, "a region pass is already running");
        return;
    }
    asyncFill_ = true;
    // Raised before the thread exists, so no pixel operation of the render thread can slip in once
    // the worker has started.
    loading_ = true;
    Director* director = Director::getInstance();
    // The pass's share of the node is taken here and dropped where the hand-over runs (or is dropped),
    // both on the render thread: the worker only moves it along.
    RefPtr<Pattern> share(this);
    // The std::thread constructor throws when the system cannot start a thread; the pass then runs
    // on this one.
    try {
        std::thread([director, share = std::move(share)]() mutable {
            share->runPass();
            director->performFunctionInRenderThread([held = std::move(share)] { held->passHandedOver(true); });
        }).detach();
    } catch (const std::system_error& error) {
        ENGINE_LOG_WARN(kTag, "no worker thread (%s): the region pass runs here", error.what());
        // Must be lowered first, or fillPattern would refuse the pass as already running.
        loading_ = false;
        fillPattern();
    }
}

RefPtr<Image> Pattern::getPatternImage() const {
    if (loading_ || pixelData().empty()) return nullptr;
    RefPtr<Image> image = adoptRef(new Image());
    if (!image->initWithRawData(pixelData().data(), pixelData().size(), getPixelsWide(), getPixelsHigh())) {
        return nullptr;
    }
    return image;
}

bool Pattern::savePattern(const std::string& path) const {
    RefPtr<Image> image = getPatternImage();
    if (!image) {
        ENGINE_LOG_WARN(kTag, "no region map to save to %s yet", path.c_str());
        return false;
    }
    return image->saveToFile(path, true);
}
