/*
 * Answers a tap by hopping, fading, turning or swapping the tool's pictures. The animated effects
 * take the action lock first and give it back in a callback at the end of a sequence. Where two of
 * N, S and U move as a pair, one sequence carries that callback, and the equal jump times make
 * both finish together. The hops aim at the saved origins, so the default phase has to save them
 * first. Callbacks capture the tool and its pictures, not the effect, which may be gone by then.
 */
#include "tool/effect/ClickEffects.h"

#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/JumpBy.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/draw/Sprite.h"
#include "tool/Tool.h"
#include "tool/effect/EffectKit.h"

using engine::Vec2;
using namespace effectkit;

namespace {

/// The start of most taps: lock, stop, N back to full opacity.
void startTap(Tool* tool) {
    lock(tool);
    // Callers start their own actions only after this call, so the stop cannot hit the sequence
    // that carries their unlock.
    tool->stopToolAction();
    // Undoes a dimmed N, such as the 150 that Before_3 sets.
    N(tool)->setOpacity(255);
}

/// U hops home and the tool unlocks; a hidden U has nothing to show, and the lock stays until the manager
/// or another effect clears it.
void useHopsHome(Tool* tool) {
    startTap(tool);
    if (!U(tool)->isVisible()) return;
    U(tool)->runAction(engine::Sequence::create(jumpTo(tool->getOriginUse(), 30), unlock(tool)));
}

void showAll(Tool* tool) {
    show(N(tool));
    show(U(tool));
    show(S(tool));
}

} // namespace

TOOL_RUNTIME_DEFINE(Click_1);
void Click_1::execute(Tool* tool, bool) { useHopsHome(tool); }

TOOL_RUNTIME_DEFINE(Click_2);
void Click_2::execute(Tool* tool, bool) {
    startTap(tool);
    hide(N(tool));
    show(S(tool));
    // S hops in N's place. The swap back and the unlock share one callback at the landing, so the
    // tool stays locked until N shows again, 0.5 s later.
    S(tool)->runAction(engine::Sequence::create(jumpTo(tool->getOriginUse(), 30), then([tool] {
                                                    show(N(tool));
                                                    hide(S(tool));
                                                    tool->setActionLock(false);
                                                })));
}

TOOL_RUNTIME_DEFINE(Click_3);
void Click_3::execute(Tool* tool, bool) {
    tool->stopToolAction();
    // Nothing is animated here, so the lock is neither taken nor cleared.
    N(tool)->setOpacity(255);
}

TOOL_RUNTIME_DEFINE(Click_4);
void Click_4::execute(Tool* tool, bool) { useHopsHome(tool); }

TOOL_RUNTIME_DEFINE(ClickShadow);
void ClickShadow::execute(Tool* tool, bool) {
    lock(tool);
    tool->stopToolAction();
    show(S(tool));
    show(U(tool));
    hide(N(tool));
    // No action is started, so the lock can be cleared within the same call; the tool ends
    // unlocked whatever its state before.
    tool->setActionLock(false);
}

TOOL_RUNTIME_DEFINE(ClickShadow_1);
void ClickShadow_1::execute(Tool* tool, bool) {
    startTap(tool);
    show(N(tool));
    show(S(tool));
    S(tool)->runAction(jumpTo(tool->getOriginUse(), 30));
    // S arcs up by 30 while N arcs down by 30 to the same point. Both take 0.5 s, so the unlock on
    // N's sequence covers S too.
    N(tool)->runAction(engine::Sequence::create(jumpTo(tool->getOriginUse(), -30), then([tool] {
                                                    show(N(tool));
                                                    show(S(tool));
                                                    tool->setActionLock(false);
                                                })));
}

TOOL_RUNTIME_DEFINE(ClickShadow_2);
void ClickShadow_2::execute(Tool* tool, bool) {
    startTap(tool);
    if (!U(tool)->isVisible()) return; // nothing to show: the tool stays locked
    U(tool)->runAction(engine::Sequence::create(jumpTo(tool->getOriginUse(), 30),
                                                then([tool] { N(tool)->setOpacity(255); })));
    // The unlock hangs on S's jump, not on U's; S returns to its own origin while U returns to its
    // own.
    S(tool)->runAction(engine::Sequence::create(jumpTo(tool->getOriginSelect(), -30), unlock(tool)));
}

TOOL_RUNTIME_DEFINE(ClickShadow_3);
void ClickShadow_3::execute(Tool* tool, bool) {
    startTap(tool);
    show(N(tool));
    show(S(tool));
    S(tool)->runAction(engine::Sequence::create(jumpTo(tool->getOriginUse(), 30), unlock(tool)));
}

TOOL_RUNTIME_DEFINE(ClickShadow_1_1);
void ClickShadow_1_1::execute(Tool* tool, bool) {
    startTap(tool);
    show(N(tool));
    show(U(tool));
    hide(S(tool));
    U(tool)->runAction(jumpTo(tool->getOriginUse(), 30));
    // S stays hidden during the hop and comes back through showAll at the landing, just before the
    // unlock.
    N(tool)->runAction(engine::Sequence::create(jumpTo(tool->getOriginDefault(), -30), then([tool] {
                                                    showAll(tool);
                                                    tool->setActionLock(false);
                                                })));
}

TOOL_RUNTIME_DEFINE(ClickShadow_4);
void ClickShadow_4::execute(Tool* tool, bool) {
    startTap(tool);
    showAll(tool);
    U(tool)->runAction(jumpTo(tool->getOriginUse(), 30));
    S(tool)->runAction(engine::Sequence::create(jumpTo(tool->getOriginDefault(), -30), then([tool] {
                                                    showAll(tool);
                                                    tool->setActionLock(false);
                                                })));
}

TOOL_RUNTIME_DEFINE(ClickShadow_8);
void ClickShadow_8::execute(Tool* tool, bool) {
    startTap(tool);
    show(N(tool));
    show(S(tool));
    S(tool)->runAction(jumpTo(tool->getOriginUse(), 30));
    // U is left as it is: its visibility and position play no part in this hop.
    N(tool)->runAction(engine::Sequence::create(jumpTo(tool->getOriginDefault(), -30), unlock(tool)));
}

TOOL_RUNTIME_DEFINE(Click_Switch_1);
void Click_Switch_1::execute(Tool* tool, bool) {
    // Each picture flips on its own, so a tap swaps them when exactly one was visible: N shown and
    // S hidden becomes N hidden and S shown. The running actions and the lock are left alone.
    S(tool)->setVisible(!S(tool)->isVisible());
    N(tool)->setVisible(!N(tool)->isVisible());
}

TOOL_RUNTIME_DEFINE(MyClick_Fish);
void MyClick_Fish::execute(Tool* tool, bool) {
    startTap(tool);
    // The two fades take 0.15 s each, so the tool is locked for 0.3 s.
    S(tool)->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.15f), engine::FadeIn::create(0.15f), unlock(tool)));
}

TOOL_RUNTIME_DEFINE(ClickEyeMask);
void ClickEyeMask::execute(Tool* tool, bool) {
    lock(tool);
    tool->stopToolAction();
    // A mask still in the tray hops; one already on the model (faded out) stays. No hop, no unlock.
    for (int tag : {1, 2}) {
        // Tags 1 and 2 are the ones DefaultEyeMask gives its masks; a tag without a child is
        // skipped.
        engine::Node* mask = tool->getChildByTag(tag);
        if (mask && mask->getOpacity() > 200) {
            // When both masks hop, each sequence clears the lock; the second clearing changes
            // nothing, as both end after the same 0.5 s.
            mask->runAction(engine::Sequence::create(jumpTo(tool->getOriginUse(), 30), unlock(tool)));
        }
    }
}

TOOL_RUNTIME_DEFINE(ClickBottleLogic_1);
void ClickBottleLogic_1::execute(Tool* tool, bool) {
    lock(tool);
    engine::Sprite* select = S(tool);
    // The turn pivots on the anchor, here 0.736 of the height. Moving the anchor while the
    // position stays shifts the picture: an upright, unscaled S 100 points tall drops by 23.6
    // points if its anchor was at 0.5. The last callback therefore restores the anchor too.
    select->setAnchorPoint(Vec2(0.5f, 0.736f));
    auto* flip = engine::Spawn::create(engine::RotateBy::create(0.5f, 360),
                                       engine::JumpBy::create(0.5f, Vec2(50, -40), 100, 1));
    // The reverse undoes the turn and the offset, 1 s in all. Both moves are relative, so a tap
    // that finds S off its origin would leave it off; setting the saved position at the end rules
    // that out.
    select->runAction(engine::Sequence::create(flip, flip->reverse(), then([tool, select] {
                                                   select->setAnchorPoint(Vec2(0.5f, 0.5f));
                                                   select->setPosition(tool->getOriginSelect());
                                                   tool->setActionLock(false);
                                               })));
}

// Effects are made by name, so a new one needs an entry here besides its declaration and
// definition.
void registerClickEffects() {
    TOOL_RUNTIME_REGISTER(Click_1);
    TOOL_RUNTIME_REGISTER(Click_2);
    TOOL_RUNTIME_REGISTER(Click_3);
    TOOL_RUNTIME_REGISTER(Click_4);
    TOOL_RUNTIME_REGISTER(ClickShadow);
    TOOL_RUNTIME_REGISTER(ClickShadow_1);
    TOOL_RUNTIME_REGISTER(ClickShadow_2);
    TOOL_RUNTIME_REGISTER(ClickShadow_3);
    TOOL_RUNTIME_REGISTER(ClickShadow_1_1);
    TOOL_RUNTIME_REGISTER(ClickShadow_4);
    TOOL_RUNTIME_REGISTER(ClickShadow_8);
    TOOL_RUNTIME_REGISTER(Click_Switch_1);
    TOOL_RUNTIME_REGISTER(MyClick_Fish);
    TOOL_RUNTIME_REGISTER(ClickEyeMask);
    TOOL_RUNTIME_REGISTER(ClickBottleLogic_1);
}
