/*
 * Brings a tool's N, S and U back to rest through a set of interchangeable effects, each a class
 * with one execute. They differ in which nodes move, fade or are shown, and in whether they lock
 * the tool. Those that call lock release it with setActionLock(false) in the callback that ends
 * their longest sequence, so a new path through such an effect must reach that callback too.
 * execute returns while the actions still run, and the callbacks hold the tool pointer by value.
 * registerAfterEffects registers the classes.
 */
#include "tool/effect/AfterEffects.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/Hide.h"
#include "engine/action/JumpTo.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RotateBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/draw/Sprite.h"
#include "tool/Tool.h"
#include "tool/effect/EffectKit.h"

using engine::Vec2;
using namespace effectkit;

namespace {

/// Tag of the bottle flip that UsingBottleLogic_1 runs on S.
constexpr int kBottleFlipTag = 1;

/// U hidden and sent home; S straightens, goes home and hides, then `done` runs.
void selectGoesHome(Tool* tool, std::function<void()> done) {
    tool->stopToolAction();
    hide(U(tool));
    // The steps run one after another, so `done` comes after 0.3 + 0.5 = 0.8 s. U needs only 0.3 s
    // and is hidden, so it is already in place by then.
    S(tool)->runAction(engine::Sequence::create(engine::RotateTo::create(0.3f, 0),
                                                engine::MoveTo::create(0.5f, tool->getOriginSelect()),
                                                engine::Hide::create(), then(std::move(done))));
    U(tool)->runAction(engine::MoveTo::create(0.3f, tool->getOriginUse()));
}

/// U goes to `home` in 0.5 s while straightening in 0.3 s, then `done` runs.
void useGoesHome(Tool* tool, const Vec2& home, std::function<void()> done) {
    // The turn ends before the move, so `done` waits for the longer part, 0.5 s.
    U(tool)->runAction(engine::Sequence::create(homeAndStraighten(home, 0.5f, 0.3f), then(std::move(done))));
}

void showSelectOpaque(Tool* tool) {
    // Opacity and visibility are separate: a node that was faded out would stay unseen if it were
    // only shown.
    S(tool)->setOpacity(255);
    show(S(tool));
}

} // namespace

// Keeps the tool locked for the 0.8 s that S needs to get home; N appears only then.
TOOL_RUNTIME_DEFINE(After_1);
void After_1::execute(Tool* tool, bool) {
    lock(tool);
    selectGoesHome(tool, [tool] {
        show(N(tool));
        tool->setActionLock(false);
    });
}

// Moves U without turning it, unlike the effects built on useGoesHome. U stays in sight for the
// 0.5 s of the way, then N takes its place.
TOOL_RUNTIME_DEFINE(After_2);
void After_2::execute(Tool* tool, bool) {
    lock(tool);
    tool->stopToolAction();
    U(tool)->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, tool->getOriginUse()), then([tool] {
                                                    hide(U(tool));
                                                    show(N(tool));
                                                    tool->setActionLock(false);
                                                })));
}

// Takes no lock and has no closing step: N is opaque at once, U is still on its way when execute
// returns, and neither one's visibility is changed.
TOOL_RUNTIME_DEFINE(After_3);
void After_3::execute(Tool* tool, bool) {
    tool->stopToolAction();
    N(tool)->setOpacity(255);
    U(tool)->runAction(engine::MoveTo::create(0.5f, tool->getOriginUse()));
}

// The same way home as After_1 but without the lock, and nothing happens while the tool is still
// the active one.
TOOL_RUNTIME_DEFINE(After_4);
void After_4::execute(Tool* tool, bool) {
    if (isActiveTool(tool)) return;
    selectGoesHome(tool, [tool] { show(N(tool)); });
}

// N turns opaque at the start, and the end only releases the lock after 0.5 s; U is not hidden on
// arrival.
TOOL_RUNTIME_DEFINE(After_5);
void After_5::execute(Tool* tool, bool) {
    lock(tool);
    tool->stopToolAction();
    N(tool)->setOpacity(255);
    useGoesHome(tool, tool->getOriginUse(), [tool] { tool->setActionLock(false); });
}

// Like After_5, but on arrival U is hidden and N shown in the same callback, so there is no frame
// with neither.
TOOL_RUNTIME_DEFINE(After_6);
void After_6::execute(Tool* tool, bool) {
    lock(tool);
    tool->stopToolAction();
    N(tool)->setOpacity(255);
    useGoesHome(tool, tool->getOriginUse(), [tool] {
        hide(U(tool));
        show(N(tool));
        tool->setActionLock(false);
    });
}

// N keeps its opacity until U has arrived, where After_6 restores it at the start. All three nodes
// end shown.
TOOL_RUNTIME_DEFINE(After_6_1);
void After_6_1::execute(Tool* tool, bool) {
    lock(tool);
    tool->stopToolAction();
    useGoesHome(tool, tool->getOriginUse(), [tool] {
        show(U(tool));
        showSelectOpaque(tool);
        show(N(tool));
        tool->setActionLock(false);
        N(tool)->setOpacity(255);
    });
}

// The shorter form of After_6_1: S is left alone, and N gets its opacity back but is not shown if
// it was hidden.
TOOL_RUNTIME_DEFINE(After_6_1ext);
void After_6_1ext::execute(Tool* tool, bool) {
    lock(tool);
    tool->stopToolAction();
    useGoesHome(tool, tool->getOriginUse(), [tool] {
        show(U(tool));
        tool->setActionLock(false);
        N(tool)->setOpacity(255);
    });
}

// U travels to the origin of S, not to its own, and stays visible there together with S.
TOOL_RUNTIME_DEFINE(After_6_2);
void After_6_2::execute(Tool* tool, bool) {
    lock(tool);
    tool->stopToolAction();
    N(tool)->setOpacity(255);
    useGoesHome(tool, tool->getOriginSelect(), [tool] {
        show(U(tool));
        showSelectOpaque(tool);
        show(N(tool));
        tool->setActionLock(false);
    });
}

// Switches at once, with no movement and no lock. Positions and opacities stay as they are, so a
// node that was moved or faded is not restored here.
TOOL_RUNTIME_DEFINE(AfterShadow);
void AfterShadow::execute(Tool* tool, bool) {
    if (isActiveTool(tool)) return;
    tool->stopToolAction();
    hide(U(tool));
    hide(S(tool));
    show(N(tool));
}

// The fade of N and the way of U both last 0.3 s, so the lock is released when N is opaque again.
TOOL_RUNTIME_DEFINE(AfterShadow_1);
void AfterShadow_1::execute(Tool* tool, bool) {
    lock(tool);
    tool->stopToolAction();
    N(tool)->runAction(engine::FadeIn::create(0.3f));
    U(tool)->runAction(engine::Sequence::create(homeAndStraighten(tool->getOriginUse(), 0.3f, 0.3f), then([tool] {
                                                    hide(U(tool));
                                                    show(N(tool));
                                                    showSelectOpaque(tool);
                                                    tool->setActionLock(false);
                                                })));
}

TOOL_RUNTIME_DEFINE(AfterShadow_2);
void AfterShadow_2::execute(Tool* tool, bool) {
    if (isActiveTool(tool)) return;
    tool->stopToolAction();
    hide(U(tool));
    S(tool)->runAction(engine::Sequence::create(engine::RotateTo::create(0.2f, 0),
                                                engine::MoveTo::create(0.2f, tool->getOriginSelect())));
    U(tool)->runAction(engine::MoveTo::create(0.2f, tool->getOriginUse()));
    // The two parts start together: N is in place after 0.5 s but goes on fading in until 0.9 s.
    N(tool)->runAction(engine::Spawn::create(engine::MoveTo::create(0.5f, tool->getOriginDefault()),
                                             engine::FadeIn::create(0.9f)));
}

// S fades in over 0.3 s while U is still on its 0.5 s way; the lock ends with U, the later of the
// two.
TOOL_RUNTIME_DEFINE(AfterShadow_4);
void AfterShadow_4::execute(Tool* tool, bool) {
    lock(tool);
    tool->stopToolAction();
    S(tool)->runAction(engine::FadeIn::create(0.3f));
    N(tool)->setOpacity(255);
    useGoesHome(tool, tool->getOriginUse(), [tool] { tool->setActionLock(false); });
}

namespace {
/// AfterShadow_8 and its variant: U ends shown or hidden.
void shadow8Home(Tool* tool, bool useShown) {
    lock(tool);
    tool->stopToolAction();
    N(tool)->runAction(engine::FadeIn::create(0.3f));
    U(tool)->runAction(engine::Sequence::create(homeAndStraighten(tool->getOriginUse(), 0.3f, 0.3f),
                                                then([tool, useShown] {
                                                    // Sets the visibility both ways, so with true a U
                                                    // that was hidden before appears as well.
                                                    U(tool)->setVisible(useShown);
                                                    show(N(tool));
                                                    showSelectOpaque(tool);
                                                    tool->setActionLock(false);
                                                })));
}
} // namespace

TOOL_RUNTIME_DEFINE(AfterShadow_8);
void AfterShadow_8::execute(Tool* tool, bool) { shadow8Home(tool, true); }

// With U hidden at the end, this takes the same steps as AfterShadow_1.
TOOL_RUNTIME_DEFINE(AfterShadow_8_e);
void AfterShadow_8_e::execute(Tool* tool, bool) { shadow8Home(tool, false); }

TOOL_RUNTIME_DEFINE(AfterShadow_delay);
void AfterShadow_delay::execute(Tool* tool, bool) {
    if (isActiveTool(tool)) return;
    tool->stopToolAction();
    // Position and scale share the same 0.5 s, so U reaches full size as it arrives.
    auto* home = engine::Spawn::create(engine::MoveTo::create(0.5f, tool->getOriginUse()), engine::ScaleTo::create(0.5f, 1.0f));
    U(tool)->runAction(engine::Sequence::create(home, then([tool] {
                                                    hide(S(tool));
                                                    show(N(tool));
                                                    // A visible U needs nothing more. A hidden one
                                                    // appears after a further 1.5 s, about 2 s after the
                                                    // start; that wait runs on the tool itself, not on
                                                    // U.
                                                    if (U(tool)->isVisible()) return;
                                                    tool->runAction(engine::Sequence::create(
                                                        engine::DelayTime::create(1.5f),
                                                        then([tool] { show(U(tool)); })));
                                                })));
}

// U flies to the origin of S and is hidden there as S is shown, so S takes over at the same spot.
TOOL_RUNTIME_DEFINE(MyAfterShadow_4);
void MyAfterShadow_4::execute(Tool* tool, bool) {
    lock(tool);
    tool->stopToolAction();
    U(tool)->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, tool->getOriginSelect()), then([tool] {
                                                    hide(U(tool));
                                                    show(N(tool));
                                                    show(S(tool));
                                                    tool->setActionLock(false);
                                                })));
}

// Nothing travels here. S is made opaque although it is hidden, so a later show brings it up in
// full.
TOOL_RUNTIME_DEFINE(AfterNext);
void AfterNext::execute(Tool* tool, bool) {
    tool->stopToolAction();
    N(tool)->setOpacity(255);
    S(tool)->setOpacity(255);
    show(N(tool));
    hide(S(tool));
    blink(N(tool));
}

// Puts U home without an action, so it is in place when execute returns.
TOOL_RUNTIME_DEFINE(AfterEyeMask);
void AfterEyeMask::execute(Tool* tool, bool) {
    tool->stopToolAction();
    N(tool)->setOpacity(255);
    U(tool)->setPosition(tool->getOriginUse());
    hide(U(tool));
    for (int tag : {1, 2}) {
        // Either child may be absent, and the other is still restored.
        if (engine::Node* mask = tool->getChildByTag(tag)) mask->setOpacity(255);
    }
}

TOOL_RUNTIME_DEFINE(AfterBottleLogic_1);
void AfterBottleLogic_1::execute(Tool* tool, bool) {
    lock(tool);
    // Stops the actions of U alone, because a flip that is running on S has to be left to finish.
    U(tool)->stopAllActions();
    U(tool)->runAction(engine::Sequence::create(homeAndStraighten(tool->getOriginUse(), 0.3f, 0.3f), then([tool] {
                                                    show(N(tool));
                                                    hide(U(tool));
                                                })));
    engine::Sprite* select = S(tool);
    // A flip still running from the Using phase finishes first.
    const float wait = select->getActionByTag(kBottleFlipTag) ? 0.5f : 0.0f;
    // A full turn leaves S at the angle it started from, so no straightening is needed afterwards.
    auto* back = engine::Spawn::create(engine::RotateBy::create(0.5f, -360),
                                       engine::JumpTo::create(0.5f, tool->getOriginSelect(), 100, 1));
    select->runAction(engine::Sequence::create(engine::DelayTime::create(wait), back, then([tool, select] {
                                                   // The anchor returns to the middle only after
                                                   // landing; changing it earlier would make the
                                                   // picture jump in flight. The position is then set
                                                   // once more so that S is centred on its origin.
                                                   select->setAnchorPoint(Vec2(0.5f, 0.5f));
                                                   select->setPosition(tool->getOriginSelect());
                                                   tool->setActionLock(false);
                                               })));
}

// Has to keep pace with the classes defined above: each needs its own line here to be registered
// by this function.
void registerAfterEffects() {
    TOOL_RUNTIME_REGISTER(After_4);
    TOOL_RUNTIME_REGISTER(After_1);
    TOOL_RUNTIME_REGISTER(After_2);
    TOOL_RUNTIME_REGISTER(After_3);
    TOOL_RUNTIME_REGISTER(After_5);
    TOOL_RUNTIME_REGISTER(After_6);
    TOOL_RUNTIME_REGISTER(After_6_1);
    TOOL_RUNTIME_REGISTER(After_6_1ext);
    TOOL_RUNTIME_REGISTER(After_6_2);
    TOOL_RUNTIME_REGISTER(AfterShadow);
    TOOL_RUNTIME_REGISTER(AfterShadow_1);
    TOOL_RUNTIME_REGISTER(AfterShadow_2);
    TOOL_RUNTIME_REGISTER(AfterShadow_4);
    TOOL_RUNTIME_REGISTER(AfterShadow_8);
    TOOL_RUNTIME_REGISTER(AfterShadow_8_e);
    TOOL_RUNTIME_REGISTER(AfterShadow_delay);
    TOOL_RUNTIME_REGISTER(MyAfterShadow_4);
    TOOL_RUNTIME_REGISTER(AfterNext);
    TOOL_RUNTIME_REGISTER(AfterEyeMask);
    TOOL_RUNTIME_REGISTER(AfterBottleLogic_1);
}
