/*
 * Turns a finger movement into a damped scroll step, choosing the divisor by whether the content
 * is already past an end before this step is applied.
 */
#include "scene/ScrollViewEx.h"

#include "engine/scene/Touch.h"

namespace {

constexpr float kInsideDamping = 2.0f;
constexpr float kBeyondEndDamping = 8.0f;

} // namespace

ScrollViewEx* ScrollViewEx::create() {
    auto* view = new ScrollViewEx();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

void ScrollViewEx::handleMoveLogic(engine::Touch* touch) {
    if (touch == nullptr) return;
    const engine::Vec2 current = touch->getLocation();
    const engine::Vec2 previous = touch->getPreviousLocation();
    if (!hitTest(current) || !hitTest(previous)) return;

    // With the content in bounds, a 16-point drag scrolls 8 points; beyond an end it scrolls 2.
    // The scroll takes the whole step, the history the result of filterByDirection().
    engine::Vec2 step = convertToNodeSpace(current) - convertToNodeSpace(previous);
    const bool beyondEnd = isOutOfBoundaryLeft() || isOutOfBoundaryRight();
    step = step / (beyondEnd ? kBeyondEndDamping : kInsideDamping);
    scrollChildren(step);
    gatherTouchMove(filterByDirection(step));
}
