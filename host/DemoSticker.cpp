/*
 * Shows a picture, or a coloured box in its place, as a child node and lets up to two held touches
 * move, scale and turn the node around it. Each time a touch joins or leaves, startGesture records
 * the pose at that moment and, for two touches, their distance, angle and middle. Two-finger moves
 * work out the whole pose from that record, so rounding does not build up from move to move, while
 * a single finger adds its latest step to the position.
 */
#include "DemoSticker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"

namespace host {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;
const engine::Color4B kBoxColor(214, 64, 140, 255);
const engine::Size kBoxSize(200, 120);

// In radians from -pi to pi, measured from the x axis; two touches on one point give 0.
float angleOf(const engine::Vec2& v) {
    return std::atan2(v.y, v.x);
}

// The turn from `from` to `to` the short way round, in radians.
float turnBetween(float from, float to) {
    constexpr float kPi = 3.14159265f;
    // From 3.0 to -3.0 the plain difference is -6.0, nearly a full turn; adding 2 pi gives 0.28,
    // the short way. Without this the sticker would spin round when the fingers' angle crosses pi.
    float turn = std::fmod(to - from, 2.0f * kPi);
    if (turn > kPi) turn -= 2.0f * kPi;
    if (turn <= -kPi) turn += 2.0f * kPi;
    return turn;
}

} // namespace

DemoSticker* DemoSticker::create(const std::string& picture) {
    auto* sticker = new DemoSticker();
    if (!sticker->initWithPicture(picture)) {
        sticker->release();
        return nullptr;
    }
    sticker->autorelease();
    return sticker;
}

bool DemoSticker::initWithPicture(const std::string& picture) {
    if (!engine::Node::init()) return false;
    if (!picture.empty() && engine::FileUtils::getInstance()->isFileExist(picture)) {
        if (engine::Sprite* sprite = engine::Sprite::create(picture)) {
            // The size matters beyond drawing: onTouchBegan tests the first finger against it.
            setContentSize(sprite->getContentSize());
            sprite->setPosition(sprite->getContentSize().width / 2.0f, sprite->getContentSize().height / 2.0f);
            picture_ = sprite;
        }
    }
    // An empty name, a missing file and a sprite that fails to load all end up here.
    if (picture_ == nullptr) {
        picture_ = engine::LayerColor::create(kBoxColor, kBoxSize.width, kBoxSize.height);
        if (picture_ == nullptr) return false;
        setContentSize(kBoxSize);
    }
    addChild(picture_);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

engine::Vec2 DemoSticker::inParent(const engine::Vec2& world) const {
    return getParent() != nullptr ? getParent()->convertToNodeSpace(world) : world;
}

bool DemoSticker::onTouchBegan(engine::Touch* touch) {
    if (held_.size() >= 2) return false;
    // Only the first finger is tested, in the sticker's own coordinates and with the edges counted
    // as inside.
    if (held_.empty()) {
        const engine::Vec2 local = convertTouchToNodeSpace(touch);
        const engine::Size& size = getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
    }
    held_.emplace_back(touch);
    startGesture();
    return true;
}

void DemoSticker::startGesture() {
    startScale_ = getScaleX();
    startRotation_ = getRotation();
    startPosition_ = getPosition();
    if (held_.size() == 2) {
        const engine::Vec2 a = held_[0]->getLocation(), b = held_[1]->getLocation();
        startDistance_ = a.distance(b);
        startAngle_ = angleOf(b - a);
        startMiddle_ = inParent((a + b) * 0.5f);
    }
}

void DemoSticker::onTouchMoved(engine::Touch*) {
    if (held_.size() == 1) {
        const engine::Touch* touch = held_[0].get();
        // Both points are converted before subtracting, so the step is right even when the parent
        // is scaled or turned.
        setPosition(getPosition() + inParent(touch->getLocation()) - inParent(touch->getPreviousLocation()));
        return;
    }
    const engine::Vec2 a = held_[0]->getLocation(), b = held_[1]->getLocation();
    // Two touches that began on one point have no distance to divide by, so the scale is left
    // alone. Otherwise, from scale 1.5, fingers going from 100 to 250 apart ask for 3.75 and get
    // kMaxScale, 3.0.
    if (startDistance_ > 0.0f) {
        setScale(std::max(kMinScale, std::min(kMaxScale, startScale_ * a.distance(b) / startDistance_)));
    }
    // The engine turns clockwise for positive degrees; fingers turning anticlockwise raise the angle.
    setRotation(startRotation_ - turnBetween(startAngle_, angleOf(b - a)) * kRadiansToDegrees);
    setPosition(startPosition_ + inParent((a + b) * 0.5f) - startMiddle_);
    turned_ = true;
}

void DemoSticker::onTouchEnded(engine::Touch* touch) {
    held_.erase(std::remove_if(held_.begin(), held_.end(),
                               [touch](const engine::RefPtr<engine::Touch>& t) { return t.get() == touch; }),
                held_.end());
    // Only a two-finger move sets turned_, so a second finger that came and went without one logs
    // nothing.
    if (held_.size() == 1 && turned_) {
        ENGINE_LOG_INFO("demo", "sticker pinched to scale %.2f, turned to %.0f degrees", getScaleX(), getRotation());
        turned_ = false;
    }
    startGesture();
}

} // namespace host
