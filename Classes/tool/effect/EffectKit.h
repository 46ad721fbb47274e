#pragma once

#include <functional>

#include "engine/core/Vec2.h"

namespace engine {
class ActionInterval;
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace engine

class Tool;

/// The small vocabulary the phase effects are written in. N, S and U are the tool's normal, select and
/// use pictures; oN, oS and oU their saved origins.
namespace effectkit {

engine::Sprite* N(const Tool* tool);
engine::Sprite* S(const Tool* tool);
engine::Sprite* U(const Tool* tool);

void show(engine::Node* node);
void hide(engine::Node* node);

/// Sets the tool's action lock; `unlock` is the instant action that clears it, for the end of a sequence.
void lock(Tool* tool);
engine::FiniteTimeAction* unlock(Tool* tool);
/// A callback as an instant action.
engine::FiniteTimeAction* then(std::function<void()> callback);

/// Where the tool's current touch lies in the tool's coordinates; false without a touch.
bool touchPoint(const Tool* tool, engine::Vec2* point);

/// True when the current touch lies on the right half of the tool's box (in its parent); false without one.
bool touchOnRightHalf(const Tool* tool);

/// Without a touch U turns to `degrees` in `seconds`; with one, U also moves to the touch point meanwhile.
void rotateToPlusMove(Tool* tool, float degrees, float seconds);
/// True when the current touch lies on the right half of the tool's box (in its parent); false without one.
bool touchOnRightHalf(const Tool* tool);

/// Without a touch U turns to `degrees` in `seconds`; with one, U only moves to the touch point.
void rotateOrMoveOnly(Tool* tool, float degrees, float seconds);

/// A 0.5 s jump to `position` of `height` (negative jumps downwards) in two hops.
engine::ActionInterval* jumpTo(const engine::Vec2& position, float height);
/// Moves to `position` in `moveSeconds` while turning back to 0 degrees in `turnSeconds`.
engine::ActionInterval* homeAndStraighten(const engine::Vec2& position, float moveSeconds, float turnSeconds);
/// S swings for ever: to `degrees` in t1, to minus `degrees` in t2, back to 0 in t3.
void pendulum(engine::Node* node, float t1, float t2, float t3, float degrees);
/// S rises 20 points over its origin in 0.5 s, then swings (1, 2, 1 s, 15 degrees) for ever.
void riseAndSwing(Tool* tool);
/// N for ever: wait 0.25 s, fade to 25 in 0.85 s, wait 0.25 s, fade in in 0.85 s.
void blink(engine::Node* node);

/// The position that puts the point `fraction` of `node` (fractions of its size) at `where`, the node
/// keeping its own anchor.
engine::Vec2 placing(const engine::Node* node, const engine::Vec2& fraction, const engine::Vec2& where);

/// The start shared by the effects that make their tool the active tool. False when the tool already is
/// active: a touch on its own pictures (`repick` false) puts it back; a touch elsewhere changes nothing.
/// Otherwise stops the tool's actions, makes it active and answers true.
bool enterActiveStart(Tool* tool, bool repick);
/// True when the tool is the manager's active tool (the After effects that respect it then do nothing).
bool isActiveTool(const Tool* tool);

} // namespace effectkit
