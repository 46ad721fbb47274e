#pragma once

#include "engine/ui/ScrollView.h"

/// The town map's scroll view: a drag moves the content at half the finger's speed, and at an eighth while
/// the content is pulled beyond its left or right end, so the big picture feels heavy under the finger.
class ScrollViewEx : public engine::ui::ScrollView {
public:
    /// Autoreleased, or null when initialisation fails.
    static ScrollViewEx* create();

protected:
    ScrollViewEx() = default;

    /// One drag step: nothing when the touch's current or previous point misses the view; otherwise the
    /// damped step scrolls the content and goes into the touch-move history for the release speed.
    void handleMoveLogic(engine::Touch* touch) override;
};
