/*
 * Builds a full-screen colour layer that blocks touches and animates itself in and out. init
 * centres it, keeps the visible size in size_ and registers the listener that hands new touches to
 * touchBegan; the show and hide methods work from that stored size. The two slide methods are a
 * pair tied by maySlideIn_, and both hide methods end by taking the layer off its parent.
 */
#include "framework/PopLayer.h"

#include "engine/action/CallFunc.h"
#include "engine/action/Hide.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"

PopLayer* PopLayer::create(const engine::Color4B& color) {
    auto* layer = new PopLayer();
    if (layer->init(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

PopLayer::~PopLayer() {
    // The listener's lambda holds a bare this, so it must not outlive the layer.
    if (listener_)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

void PopLayer::onEnter() {
    engine::LayerColor::onEnter();
}

void PopLayer::onExit() {
    engine::LayerColor::onExit();
}

bool PopLayer::init(const engine::Color4B& color) {
    if (!initWithColor(color)) return false;
    size_ = engine::Director::getInstance()->getVisibleSize();
    setContentSize(size_);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(size_.width / 2, size_.height / 2);

    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return touchBegan(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

bool PopLayer::touchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    // The callback runs before visibility is read, so one that hides the layer also leaves this
    // same touch unclaimed.
    if (touchCallback_) touchCallback_(this);
    ENGINE_LOG_INFO("PopLayer", ".......................popLayer touch began.......................");
    return isVisible();
}

void PopLayer::showWithScale(float duration) {
    // showWithMove leaves another anchor and position behind; without this reset the layer would
    // grow from a corner.
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(size_.width / 2, size_.height / 2);
    setVisible(true);
    setScale(0.0f);
    runAction(engine::ScaleTo::create(duration, 1.0f));
}

void PopLayer::HideWithScale(float duration) {
    runAction(engine::Sequence::create(engine::ScaleTo::create(duration, 0.0f), engine::Hide::create(),
                                       engine::RemoveSelf::create()));
}

void PopLayer::showWithMove(float duration) {
    if (!maySlideIn_) return;
    maySlideIn_ = false;
    // With its top left corner on the parent's origin the layer starts just below it: at height
    // 960 it spans y -960 to 0, and the move brings it to 0 to 960.
    setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    setPosition(0.0f, 0.0f);
    setVisible(true);
    runAction(engine::MoveBy::create(duration, engine::Vec2(0.0f, size_.height)));
}

void PopLayer::HideWithMove(float duration) {
    runAction(engine::Sequence::create(engine::MoveBy::create(duration, engine::Vec2(0.0f, -size_.height)),
                                       engine::CallFunc::create([this] { maySlideIn_ = true; }),
                                       engine::Hide::create(), engine::RemoveSelf::create()));
}
