/*
 * Turns a dial sprite with the finger and settles it on a part boundary. A claimed touch sets
 * busy_, moves change the dial's rotation directly, and the release picks a target angle and runs
 * a timed turn to it. When that turn ends, the rotation is set to the exact target, the part is
 * reported and busy_ is cleared. The dial's rotation is the only record of the chosen part; the
 * index is worked out from it on demand.
 */
#include "widgets/periphery/Turntable.h"

#include <cmath>
#include <cstdlib>

#include "engine/action/CallFunc.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "widgets/periphery/detail/TouchSupport.h"

namespace {
constexpr int kLogDebug = 3;
constexpr const char* kTag = "Turntable";
constexpr int kMaxParts = 360;
constexpr float kSnapSeconds = 0.5f;

// The sprite for `file`, or an empty one when it cannot be loaded (the cache logs the file): a dial with a
// missing picture still turns and reports.
engine::Sprite* spriteOrEmpty(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}
} // namespace

Turntable* Turntable::createWithFiles(const std::string& base, const std::string& dial,
                                      const std::string& top, int parts) {
    // The upper bound keeps the whole degrees per part at 1 or more (360 / 360 = 1), so the later
    // divisions and remainders by it have no zero divisor.
    if (parts < 1 || parts > kMaxParts) {
        engine::androidLog(kLogDebug, kTag, "a dial needs 1 to %d parts, not %d", kMaxParts, parts);
        return nullptr;
    }
    auto* turntable = new Turntable();
    if (turntable->initWithFiles(base, dial, top, parts)) {
        turntable->autorelease();
        return turntable;
    }
    delete turntable;
    return nullptr;
}

Turntable::Turntable() = default;

Turntable::~Turntable() {
    periphery::stopListening(this, listener_.get());
}

void Turntable::onEnter() {
    engine::Node::onEnter();
}

void Turntable::onExit() {
    engine::Node::onExit();
}

bool Turntable::initWithFiles(const std::string& base, const std::string& dial, const std::string& top,
                              int parts) {
    if (!init() || parts < 1 || parts > kMaxParts) return false;
    setPart(parts);
    setPrePart(kMaxParts / parts);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    initTurntable(base, dial, top);
    initEvent();
    // A callback set after createWithFiles misses this report; its first one comes with the first
    // finished snap.
    if (selectedCallBack_) selectedCallBack_(getCurrentIndex());
    return true;
}

void Turntable::initTurntable(const std::string& base, const std::string& dial, const std::string& top) {
    base_ = spriteOrEmpty(base);
    setContentSize(base_->getContentSize());
    const engine::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    base_->setPosition(centre);
    dial_ = spriteOrEmpty(dial);
    dial_->setPosition(centre);
    engine::Sprite* cover = spriteOrEmpty(top);
    cover->setPosition(base_->getContentSize().width / 2, base_->getContentSize().height / 2);
    addChild(base_);
    addChild(dial_);
    addChild(cover);
}

void Turntable::initEvent() {
    listener_ = periphery::listenOneByOne(
        this, true, [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); });
}

bool Turntable::isAncestorsVisible(const engine::Node* node) {
    return periphery::isAncestorsVisible(node);
}

int Turntable::getCurrentPartIndex() const {
    if (prePart_ <= 0) return 0;
    return static_cast<int>(dial_->getRotation() / static_cast<float>(prePart_));
}

int Turntable::getCurrentIndex() const {
    if (part_ <= 0) return 0;
    // Turned below 0 degrees the dial still stands on one of its parts: -60 of six parts is part 5.
    return ((getCurrentPartIndex() % part_) + part_) % part_;
}

bool Turntable::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isAncestorsVisible(this) || busy_) return false;
    if (!getBoundingBox().containsPoint(periphery::locationInParent(this, touch))) return false;
    // Cleared only in snapFinished, so a claimed touch has to end in onTouchEnded or
    // onTouchCancelled and the snap has to run to its end before the dial takes another.
    busy_ = true;
    return true;
}

// Only vertical movement counts, one degree per point whatever the dial's size: 10 points up adds
// 10 degrees on the left half and takes 10 off on the right. The side is judged anew at each move,
// so crossing the middle reverses the effect.
void Turntable::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Rect box = getBoundingBox();
    const float sign = periphery::locationInParent(this, touch).x < box.getMidX() ? 1.0f : -1.0f;
    dial_->setRotation(dial_->getRotation() + sign * touch->getDelta().y);
}

// Division and remainder both truncate toward zero, so the remainder carries the rotation's sign.
// With 60-degree parts, 80 gives q 1 and remainder 20, and returns to 60; 100 leaves 40 and goes
// on to 120; -100 gives q -1 and remainder -40, and goes to -120.
int Turntable::snapTarget() const {
    const float rotation = dial_->getRotation();
    const int p = prePart_;
    const int q = static_cast<int>(rotation / static_cast<float>(p));
    const int rem = static_cast<int>(rotation) % p;
    // Exactly half a part still falls back: 90 with 60-degree parts leaves 30 and returns to 60.
    if (std::abs(rem) <= p / 2) return q * p;
    // Past half a part the dial goes on to the next boundary, away from zero on either side of it.
    return rotation >= 0 ? (q + 1) * p : (q - 1) * p;
}

void Turntable::onTouchEnded(engine::Touch*, engine::Event*) {
    const int target = snapTarget();
    const float turn = static_cast<float>(target) - dial_->getRotation();
    // The lambda's copy of this reference keeps the turntable alive for as long as the sequence
    // holds it.
    engine::RefPtr<Turntable> self(this);
    dial_->runAction(
        engine::Sequence::create(engine::RotateBy::create(kSnapSeconds, turn),
                                 engine::CallFunc::create([self, target] { self->snapFinished(target); })));
}

// A cancelled touch must snap too, or the dial would rest between parts with busy_ still set.
void Turntable::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

void Turntable::snapFinished(int target) {
    // The turn's sum of floats may miss the boundary by a hair, which would count as the part below it.
    dial_->setRotation(static_cast<float>(target));
    // The callback runs before busy_ is cleared, so new touches are still refused while it works.
    if (selectedCallBack_) selectedCallBack_(getCurrentIndex());
    busy_ = false;
}
