/*
 * Supplies the steps the phase effects share: reaching the three pictures, locking, reading the
 * touch, and building jumps, swings and fades. Functions that return an action start nothing; the
 * caller runs it on a node or puts it in a sequence. The rotate helpers, pendulum, riseAndSwing
 * and blink start theirs at once. Nothing is kept here between calls: the state lives in the tool
 * and the tool manager.
 */
#include "tool/effect/EffectKit.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeTo.h"
#include "engine/action/JumpTo.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/draw/Sprite.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"

using engine::Vec2;

namespace effectkit {

namespace {
// Shared by all jumps from jumpTo, so two started together also land together; click effects rely
// on this when only one of them carries the unlock.
constexpr float kJumpTime = 0.5f;
constexpr int kJumpHops = 2;
} // namespace

engine::Sprite* N(const Tool* tool) { return tool->getNormalSprite(); }
engine::Sprite* S(const Tool* tool) { return tool->getSelectSprite(); }
engine::Sprite* U(const Tool* tool) { return tool->getUseSprite(); }

void show(engine::Node* node) { node->setVisible(true); }
void hide(engine::Node* node) { node->setVisible(false); }

void lock(Tool* tool) { tool->setActionLock(true); }

engine::FiniteTimeAction* unlock(Tool* tool) {
    // The callbacks hold the tool, never the effect: the effect is gone long before they run, and the
    // actions die with the tool's pictures.
    return engine::CallFunc::create([tool] { tool->setActionLock(false); });
}

// The callback runs when the sequence reaches it, so whatever it captures has to live until then.
engine::FiniteTimeAction* then(std::function<void()> callback) { return engine::CallFunc::create(std::move(callback)); }

// `point` is written only when the answer is true.
bool touchPoint(const Tool* tool, Vec2* point) {
    engine::Touch* touch = tool->getCurrentTouch();
    if (touch == nullptr) return false;
    *point = tool->convertToNodeSpace(touch->getLocation());
    return true;
}

bool touchOnRightHalf(const Tool* tool) {
    engine::Touch* touch = tool->getCurrentTouch();
    if (touch == nullptr) return false;
    const engine::Node* parent = tool->getParent();
    // The bounding box is in the parent's coordinates, so the touch has to be brought there before
    // the two are compared.
    const Vec2 inParent = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    // Only x counts, and the middle belongs to the right: with the box starting at 300 and a width
    // of 200, a touch at x = 400 gives 100 >= 100, true.
    return inParent.x - tool->getBoundingBox().getMinX() >= tool->getContentSize().width / 2;
}

void rotateToPlusMove(Tool* tool, float degrees, float seconds) {
    Vec2 at;
    if (touchPoint(tool, &at)) {
        U(tool)->runAction(
            engine::Spawn::create(engine::MoveTo::create(seconds, at), engine::RotateTo::create(seconds, degrees)));
    } else {
        U(tool)->runAction(engine::RotateTo::create(seconds, degrees));
    }
}

void rotateOrMoveOnly(Tool* tool, float degrees, float seconds) {
    Vec2 at;
    if (touchPoint(tool, &at)) {
        U(tool)->runAction(engine::MoveTo::create(seconds, at));
    } else {
        U(tool)->runAction(engine::RotateTo::create(seconds, degrees));
    }
}

engine::ActionInterval* jumpTo(const Vec2& position, float height) {
    return engine::JumpTo::create(kJumpTime, position, height, kJumpHops);
}

engine::ActionInterval* homeAndStraighten(const Vec2& position, float moveSeconds, float turnSeconds) {
    // Both parts start together and the whole lasts as long as the longer one, so a step after it
    // in a sequence waits for both.
    return engine::Spawn::create(engine::MoveTo::create(moveSeconds, position),
                                 engine::RotateTo::create(turnSeconds, 0.0f));
}

// The middle turn covers twice the angle, so t2 = 2 * t1 keeps the speed even: 1, 2, 1 s at 15
// degrees is 15 degrees per second throughout.
void pendulum(engine::Node* node, float t1, float t2, float t3, float degrees) {
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(t1, degrees), engine::RotateTo::create(t2, -degrees),
                                 engine::RotateTo::create(t3, 0.0f))));
}

void riseAndSwing(Tool* tool) {
    engine::Sprite* select = S(tool);
    // The target is built on the saved origin, so repeated calls do not climb higher. The endless
    // swing starts from a callback because it never finishes and so cannot be a step of the
    // sequence.
    select->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, tool->getOriginSelect() + Vec2(0, 20)),
                                               then([select] { pendulum(select, 1, 2, 1, 15); })));
}

void blink(engine::Node* node) {
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(0.25f), engine::FadeTo::create(0.85f, 25),
                                 engine::DelayTime::create(0.25f), engine::FadeIn::create(0.85f))));
}

// A 60 x 40 node with anchor (0.5, 0.5), fraction (0, 0) and `where` (205, 0) gives (205 + 30, 0 +
// 20) = (235, 20), which puts its lower left corner at (205, 0).
Vec2 placing(const engine::Node* node, const Vec2& fraction, const Vec2& where) {
    const engine::Size& size = node->getContentSize();
    const Vec2& anchor = node->getAnchorPoint();
    return Vec2(where.x + size.width * (anchor.x - fraction.x), where.y + size.height * (anchor.y - fraction.y));
}

bool enterActiveStart(Tool* tool, bool repick) {
    ToolManager* manager = ToolManager::getInstance();
    if (manager->isActive(tool)) {
        if (!repick) manager->exitActive();
        return false;
    }
    tool->stopToolAction();
    manager->enterActive(tool);
    return true;
}

bool isActiveTool(const Tool* tool) { return ToolManager::getInstance()->isActive(tool); }

} // namespace effectkit
