#pragma once

#include "engine/grid/GridAction.h"

namespace engine {

/// Turns a NodeGrid's content over like a page: from flat at time 0, the page lifts at its right edge
/// (the bottom-right corner leading) and rolls leftwards around a cylinder towards the viewer; the rolled
/// part lies face down above the rest. At time 1 the whole page lies turned over to the left of where it
/// was, its back up. The reverse lays it back down.
class PageTurn3D : public GridAction {
public:
    /// A turn over `duration` seconds on a grid of `gridSize` tiles (32 x 24 for a book page); null with
    /// one log line for a bad duration or grid size.
    static PageTurn3D* create(float duration, const Size& gridSize);

    void update(float time) override;
    PageTurn3D* clone() const override;
    /// The same turn played backwards (a ReverseTime around a copy).
    ActionInterval* reverse() const override;

private:
    PageTurn3D() = default;
};

} // namespace engine
