/*
 * Claims a touch only when it lands on a visible part of the picture, and reports its course
 * through one callback. The shape test reads decoded pixels kept apart from the texture, so the
 * two have to be replaced together. A claimed touch starts a one-shot timer under a fixed key;
 * release or cancel removes it, while moves leave it running, so a long touch can follow moves.
 */
#include "widgets/periphery/ShapButtonE.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "widgets/periphery/detail/TouchSupport.h"

namespace {
constexpr const char* kLongTouchKey = "ShapButtonE_longTouch";
// Alpha above which a pixel counts as part of the button's shape.
constexpr int kAlphaThreshold = 25;
} // namespace

ShapButtonE* ShapButtonE::create(const std::string& file) {
    auto* button = new ShapButtonE();
    if (button->init(file)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ShapButtonE::ShapButtonE() = default;

ShapButtonE::~ShapButtonE() {
    periphery::stopListening(this, listener_.get());
    // The timer's lambda holds a bare this, so it must not outlive the button.
    unschedule(kLongTouchKey);
}

bool ShapButtonE::init(const std::string& file) {
    if (!periphery::initWithPictureFile(this, file)) return false;
    listener_ = periphery::listenOneByOne(
        this, true, [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchCanceled(t, e); });
    initImageData(file);
    return true;
}

void ShapButtonE::initImageData(const std::string& file) {
    pixels_.clear();
    pixels_.load(file);
}

void ShapButtonE::setTextureAndImageData(const std::string& file) {
    periphery::PicturePixels decoded;
    // Decoding into a local and loading the texture come before any change, so a failure at either
    // step leaves picture and shape matching.
    if (!decoded.load(file)) return;
    if (!engine::TextureCache::getInstance()->addImage(file)) return;
    setTexture(file);
    pixels_ = decoded;
}

bool ShapButtonE::isTouchInImage(const engine::Touch* touch) const {
    return pixels_.alphaAt(convertToNodeSpace(touch->getLocation()), getContentSize().height) >
           kAlphaThreshold;
}

void ShapButtonE::send(TouchEventType type) {
    if (touchCallback) touchCallback(this, type);
}

bool ShapButtonE::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The box is in the parent's space, hence the converted location; the pixel lookup follows
    // only for touches inside it.
    if (!getBoundingBox().containsPoint(periphery::locationInParent(this, touch))) return false;
    if (!isTouchInImage(touch)) return false;
    send(TouchEventType::BEGAN);
    scheduleOnce([this](float dt) { longTouchCall(dt); }, longTouchTime_, kLongTouchKey);
    return true;
}

void ShapButtonE::onTouchMoved(engine::Touch*, engine::Event*) {
    send(TouchEventType::MOVED);
}

void ShapButtonE::onTouchEnded(engine::Touch* touch, engine::Event*) {
    unschedule(kLongTouchKey);
    send(TouchEventType::ENDED);
    // Only the box counts here: a release over a transparent corner still gives ENDED_INSIDE.
    const bool inside = getBoundingBox().containsPoint(periphery::locationInParent(this, touch));
    send(inside ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE);
}

void ShapButtonE::onTouchCanceled(engine::Touch*, engine::Event*) {
    unschedule(kLongTouchKey);
    send(TouchEventType::CANCELLED);
}

void ShapButtonE::longTouchCall(float) {
    // The callback may drop the last other reference to the button; this one keeps it alive until
    // send returns.
    engine::RefPtr<ShapButtonE> keep(this);
    send(TouchEventType::LONG_TOUCH);
}
