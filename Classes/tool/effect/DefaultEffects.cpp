/*
 * Sets a tool's resting layout: which of N, S and U show, and where they lie in the tool's own
 * coordinates. Positions are worked out from content sizes and anchor points. Each effect calls
 * saveOriginPos only after its last change of position, because click effects jump back to the
 * saved points and would otherwise carry a picture to an outdated place. The eye mask counter is
 * the one value kept here between runs.
 */
#include "tool/effect/DefaultEffects.h"

#include <cstdio>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/draw/Sprite.h"
#include "tool/Tool.h"
#include "tool/effect/EffectKit.h"

using engine::Vec2;
using namespace effectkit;

namespace {

Vec2 toolCentre(const Tool* tool) {
    return Vec2(tool->getContentSize().width / 2, tool->getContentSize().height / 2);
}

/// Show N, hide S, show U, with U placed at `where`.
void showNormalAndUse(Tool* tool, const Vec2& where) {
    show(N(tool));
    hide(S(tool));
    show(U(tool));
    U(tool)->setPosition(where);
}

/// S takes U's anchor and position, so it lies over U.
void selectOverUse(Tool* tool) {
    // Both values are needed, since a position only fixes where the anchor point lies. U has to be
    // placed before this is called.
    S(tool)->setAnchorPoint(U(tool)->getAnchorPoint());
    S(tool)->setPosition(U(tool)->getPosition());
}

void shadow8(Tool* tool) {
    show(N(tool));
    show(S(tool));
    show(U(tool));
    const Vec2& anchor = U(tool)->getAnchorPoint();
    // U's anchor serves as a fraction of the tool: in a 200 x 100 tool an anchor of (0.5, 1) gives
    // (100, 100), the tool's top centre.
    U(tool)->setPosition(tool->getContentSize().width * anchor.x, tool->getContentSize().height * anchor.y);
    selectOverUse(tool);
}

// Tools loaded one after another carry the mask pairs 1, 2, 3, 4, 1, ...
int s_eyeMaskCounter = 1;
constexpr int kEyeMaskKinds = 4;

// `pattern` holds one %d for `number`: with 2, the first mask's path becomes spa/eye_mask2_s1.png.
// If no sprite can be made from the file, one without a picture takes its place, so the caller can
// still tag and place it.
engine::Sprite* maskPicture(const char* pattern, int number) {
    char path[64];
    std::snprintf(path, sizeof path, pattern, number);
    engine::Sprite* picture = engine::Sprite::create(path);
    return picture ? picture : engine::Sprite::create();
}

} // namespace

TOOL_RUNTIME_DEFINE(Default_1);
// The pictures stay as they are; their present positions become the origins.
void Default_1::execute(Tool* tool, bool) { tool->saveOriginPos(); }

TOOL_RUNTIME_DEFINE(Default_2);
void Default_2::execute(Tool* tool, bool) {
    // U's anchor lands on the tool's right edge and its bottom on the tool's bottom: a 60 x 40 U
    // with a centred anchor in a 200-wide tool goes to (200, 20).
    showNormalAndUse(tool, placing(U(tool), Vec2(U(tool)->getAnchorPoint().x, 0), Vec2(tool->getContentSize().width, 0)));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(Default_3);
void Default_3::execute(Tool* tool, bool) {
    // U stands 5 points to the right of the tool: a 60 x 40 U with a centred anchor beside a
    // 200-wide tool goes to (235, 20).
    showNormalAndUse(tool, placing(U(tool), Vec2(0, 0), Vec2(tool->getContentSize().width + 5, 0)));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(Default_4);
void Default_4::execute(Tool* tool, bool) {
    showNormalAndUse(tool, placing(U(tool), Vec2(0.5f, 0.5f), toolCentre(tool)));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultShadow_1);
void DefaultShadow_1::execute(Tool* tool, bool) {
    show(N(tool));
    show(S(tool));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultShadow_3);
void DefaultShadow_3::execute(Tool* tool, bool) {
    // Going through placing centres S and U on the tool even when their anchors differ.
    S(tool)->setPosition(placing(S(tool), Vec2(0.5f, 0.5f), toolCentre(tool)));
    U(tool)->setPosition(placing(U(tool), Vec2(0.5f, 0.5f), toolCentre(tool)));
    show(N(tool));
    show(S(tool));
    show(U(tool));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultShadow_4);
void DefaultShadow_4::execute(Tool* tool, bool) {
    // U is moved but neither shown nor hidden, so it keeps the visibility it had.
    U(tool)->setPosition(S(tool)->getPosition());
    show(N(tool));
    show(S(tool));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultShadow_4_2);
void DefaultShadow_4_2::execute(Tool* tool, bool) {
    U(tool)->setAnchorPoint(S(tool)->getAnchorPoint());
    U(tool)->setPosition(S(tool)->getPosition());
    show(N(tool));
    show(U(tool));
    show(S(tool));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultShadow_4_2_e);
void DefaultShadow_4_2_e::execute(Tool* tool, bool) {
    // Unlike DefaultShadow_4_2, this leaves U its own anchor and keeps it hidden at S's position.
    U(tool)->setPosition(S(tool)->getPosition());
    show(N(tool));
    hide(U(tool));
    show(S(tool));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultShadow_4_3);
void DefaultShadow_4_3::execute(Tool* tool, bool) {
    show(N(tool));
    show(U(tool));
    hide(S(tool));
    // With N at y = 100, U goes to 100 * 0.4 - 3 = 37.
    U(tool)->setPosition(N(tool)->getPositionX(), N(tool)->getPositionY() * 0.4f - 3);
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultShadow_6);
void DefaultShadow_6::execute(Tool* tool, bool) {
    show(N(tool));
    show(S(tool));
    show(U(tool));
    const engine::Size& size = tool->getContentSize();
    // U hangs from the top edge: in a 100 x 200 tool, a 40 x 80 U with a centred anchor goes to
    // (50, 160).
    U(tool)->setPosition(placing(U(tool), Vec2(0.5f, 1.0f), Vec2(size.width / 2, size.height)));
    selectOverUse(tool);
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultShadow_7);
void DefaultShadow_7::execute(Tool* tool, bool) {
    show(N(tool));
    show(S(tool));
    show(U(tool));
    const engine::Size& size = tool->getContentSize();
    S(tool)->setPosition(placing(S(tool), Vec2(0.5f, 1.0f), Vec2(size.width / 2, size.height)));
    U(tool)->setPosition(placing(U(tool), Vec2(0.5f, 0.0f), Vec2(size.width / 2, 0)));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultShadow_8);
void DefaultShadow_8::execute(Tool* tool, bool) {
    shadow8(tool);
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultShadow_8_action);
void DefaultShadow_8_action::execute(Tool* tool, bool) {
    shadow8(tool);
    tool->saveOriginPos();
    // Every 7 s the pictures hop apart and back, to catch the eye.
    U(tool)->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(7.0f), then([tool] {
            // The jumps run as actions of their own, so the loop does not wait for their 0.5 s.
            // Their targets are read from the tool each time the callback fires.
            U(tool)->runAction(jumpTo(tool->getOriginUse(), 30));
            S(tool)->runAction(jumpTo(tool->getOriginSelect(), -30));
        }))));
}

TOOL_RUNTIME_DEFINE(DefaultNext);
void DefaultNext::execute(Tool* tool, bool) {
    show(N(tool));
    hide(S(tool));
    blink(N(tool));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultNext_Scale);
void DefaultNext_Scale::execute(Tool* tool, bool) {
    show(N(tool));
    hide(S(tool));
    // One cycle takes 3 s. Scaling does not change N's position, so the origin saved below holds
    // while the loop runs.
    N(tool)->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1.5f, 1.0f), engine::ScaleTo::create(1.5f, 0.85f))));
    const Vec2 topCentre(tool->getContentSize().width / 2, tool->getContentSize().height);
    N(tool)->setPosition(topCentre);
    S(tool)->setPosition(topCentre);
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultEyeMask);
void DefaultEyeMask::execute(Tool* tool, bool) {
    engine::Sprite* first = maskPicture("spa/eye_mask%d_s1.png", s_eyeMaskCounter);
    engine::Sprite* second = maskPicture("spa/eye_mask%d_s2.png", s_eyeMaskCounter);
    // Stepped once per pair, after both paths are built, so the two masks match: 1 becomes 2, and
    // 4 wraps to 1.
    s_eyeMaskCounter = s_eyeMaskCounter % kEyeMaskKinds + 1;
    const Vec2 centre = toolCentre(tool);
    // ClickEyeMask finds the masks by these tags, so the numbers must agree in both places.
    first->setTag(1);
    second->setTag(2);
    for (engine::Sprite* mask : {first, second}) {
        mask->setLocalZOrder(Tool::kNormalZ);
        mask->setPosition(centre);
        tool->addSlefChild(mask, false);
    }
    show(N(tool));
    show(S(tool));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultBottleLogic_1);
void DefaultBottleLogic_1::execute(Tool* tool, bool) {
    show(N(tool));
    show(S(tool));
    tool->saveOriginPos();
}

TOOL_RUNTIME_DEFINE(DefaultBottleLogic_2);
void DefaultBottleLogic_2::execute(Tool* tool, bool) {
    show(N(tool));
    // N is drawn just over S: with S at order 3, N gets 4.
    tool->reorderChild(N(tool), S(tool)->getLocalZOrder() + 1);
    show(S(tool));
    tool->saveOriginPos();
}

void registerDefaultEffects() {
    TOOL_RUNTIME_REGISTER(Default_1);
    TOOL_RUNTIME_REGISTER(Default_2);
    TOOL_RUNTIME_REGISTER(Default_3);
    TOOL_RUNTIME_REGISTER(Default_4);
    TOOL_RUNTIME_REGISTER(DefaultShadow_1);
    TOOL_RUNTIME_REGISTER(DefaultShadow_3);
    TOOL_RUNTIME_REGISTER(DefaultShadow_4);
    TOOL_RUNTIME_REGISTER(DefaultShadow_6);
    TOOL_RUNTIME_REGISTER(DefaultShadow_7);
    TOOL_RUNTIME_REGISTER(DefaultShadow_8);
    TOOL_RUNTIME_REGISTER(DefaultShadow_8_action);
    TOOL_RUNTIME_REGISTER(DefaultShadow_4_2);
    TOOL_RUNTIME_REGISTER(DefaultShadow_4_2_e);
    TOOL_RUNTIME_REGISTER(DefaultShadow_4_3);
    TOOL_RUNTIME_REGISTER(DefaultNext);
    TOOL_RUNTIME_REGISTER(DefaultNext_Scale);
    TOOL_RUNTIME_REGISTER(DefaultEyeMask);
    TOOL_RUNTIME_REGISTER(DefaultBottleLogic_1);
    TOOL_RUNTIME_REGISTER(DefaultBottleLogic_2);
}
