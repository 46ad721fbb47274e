/*
 * Plays a numbered series of pictures as a logo animation on white, then replaces the running
 * scene with the cover. init builds the animation and stores it before calling playAnimation,
 * which runs a copy on the logo sprite. One action sequence on that sprite carries all the timing:
 * frames, hold, scene change. The destructor lets the animation go and asks for a sweep of the
 * texture cache.
 */
#include "scene/LaunchScene.h"

#include <cstdio>
#include <string>

#include "engine/action/Animate.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Color.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TransitionFade.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "scene/HomeScene.h"

namespace {

// Numbers start at 1. The longest path, "content/launcher/49.png", takes 23 characters and fits
// the buffer easily.
std::string framePath(int number) {
    char path[64];
    std::snprintf(path, sizeof path, LaunchScene::kFramePattern, number);
    return path;
}

} // namespace

engine::Scene* LaunchScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    if (LaunchScene* layer = LaunchScene::create()) scene->addChild(layer);
    return scene;
}

LaunchScene* LaunchScene::create() {
    auto* layer = new LaunchScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LaunchScene::~LaunchScene() {
    // The animation refers to all the frames, and through them to their textures; while it is
    // held, the sweep would find them still in use.
    logoAnimation_.reset();
    // The logo sprite still holds a frame until the node's own teardown, which follows this body; the 49
    // textures are dropped at the start of the next frame, when nothing uses them any more.
    engine::Director::getInstance()->performFunctionInRenderThread(
        [] { engine::TextureCache::getInstance()->removeUnusedTextures(); });
}

bool LaunchScene::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    // Added before the logo at the same z, so the logo is drawn over it.
    engine::LayerColor* white =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), visible.width, visible.height);
    if (white != nullptr) {
        white->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        white->setPosition(0.0f, 0.0f);
        addChild(white, 0);
    }

    // With every picture loaded, 49 frames of 0.1 s take 4.9 s; the 0.5 s hold puts the start of
    // the fade at about 5.4 s.
    engine::Animation* animation = engine::Animation::create({}, kFrameDelay, 1);
    if (animation != nullptr) {
        // Keeps the last picture on the sprite. Going back to the first one would make the hold
        // show the wrong frame.
        animation->setRestoreOriginalFrame(false);
        // A picture that cannot be loaded is left out (the animation logs it); the rest still plays.
        for (int number = 1; number <= kFrameCount; ++number)
            animation->addSpriteFrameWithFile(framePath(number));
        logoAnimation_ = engine::Animate::create(animation);
    }

    playAnimation();
    return true;
}

void LaunchScene::playAnimation() {
    engine::Sprite* logo = engine::Sprite::create(framePath(1));
    // Without the first picture an empty sprite still carries the sequence into the cover.
    if (logo == nullptr) logo = engine::Sprite::create();
    if (logo == nullptr) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    logo->setName(kLogoName);
    logo->setPosition(visible.width * 0.5f, visible.height * 0.5f + kLogoRaise);
    addChild(logo, 0);

    // A clone is run so that the stored animation stays untouched for getLogoAnimation. Without an
    // animation a delay of zero takes its place, so the sequence still has a first action and goes
    // on to the cover.
    engine::FiniteTimeAction* frames = logoAnimation_
                                           ? static_cast<engine::FiniteTimeAction*>(logoAnimation_->clone())
                                           : engine::DelayTime::create(0.0f);
    logo->runAction(engine::Sequence::create(frames, engine::DelayTime::create(kHoldLastFrame),
                                             engine::CallFunc::create([] {
                                                 engine::Scene* cover = HomeScene::scene();
                                                 // Without a cover there is nothing to change to, so
                                                 // the last frame simply stays on screen.
                                                 if (cover == nullptr) return;
                                                 engine::Director::getInstance()->replaceScene(
                                                     engine::TransitionFade::create(kFadeIntoCover, cover));
                                             })));
}
