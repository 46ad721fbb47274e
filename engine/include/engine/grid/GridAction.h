#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/grid/GridVertex.h"

namespace engine {

class Grid3D;

/// The base of actions that bend a NodeGrid's mesh over time.
///
/// Starting on a NodeGrid reuses its grid when that has this action's grid size and the node's current grid
/// rectangle (its vertices put back first), otherwise gives the node a new grid; the grid is then active.
/// When the action stops, the grid keeps its shape, or switches off when it is flat (see NodeGrid). A
/// target that is no NodeGrid is logged once and left alone. Two grid actions on one node at a time share
/// its grid and overwrite each other.
class GridAction : public ActionInterval {
public:
    const Size& getGridSize() const { return gridSize_; }
    /// The grid being shaped, from start to stop; null otherwise.
    Grid3D* getGrid() const { return grid_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;

    GridAction* clone() const override = 0;

protected:
    GridAction() = default;
    /// False (logged) for a bad duration or a grid size that is not whole positive numbers.
    bool initWithDuration(float duration, const Size& gridSize);

    GridVertex getVertex(int i, int j) const;
    GridVertex getOriginalVertex(int i, int j) const;
    void setVertex(int i, int j, const GridVertex& vertex);

    Size gridSize_;
    RefPtr<Grid3D> grid_;
};

} // namespace engine
