/*
 * Builds the loading screen from two optional pieces of art, a background sprite and a layout
 * animation. init adds them once, while onEnter repeats its sound and banner calls whenever the
 * layer comes on stage. Ad hooks and the loading state are left to LoadingLayerBase, so the
 * overrides here must keep calling it.
 */
#include "framework/LoadingLayer.h"

#include "engine/draw/Sprite.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "platform/ads/AdsManager.h"

namespace {

constexpr const char* kBackground = "content/bg/loding_bg.png";
constexpr const char* kAnimationFile = "ui/loading.csb";
constexpr const char* kStandby = "standby";

} // namespace

LoadingLayer* LoadingLayer::create() {
    auto* layer = new LoadingLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LoadingLayer::init() {
    // Only a failure here makes init fail; on success the base has already made this layer the
    // retained loading layer.
    if (!LoadingLayerBase::init()) return false;
    // The sprite and the layout loader log a missing file themselves; the layer works without them.
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        CMVisibleRect::setPosition(background, 320.0f, 480.0f, BORDER_NONE, BORDER_NONE);
        addChild(background, kBackgroundZ);
    }
    initAnimation();
    return true;
}

void LoadingLayer::initAnimation() {
    engine::Node* root = engine::LayoutLoader::createNode(kAnimationFile);
    if (root == nullptr) return;
    // Fitted to the screen like the other layout screens, so the file's centred parts stay centred.
    root->setContentSize(engine::Director::getInstance()->getVisibleSize());
    engine::ui::Helper::doLayout(root);
    addChild(root, kAnimationZ);
    if (engine::ActionTimeline* timeline = engine::LayoutLoader::createTimeline(kAnimationFile)) {
        // The timeline is attached to root first, then play picks the animation to loop.
        root->runAction(timeline);
        timeline->play(kStandby, true);
    }
}

void LoadingLayer::onEnter() {
    LoadingLayerBase::onEnter();
    CMAudioUtil::getInstance()->stopAllEffect();
    AdsManager::getInstance()->showAds(ADS_TYPE_BANNER);
}

void LoadingLayer::onExit() {
    // The base handler empties the ad hooks and calls exitLoading on the scene controller.
    LoadingLayerBase::onExit();
}
