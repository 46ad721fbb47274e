#include "engine/scene/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

// Composite actions look at target_ after calling into a child to learn whether they were stopped
// meanwhile, so stop must always clear it.
void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

} // namespace engine
