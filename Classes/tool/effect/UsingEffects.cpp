/*
 * Sets how a tool looks while in use: the execute methods switch the visibility and opacity of N,
 * S and U, and many then start a short turn, move or fade. They keep nothing between calls in
 * fields of their own, so whatever one leaves on the tool (opacity, position, scale, anchor) is
 * what the next one starts from. The helpers at the top hold the openings that several effects
 * share; an effect calls one and then adds its own motion. Where enterActiveStart is asked first,
 * a false answer ends the effect before it changes a picture.
 */
#include "tool/effect/UsingEffects.h"

#include "engine/action/FadeOut.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RotateBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "tool/Tool.h"
#include "tool/effect/EffectKit.h"

using engine::Vec2;
using namespace effectkit;

namespace {

void fadeOut(engine::Node* node, float seconds) { node->runAction(engine::FadeOut::create(seconds)); }

/// U at full opacity and shown, as the shadow tools start.
void useOpaque(Tool* tool) {
    // Opacity is set as well as visibility, because a shown picture at opacity 0 still cannot be
    // seen.
    U(tool)->setOpacity(255);
    show(U(tool));
}

/// U jumps under the finger at once, when there is one.
void useToFingerNow(Tool* tool) {
    Vec2 at;
    // The point is read only when touchPoint returns true; without a finger U keeps the position
    // it had.
    if (touchPoint(tool, &at)) U(tool)->setPosition(at);
}

/// Shows N, fades S out, shows U: the start of the "select fades" family.
void selectFades(Tool* tool, float seconds) {
    // Stopping comes before the new fade is started, so that it cannot end the fade just begun.
    tool->stopToolAction();
    show(N(tool));
    // S is not shown here, so the fade can be seen only when S was visible already.
    fadeOut(S(tool), seconds);
    show(U(tool));
}

/// Shows N and fades it out, hides S, shows U: the start of the "normal fades" family.
void normalFades(Tool* tool, float seconds) {
    tool->stopToolAction();
    // N must be visible for its fade to be seen, so it is shown first and disappears through its
    // opacity.
    show(N(tool));
    fadeOut(N(tool), seconds);
    hide(S(tool));
    show(U(tool));
}

/// S rises 40 points, swinging from the start; N sinks 5 points and fades out.
void liftAndFadeNormal(Tool* tool) {
    show(S(tool));
    show(U(tool));
    // The target is built from the origin the tool reports, not from where S is now, so a repeated
    // run ends at the same height instead of climbing another 40 points. The swing started next
    // runs on S at the same time.
    S(tool)->runAction(engine::MoveTo::create(0.4f, tool->getOriginSelect() + Vec2(0, 40)));
    pendulum(S(tool), 0.5f, 1, 0.5f, 20);
    // The two parts run side by side and the whole lasts 0.8 s. The fade ends at 0.6 s, when N,
    // starting from its origin, has sunk 3.75 of its 5 points; the last 0.2 s of the move is not
    // seen.
    N(tool)->runAction(engine::Spawn::create(engine::MoveTo::create(0.8f, tool->getOriginDefault() + Vec2(0, -5)),
                                             engine::FadeOut::create(0.6f)));
}

/// The bottle's select picture spins once round its neck while hopping aside.
engine::ActionInterval* bottleFlip() {
    // Both parts take 0.5 s, so spin and hop end together. Halfway, at 0.25 s, the picture is 25
    // points to the right and 80 up (100 of jump height less half of the 40 drop); it lands at
    // (50, -40) from its start. Both are relative, so a second flip starts from wherever the first
    // one ended.
    return engine::Spawn::create(engine::RotateBy::create(0.5f, 360), engine::JumpBy::create(0.5f, Vec2(50, -40), 100, 1));
}

} // namespace

TOOL_RUNTIME_DEFINE(Using_1);
// Only U stays visible, and the old actions are stopped before it is sent to the touch position.
void Using_1::execute(Tool* tool, bool) {
    tool->stopToolAction();
    hide(N(tool));
    hide(S(tool));
    show(U(tool));
    tool->moveUseToTouchPos(true);
}

TOOL_RUNTIME_DEFINE(Using_2);
void Using_2::execute(Tool* tool, bool) {
    // N may still be at a low opacity from an earlier fade, so it is made opaque before it is
    // shown. Running actions are not stopped in this effect.
    N(tool)->setOpacity(255);
    tool->moveUseToTouchPos(true);
    show(N(tool));
    hide(S(tool));
    show(U(tool));
}

TOOL_RUNTIME_DEFINE(Using_3);
void Using_3::execute(Tool* tool, bool repick) {
    // On false nothing below runs, so the pictures keep the state they had.
    if (!enterActiveStart(tool, repick)) return;
    tool->moveUseToTouchPos(true);
    hide(N(tool));
    show(S(tool));
    show(U(tool));
    riseAndSwing(tool);
}

TOOL_RUNTIME_DEFINE(Using_4);
void Using_4::execute(Tool* tool, bool) {
    // Only the opacity of N is restored; the visibility of the three pictures is left as the
    // previous effect set it.
    N(tool)->setOpacity(255);
    tool->stopToolAction();
    rotateToPlusMove(tool, -90, 0.3f);
}

TOOL_RUNTIME_DEFINE(Using_5);
void Using_5::execute(Tool* tool, bool) {
    N(tool)->setOpacity(255);
    tool->stopToolAction();
    rotateToPlusMove(tool, -45, 0.3f);
}

TOOL_RUNTIME_DEFINE(Using_6);
void Using_6::execute(Tool* tool, bool) {
    // Differs from Using_5 in setting the visibility itself, so the result does not depend on
    // which pictures were shown before.
    tool->stopToolAction();
    hide(N(tool));
    hide(S(tool));
    show(U(tool));
    rotateToPlusMove(tool, -45, 0.3f);
}

TOOL_RUNTIME_DEFINE(UsingShadow);
void UsingShadow::execute(Tool* tool, bool repick) {
    if (!enterActiveStart(tool, repick)) return;
    show(S(tool));
    show(U(tool));
    hide(N(tool));
}

TOOL_RUNTIME_DEFINE(UsingShadow_3);
void UsingShadow_3::execute(Tool* tool, bool) {
    selectFades(tool, 0.15f);
    rotateToPlusMove(tool, -45, 0.15f);
}

TOOL_RUNTIME_DEFINE(UsingShadow_3_d);
void UsingShadow_3_d::execute(Tool* tool, bool) {
    selectFades(tool, 0.15f);
    // Has to follow selectFades, which shows N; hidden any earlier, N would be visible again. What
    // remains of the opening is the fade of S and the shown U.
    hide(N(tool));
    rotateToPlusMove(tool, -45, 0.15f);
}

TOOL_RUNTIME_DEFINE(UsingShadow_4);
void UsingShadow_4::execute(Tool* tool, bool) {
    tool->stopToolAction();
    useOpaque(tool);
    hide(S(tool));
    // N is not shown first, so a hidden N stays hidden while its opacity runs down.
    fadeOut(N(tool), 0.3f);
    Vec2 at;
    // U glides to the finger in the same 0.3 s that N takes to fade; without a finger it stays in
    // place.
    if (touchPoint(tool, &at)) U(tool)->runAction(engine::MoveTo::create(0.3f, at));
}

TOOL_RUNTIME_DEFINE(UsingShadow_5);
void UsingShadow_5::execute(Tool* tool, bool) {
    tool->stopToolAction();
    useOpaque(tool);
    fadeOut(S(tool), 0.15f);
    show(N(tool));
    useToFingerNow(tool);
}

TOOL_RUNTIME_DEFINE(UsingShadow_5_Lashes);
void UsingShadow_5_Lashes::execute(Tool* tool, bool) {
    // An absolute scale, so running the effect again keeps U at 1.5 instead of enlarging it
    // further. It is not set back here, and a later effect finds U still enlarged.
    U(tool)->setScale(1.5f);
    tool->stopToolAction();
    useOpaque(tool);
    fadeOut(S(tool), 0.15f);
    show(N(tool));
    useToFingerNow(tool);
}

TOOL_RUNTIME_DEFINE(UsingShadow_Stone);
void UsingShadow_Stone::execute(Tool* tool, bool) {
    // The steps of UsingShadow_5 without the fade: S is not touched and keeps its visibility and
    // opacity.
    tool->stopToolAction();
    useOpaque(tool);
    show(N(tool));
    useToFingerNow(tool);
}

TOOL_RUNTIME_DEFINE(UsingShadow_6);
void UsingShadow_6::execute(Tool* tool, bool) {
    // The fade of S gets 0.3 s, twice the time passed on for the motion, so it goes on after a
    // motion of 0.15 s.
    selectFades(tool, 0.3f);
    rotateToPlusMove(tool, 45, 0.15f);
}

TOOL_RUNTIME_DEFINE(UsingShadow_6_ext);
void UsingShadow_6_ext::execute(Tool* tool, bool) {
    tool->stopToolAction();
    hide(N(tool));
    hide(S(tool));
    show(U(tool));
    rotateOrMoveOnly(tool, 15, 0.15f);
}

TOOL_RUNTIME_DEFINE(UsingShadow_7);
void UsingShadow_7::execute(Tool* tool, bool) {
    normalFades(tool, 0.3f);
    rotateToPlusMove(tool, -45, 0.3f);
}

TOOL_RUNTIME_DEFINE(UsingShadow_7_ext);
void UsingShadow_7_ext::execute(Tool* tool, bool) {
    normalFades(tool, 0.3f);
    rotateOrMoveOnly(tool, -45, 0.3f);
}

TOOL_RUNTIME_DEFINE(UsingShadow_8);
void UsingShadow_8::execute(Tool* tool, bool) {
    normalFades(tool, 0.15f);
    rotateToPlusMove(tool, 45, 0.15f);
}

TOOL_RUNTIME_DEFINE(UsingShadow_8_e);
void UsingShadow_8_e::execute(Tool* tool, bool) {
    normalFades(tool, 0.15f);
    rotateOrMoveOnly(tool, 45, 0.15f);
}

TOOL_RUNTIME_DEFINE(UsingShadow_8_ex);
void UsingShadow_8_ex::execute(Tool* tool, bool) {
    tool->stopToolAction();
    show(N(tool));
    fadeOut(N(tool), 0.15f);
    show(S(tool));
    // Here S, not U, is the picture that goes to the finger, so U is hidden and S shown.
    hide(U(tool));
    Vec2 at;
    if (touchPoint(tool, &at)) {
        S(tool)->runAction(engine::MoveTo::create(0.15f, at));
    } else {
        // Without a finger S turns to 45 degrees instead of moving. The angle is absolute, so a
        // repeated run does not turn it further.
        S(tool)->runAction(engine::RotateTo::create(0.15f, 45));
    }
}

TOOL_RUNTIME_DEFINE(UsingShadow_8_ext);
void UsingShadow_8_ext::execute(Tool* tool, bool) {
    tool->stopToolAction();
    // N stays visible and is not faded, unlike in the effects that open with normalFades.
    show(N(tool));
    hide(S(tool));
    show(U(tool));
    rotateOrMoveOnly(tool, 15, 0.15f);
}

TOOL_RUNTIME_DEFINE(UsingShadow_9);
void UsingShadow_9::execute(Tool* tool, bool) {
    normalFades(tool, 0.3f);
    rotateToPlusMove(tool, -120, 0.15f);
}

TOOL_RUNTIME_DEFINE(UsingShadow_10);
void UsingShadow_10::execute(Tool* tool, bool repick) {
    if (!enterActiveStart(tool, repick)) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The window centre is a world point, so it is converted into the tool's own space before U
    // takes it. In a window of 1136 by 640 the point converted is (568, 320).
    U(tool)->setPosition(tool->convertToNodeSpace(Vec2(window.width / 2, window.height / 2)));
    liftAndFadeNormal(tool);
}

TOOL_RUNTIME_DEFINE(UsingShadow_10_ext);
void UsingShadow_10_ext::execute(Tool* tool, bool repick) {
    if (!enterActiveStart(tool, repick)) return;
    // The same lift as UsingShadow_10, but U stays where it was instead of going to the window
    // centre.
    liftAndFadeNormal(tool);
}

TOOL_RUNTIME_DEFINE(UsingShadow_11);
void UsingShadow_11::execute(Tool* tool, bool) {
    selectFades(tool, 0.15f);
    rotateToPlusMove(tool, -90, 0.15f);
}

TOOL_RUNTIME_DEFINE(UsingEyeMask);
void UsingEyeMask::execute(Tool* tool, bool) {
    N(tool)->setOpacity(255);
    Vec2 at;
    if (!touchPoint(tool, &at)) return;
    // U is sent off before the mask is looked up, so it follows the finger even when there is no
    // mask to lay down.
    U(tool)->runAction(engine::MoveTo::create(0.15f, at));
    // The half of the tool under the finger names the mask: the right half takes mask 2.
    const int tag = touchOnRightHalf(tool) ? 2 : 1;
    engine::Node* mask = tool->getChildByTag(tag);
    // Only the visible flag counts here. A mask already laid down has opacity 0 but is still
    // visible, so it passes again.
    if (mask == nullptr || !mask->isVisible()) return;
    mask->setOpacity(0); // the mask now lies on the model
    show(N(tool));
    show(S(tool));
    show(U(tool));
    U(tool)->setOpacity(255);
}

TOOL_RUNTIME_DEFINE(UsingBottleLogic_1);
void UsingBottleLogic_1::execute(Tool* tool, bool) {
    tool->stopToolAction();
    useOpaque(tool);
    hide(N(tool));
    // The anchor is the point the picture turns round and also the point that sits on its
    // position. Moving it from the middle (0.5) to 0.736 of the height therefore drops a picture
    // 100 points high by 23.6 points; setting the same value again shifts nothing.
    S(tool)->setAnchorPoint(Vec2(0.5f, 0.736f));
    engine::ActionInterval* flip = bottleFlip();
    // The tag lets the running flip be found on S by number; it is set before the action starts.
    flip->setTag(1);
    S(tool)->runAction(flip);
    rotateToPlusMove(tool, -15, 0.3f);
}

// Each effect class needs its entry here besides its definition above, because registration is
// what ties it to its name.
void registerUsingEffects() {
    TOOL_RUNTIME_REGISTER(Using_1);
    TOOL_RUNTIME_REGISTER(Using_2);
    TOOL_RUNTIME_REGISTER(Using_3);
    TOOL_RUNTIME_REGISTER(Using_4);
    TOOL_RUNTIME_REGISTER(Using_5);
    TOOL_RUNTIME_REGISTER(Using_6);
    TOOL_RUNTIME_REGISTER(UsingShadow);
    TOOL_RUNTIME_REGISTER(UsingShadow_3);
    TOOL_RUNTIME_REGISTER(UsingShadow_4);
    TOOL_RUNTIME_REGISTER(UsingShadow_5);
    TOOL_RUNTIME_REGISTER(UsingShadow_6);
    TOOL_RUNTIME_REGISTER(UsingShadow_7);
    TOOL_RUNTIME_REGISTER(UsingShadow_8);
    TOOL_RUNTIME_REGISTER(UsingShadow_9);
    TOOL_RUNTIME_REGISTER(UsingShadow_10);
    TOOL_RUNTIME_REGISTER(UsingShadow_11);
    TOOL_RUNTIME_REGISTER(UsingShadow_Stone);
    TOOL_RUNTIME_REGISTER(UsingShadow_3_d);
    TOOL_RUNTIME_REGISTER(UsingShadow_5_Lashes);
    TOOL_RUNTIME_REGISTER(UsingShadow_6_ext);
    TOOL_RUNTIME_REGISTER(UsingShadow_7_ext);
    TOOL_RUNTIME_REGISTER(UsingShadow_8_e);
    TOOL_RUNTIME_REGISTER(UsingShadow_8_ex);
    TOOL_RUNTIME_REGISTER(UsingShadow_8_ext);
    TOOL_RUNTIME_REGISTER(UsingShadow_10_ext);
    TOOL_RUNTIME_REGISTER(UsingEyeMask);
    TOOL_RUNTIME_REGISTER(UsingBottleLogic_1);
}
