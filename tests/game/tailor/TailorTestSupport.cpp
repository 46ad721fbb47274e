/*
 * Builds the surroundings the tailor tests run in and undoes them afterwards. Set-up saves the
 * resource root and search paths of the shared file utilities before replacing them, and tear-down
 * writes them back. The recording backend is handed over to the audio engine, while a borrowed
 * pointer to it answers the sound queries. Taps wait by way of `run`, which moves the manual clock
 * and the scene in step.
 */
#include "game/tailor/TailorTestSupport.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "framework/CMVisibleRect.h"
#include "framework/PopDialog.h"

namespace tailortest {

void TailorTest::SetUp() {
    GLSceneTest::SetUp();
    // A skip raised in the base set-up only returns from that call, so it is checked again here;
    // `TearDown` makes the same check, since nothing was saved to restore.
    if (IsSkipped()) return;
    CMVisibleRect::setupVisibleRect(640.0f, 960.0f);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getSearchPaths();
    files->setResourceRoot(TAILOR_ASSET_DIR "/");
    files->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
    engine::UserDefault::resetForTesting(scratchFolder() + "UserDefault.xml");
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    audio_ = backend.get();
    engine::AudioEngine::getInstance()->setBackend(std::move(backend));
}

void TailorTest::TearDown() {
    if (!IsSkipped()) {
        PopDialog::clearDialog();
        engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::NullAudioBackend>());
        // The pointer is borrowed from the backend just replaced, so it must not outlive the swap.
        audio_ = nullptr;
        engine::UserDefault::resetForTesting("");
        engine::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }
    GLSceneTest::TearDown();
}

void TailorTest::run(float seconds) {
    // Adding a half rounds to the nearest frame. `frame()` asks for exactly one: 1 + 0.5 is cut to
    // 1, where a quotient slightly under 1 would otherwise be cut to 0.
    const int frames = static_cast<int>(seconds / gltest::kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
        clock_.advance(gltest::kFrame);
        step(1);
    }
}

std::vector<std::string> TailorTest::effects() const {
    std::vector<std::string> names;
    const std::string root = TAILOR_ASSET_DIR "/";
    for (const auto& call : audio_->callsNamed("playEffect")) {
        // Paths outside the pack root are kept whole.
        names.push_back(call.path.compare(0, root.size(), root) == 0 ? call.path.substr(root.size()) : call.path);
    }
    return names;
}

bool TailorTest::played(const std::string& name) const {
    for (const std::string& effect : effects()) {
        if (effect == name) return true;
    }
    return false;
}

void TailorTest::forgetSounds() {
    audio_->clearCalls();
}

void TailorTest::tapAt(engine::Vec2 at) {
    began(1, at);
    frame();
    ended(1, at);
}

engine::Vec2 TailorTest::centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

void TailorTest::tapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    tapAt(centreOf(node));
}

int TailorTest::paintedWidth(const std::vector<uint8_t>& screen, int y, int x0, int x1) const {
    int painted = 0;
    // Both ends count, so x0 = 10 and x1 = 12 look at three pixels.
    for (int x = x0; x <= x1; ++x) painted += gltest::near(pixelOf(screen, x, y), gltest::kBlack, 8) ? 0 : 1;
    return painted;
}

} // namespace tailortest
