#pragma once

namespace engine {
class FiniteTimeAction;
class Node;
} // namespace engine

/// Runs `action` on a bone's picture. Pictures of an armature on stage already run their actions; one that
/// is not running is marked running for the action and marked not running again when it ends.
void runOnDisplay(engine::Node* display, engine::FiniteTimeAction* action);
