/*
 * Makes a picture sprite touchable and draggable, and reports clicks, long touches and its
 * relation to a set of response rectangles. A press must hit the bounding box and, with the pixel
 * test on, a sufficiently opaque pixel. Moves then drag the sprite and run the rectangle checks,
 * and a release reports where it ended before the sprite is clamped into view. The click timer
 * relies on touchOver_ and touchStartPos_, which the touch handlers keep.
 */
#include "widgets/periphery/CGSprite.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "widgets/periphery/detail/TouchSupport.h"

namespace {
constexpr const char* kLongTouchKey = "CGSprite_longTouch";
constexpr const char* kClickKey = "CGSprite_click";
constexpr float kLongTouchDelay = 0.4f;
constexpr float kClickDelay = 0.15f;
// How far the sprite may have moved between press and release for the touch to count as a click.
constexpr float kClickSlop = 5.0f;
// Alpha above which a pixel counts as part of the picture.
constexpr int kAlphaThreshold = 15;
} // namespace

CGSprite* CGSprite::create(const std::string& file) {
    auto* sprite = new CGSprite();
    if (sprite->init(file)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

CGSprite::CGSprite() : periphery::DragProperties(true) {}

CGSprite::~CGSprite() {
    // The listener and both timers run lambdas with a raw `this`, so all three are stopped here.
    periphery::stopListening(this, listener_.get());
    unschedule(kLongTouchKey);
    unschedule(kClickKey);
}

bool CGSprite::init(const std::string& file) {
    if (!periphery::initWithPictureFile(this, file)) return false;

    listener_ = periphery::listenOneByOne(
        this, true, [this](engine::Touch* t, engine::Event* e) { return touchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { touchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { touchEnded(t, e); },
        [this](engine::Touch* t, engine::Event* e) { touchCanceled(t, e); });
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    responsePoint_ = getAnchorPoint();
    initImageData(file);
    return true;
}

void CGSprite::onEnter() {
    engine::Sprite::onEnter();
    // Taken again on each entry, as the sprite may have a different parent by then.
    if (getParent()) parentOrigin_ = parentOriginOf(this);
}

void CGSprite::onExit() {
    engine::Sprite::onExit();
}

void CGSprite::initImageData(const std::string& file) {
    pixels_.clear();
    pixels_.load(file);
}

void CGSprite::setTextureAndImage(const std::string& file) {
    // Decoded whether or not the pixel test is on now: it may be switched on later, and must then test the
    // picture on screen.
    periphery::PicturePixels decoded;
    if (!decoded.load(file)) return;
    // Both loads are tried before anything changes, so a file that fails either one leaves the old
    // picture and its pixels together.
    if (!engine::TextureCache::getInstance()->addImage(file)) return;
    setTexture(file);
    pixels_ = decoded;
}

bool CGSprite::isTouchInImage(const engine::Vec2& point) const {
    // An alpha of 15 misses and 16 hits.
    return pixels_.alphaAt(point, getContentSize().height) > kAlphaThreshold;
}

void CGSprite::setAdjustPosOffset(float top, float bottom, float left, float right) {
    offsets_ = periphery::ClampOffsets{top, bottom, left, right};
}

void CGSprite::adjustPostion() {
    if (needAdjustPostion_) periphery::clampIntoVisible(this, visibleSize_, offsets_);
}

// Returns a rect id, not a flag; checkRectCloseEvent takes a negative one to mean that no rect is
// close.
int CGSprite::isContainRect() const {
    return responseRects_.firstClose(closeTestCentre(), closeDistance_);
}

engine::Vec2 CGSprite::getJudgePosition() const {
    return judgePosition(this, responsePoint_, parentOrigin_);
}

engine::Vec2 CGSprite::closeTestCentre() const {
    const engine::Rect box = getBoundingBox();
    // The box centre is in the parent's space; the parent's origin is added as a plain shift, with
    // no scale or rotation applied.
    return engine::Vec2(box.getMidX(), box.getMidY()) + parentOrigin_;
}

// Reports only changes, with close_ as the latch. closeId_ keeps the reported rect because the id
// is already negative when the sprite leaves. Ids of -1, 1, 1, 2, -1 over five moves give CLOSE
// for 1 and later NOT_CLOSE for 1; the step from 1 to 2 sends nothing.
void CGSprite::checkRectCloseEvent() {
    const int id = isContainRect();
    if (id < 0) {
        if (close_) {
            close_ = false;
            sendRect(closeId_, RectEventType::NOT_CLOSE);
        }
    } else if (!close_) {
        closeId_ = id;
        close_ = true;
        sendRect(id, RectEventType::CLOSE);
    }
}

void CGSprite::send(TouchEventType type, engine::Touch* touch) {
    if (touchCallback) touchCallback(this, type, touch);
}

void CGSprite::sendRect(int id, RectEventType type) {
    if (rectCallback) rectCallback(this, id, type);
}

void CGSprite::drag(engine::Touch* touch) {
    periphery::dragBy(this, dragPoint_, periphery::previousLocationInParent(this, touch), touch->getDelta());
}

bool CGSprite::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!eventAble_ || !isVisible()) return false;
    const engine::Vec2 local = periphery::locationInParent(this, touch);
    // The bounding box is in the parent's space, so the touch is taken there too; the pixel test
    // below needs the sprite's own space.
    if (!getBoundingBox().containsPoint(local)) return false;
    if (pixelAble_) {
        if (!isTouchInImage(convertToNodeSpace(touch->getLocation()))) return false;
        send(TouchEventType::BEGAN, touch);
        scheduleOnce([this](float dt) { longTouchCall(dt); }, kLongTouchDelay, kLongTouchKey);
        // A press accepted by the pixel test leaves here, so it starts no click timer.
        return true;
    }
    // With a drag point set, the drag helper runs at the press itself, whatever dragAble_ says.
    if (periphery::hasDragPoint(dragPoint_)) drag(touch);
    send(TouchEventType::BEGAN, touch);
    scheduleOnce([this](float dt) { longTouchCall(dt); }, kLongTouchDelay, kLongTouchKey);
    touchOver_ = false;
    // Recorded after the drag and the BEGAN callback, so movement made by either does not count
    // against the click.
    touchStartPos_ = getPosition();
    // The click is decided 0.15 s after the press, not at the release: a finger lifted at 0.1 s
    // can still give a click, one still down at 0.15 s cannot.
    scheduleOnce([this](float dt) { clickCall(dt); }, kClickDelay, kClickKey);
    return true;
}

void CGSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    if (!eventAble_) return;
    if (dragAble_) drag(touch);
    send(TouchEventType::MOVED, touch);
    if (rectCallback) {
        responseRects_.trackMove(getJudgePosition(), responsCount_,
                                 [this](int id, periphery::ResponseRectSet::Event e) {
                                     // The value is cast straight across, so RectEventType and
                                     // ResponseRectSet::Event must keep matching numbers.
                                     sendRect(id, static_cast<RectEventType>(e));
                                 });
    }
    checkRectCloseEvent();
}

void CGSprite::touchEnded(engine::Touch* touch, engine::Event*) {
    touchOver_ = true;
    // Comes before the eventAble_ check, so a sprite disabled in mid-touch still drops its pending
    // long touch.
    unschedule(kLongTouchKey);
    if (!eventAble_) return;
    send(TouchEventType::ENDED, touch);
    const bool inside = getBoundingBox().containsPoint(periphery::locationInParent(this, touch));
    send(inside ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE, touch);
    if (rectCallback) {
        // The drop is judged by the sprite's judge position, not by the finger.
        const int id = responseRects_.find(getJudgePosition());
        if (id >= 0) sendRect(id, RectEventType::RELEASED_INSIDE);
    }
    // Clamping comes last, so the tests above see the sprite where it was let go and not where it
    // is pushed back to.
    adjustPostion();
}

void CGSprite::touchCanceled(engine::Touch* touch, engine::Event*) {
    touchOver_ = true;
    unschedule(kLongTouchKey);
    if (!eventAble_) return;
    send(TouchEventType::CANCELLED, touch);
    adjustPostion();
}

void CGSprite::longTouchCall(float) {
    // Keeps the sprite alive if the callback removes it from its parent.
    engine::RefPtr<CGSprite> keep(this);
    send(TouchEventType::LONG_TOUCH, nullptr);
}

void CGSprite::clickCall(float) {
    // Measures the sprite's movement, not the finger's: a shift of (3, 4) is exactly 5 points and
    // still a click, while (6, 8) is 10 and is not.
    if (!touchOver_ || getPosition().distance(touchStartPos_) > kClickSlop) return;
    engine::RefPtr<CGSprite> keep(this);
    send(TouchEventType::CLICK, nullptr);
}
