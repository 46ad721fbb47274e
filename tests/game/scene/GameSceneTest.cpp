/*
 * Runs game scenes without a window or sound device: SetUp() points the engine's singletons at a
 * headless view, a temporary asset folder and a recording audio backend, and TearDown() puts them
 * back. Time passes only through frame(), which moves the test clock and steps the Director, and
 * the other run methods build on it. Input helpers feed touches and the back key to the same
 * dispatcher that the running scene listens to.
 */
#include "game/scene/GameSceneTest.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/TouchInput.h"
#include "framework/CMVisibleRect.h"
#include "framework/LoadingLayerBase.h"
#include "platform/ads/AdsManager.h"
#include "scene/SceneController.h"
#include "support/GLTestSupport.h"

namespace gametest {
namespace {

engine::HeadlessGLView* sharedView() {
    // The static makes the registration happen once per process, on the first call. The hook lets
    // the shared ad instance go while the GL context is still there.
    static const bool registered = [] {
        gltest::beforeContextTearDown([] { LoadingLayerBase::purgeAdInstance(); });
        return true;
    }();
    (void)registered;
    return gltest::sharedView();
}

// The hooks sit on a singleton and may capture objects of a finished scene, so they are cleared
// both before and after each test.
void clearAdHooks() {
    AdsManager* ads = AdsManager::getInstance();
    ads->loadedHook = nullptr;
    ads->loadFailedHook = nullptr;
    ads->clickedHook = nullptr;
    ads->expandedHook = nullptr;
    ads->collapsedHook = nullptr;
    ads->rewardedHook = nullptr;
}

} // namespace

void GameSceneTest::SetUp() {
    engine::HeadlessGLView* view = sharedView();
    // Skipping here also leaves a derived SetUp() to check IsSkipped() for itself, as control
    // returns to it.
    if (view == nullptr) GTEST_SKIP() << "no headless EGL here";
    ASSERT_FALSE(assets_.path().empty());
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setOpenGLView(view);
    view->makeCurrent();
    CMVisibleRect::setupVisibleRect(640.0f, 960.0f);

    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Saved before they are replaced, because TearDown() restores the process-wide values from
    // these members.
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getSearchPaths();
    files->setResourceRoot(assets_.path());
    files->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
    engine::UserDefault::resetForTesting(assets_.path() + "UserDefault.xml");

    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The raw pointer is taken before the move hands ownership to the audio engine. It is valid
    // until TearDown() installs another backend and sets it to null.
    audio_ = backend.get();
    engine::AudioEngine::getInstance()->setBackend(std::move(backend));

    clearAdHooks();
    SceneController* controller = SceneController::getInstance();
    // Clears the scene change, reward and loading state that an earlier test may have left in the
    // controller.
    controller->setNextScene(nullptr);
    controller->setShowRewardingAds(false);
    controller->exitLoading();
}

void GameSceneTest::TearDown() {
    // TearDown() also runs after a skipped SetUp(), when nothing was saved or replaced, so there
    // is nothing to restore.
    if (sharedView() == nullptr) return;
    // The scenes go first, while the hooks, audio backend and asset paths they may still use are
    // in place.
    engine::Director::getInstance()->reset();
    LoadingLayerBase::purgeAdInstance();
    clearAdHooks();
    SceneController::getInstance()->setNextScene(nullptr);
    engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::NullAudioBackend>());
    audio_ = nullptr;
    engine::UserDefault::resetForTesting("");
    engine::FileUtils::getInstance()->setResourceRoot(savedRoot_);
    engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
}

void GameSceneTest::frame() {
    // The clock moves before the step, so code that reads the time during the frame already sees
    // the new one.
    clock_.advance(kFrame);
    ++frames_;
    engine::Director::getInstance()->step(kFrame);
}

void GameSceneTest::runFor(float seconds) {
    // Adding 0.5 before the cut to a whole number rounds to the nearest frame count, so a quotient
    // of 5.9999 from float division still gives 6 frames.
    const long count = static_cast<long>(seconds / kFrame + 0.5f);
    for (long i = 0; i < count; ++i) frame();
}

// The condition is tested before each frame, so one that already holds costs no frame. With a
// limit worth 10 frames it is tested up to 11 times, the last time after the tenth frame.
bool GameSceneTest::runUntil(const std::function<bool()>& done, float limit) {
    const long end = frames_ + static_cast<long>(limit / kFrame + 0.5f);
    while (!done()) {
        if (frames_ >= end) return false;
        frame();
    }
    return true;
}

void GameSceneTest::start(engine::Scene* scene) {
    engine::Director::getInstance()->runWithScene(scene);
    // The first step lets the Director take up the scene, so running() can be used right after
    // start().
    frame();
}

engine::Scene* GameSceneTest::running() const {
    return engine::Director::getInstance()->getRunningScene();
}

engine::Node* GameSceneTest::findVisible(const std::string& name) const {
    engine::Scene* scene = running();
    if (scene == nullptr) return nullptr;
    engine::Node* node = scene->findNodeByName(name);
    // A node counts as visible only if all its ancestors are, so the walk goes up to the root.
    // Only the node the search returned is looked at: if that one is hidden, another of the same
    // name is not tried.
    for (engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) return nullptr;
    }
    return node;
}

void GameSceneTest::tap(const engine::Vec2& world) {
    engine::TouchInput input(engine::Director::getInstance()->getEventDispatcher());
    const int ids[] = {1};
    const engine::Vec2 points[] = {world};
    input.touchesBegan(1, ids, points);
    // One frame passes between press and release, so the scene is stepped while the finger is
    // down. No frame follows the release; callers run their own to see its effects.
    frame();
    input.touchesEnded(1, ids, points);
}

void GameSceneTest::tapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size& size = node->getContentSize();
    // Aims at the middle of the node in its own space, for example (50, 20) for a size of 100 x
    // 40, and converts that to world space so that position and scale of the parents count.
    tap(node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
}

// Sends press and release straight after each other, with no frame in between, unlike tap().
void GameSceneTest::pressBack() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::EventKeyboard down(engine::KeyCode::KEY_BACK, true);
    dispatcher->dispatchEvent(&down);
    engine::EventKeyboard up(engine::KeyCode::KEY_BACK, false);
    dispatcher->dispatchEvent(&up);
}

} // namespace gametest
