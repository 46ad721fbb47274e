/*
 * Boots the game and follows the host's lifecycle calls. Launching makes the view if there is
 * none, fits the design area, loads the reward table, handles a new day, sets the search paths and
 * then starts the first scene, so that scene begins with all of this in place. The background and
 * foreground handlers pair up for the frame loop and the music. A size change refits the running
 * scene from the old visible area to the new one.
 */
#include "GameApp.h"

#include <string>
#include <vector>

#include "AppConfig.h"
#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "engine/app/GLViewFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLContextAttrs.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScreenRefit.h"
#include "framework/CMVisibleRect.h"
#include "framework/LoadingLayer.h"
#include "platform/ads/AdsManager.h"
#include "scene/LaunchScene.h"
#include "scene/SceneEntryActions.h"

namespace {

constexpr int kLogDebug = 3;
constexpr float kDesignWidth = 640.0f;
constexpr float kDesignHeight = 960.0f;
constexpr double kFrameInterval = 1.0 / 60.0;
constexpr const char* kRewardTable = "Reward.csv";

} // namespace

GameApp::GameApp() = default;

GameApp::~GameApp() = default;

void GameApp::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::GLView::setGLContextAttrs(attrs);
}

bool GameApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // A view that exists already is kept, and the window title then goes unused.
    if (director->getOpenGLView() == nullptr) {
        director->setOpenGLView(engine::GLViewFactory::create(AppConfig::kWindowTitle));
    }

    CMVisibleRect::setupVisibleRect(kDesignWidth, kDesignHeight);
    director->setAnimationInterval(kFrameInterval);

    RewardManager* rewards = RewardManager::getInstance();
    // The table goes in before the new-day branch, because that branch asks the same manager for
    // its rewarded ids.
    rewards->initReward(kRewardTable);

    // The check also stores today's date, so a second call on the same day would answer false and
    // skip the reset.
    if (GameData::getInstance()->isNewDay()) {
        // The ids are gathered in a local list first, so the loop does not depend on the manager's
        // own records while unRewardById works on them.
        std::vector<std::string> unlocked;
        rewards->getAllRewardedId(&unlocked);
        for (const std::string& id : unlocked) rewards->unRewardById(id);
    }

    engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});

    // Not placed anywhere: creating it makes it the retained current loading layer until the first change.
    LoadingLayer::create();

    SceneEntryActions::offer();
    director->runWithScene(LaunchScene::scene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine* player = engine::AudioEngine::getInstance();
    // Music is paused because the foreground handler resumes it; effects are stopped and nothing
    // here starts them again.
    player->pauseBackgroundMusic();
    player->stopAllEffects();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    AdsManager::getInstance()->showAds(ADS_TYPE_INTERSTITIAL);
}

void GameApp::applicationScreenSizeChanged(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    // Read before setupVisibleRect replaces the fit; read later, both sizes would be equal and the
    // refit would see no change.
    const engine::Size before = CMVisibleRect::getRealDesignSize();
    CMVisibleRect::setupVisibleRect(kDesignWidth, kDesignHeight);
    const engine::Size after = CMVisibleRect::getRealDesignSize();
    engine::ui::ScreenRefit::refit(director->getRunningScene(), before, after);
    ENGINE_LOG_INFO("GameApp", "screen %dx%d: visible area %gx%g", width, height, after.width, after.height);
}

extern "C" __attribute__((visibility("default"))) void gameNativeEntry() {
    engine::androidLog(kLogDebug, "main", "gameNativeEntry: creating the GameApp");
    new GameApp();
}
