/*
 * Gives an effect a mesh to bend on a NodeGrid. startWithTarget reuses or creates a Grid3D with
 * the requested tile counts, makes it flat and active, and keeps it in grid_ for the vertex calls.
 * With no grid, reads give default vertices and writes are dropped, so the action still runs but
 * changes nothing.
 */
#include "engine/grid/GridAction.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/grid/Grid3D.h"
#include "engine/grid/NodeGrid.h"

namespace engine {

bool GridAction::initWithDuration(float duration, const Size& gridSize) {
    if (!(gridSize.width >= 1.0f && gridSize.height >= 1.0f && std::floor(gridSize.width) == gridSize.width &&
          std::floor(gridSize.height) == gridSize.height)) {
        ENGINE_LOG_WARN("grid", "a grid action needs whole tile counts (got %g x %g)",
                        static_cast<double>(gridSize.width), static_cast<double>(gridSize.height));
        return false;
    }
    if (!ActionInterval::initWithDuration(duration)) return false;
    gridSize_ = gridSize;
    return true;
}

void GridAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    grid_ = nullptr;
    auto* node = dynamic_cast<NodeGrid*>(target);
    if (!node) {
        ENGINE_LOG_WARN("grid", "a grid action runs on a NodeGrid only; this one does nothing");
        return;
    }
    const Rect rect = node->getEffectiveGridRect();
    Grid3D* grid = node->getGrid();
    // A grid left by an earlier action is reused only if both tile counts and rectangle match; its
    // points may still be bent, so they are reset.
    if (grid && grid->getGridSize() == gridSize_ && grid->getGridRect() == rect) {
        grid->resetVertices();
    } else {
        grid = Grid3D::create(gridSize_, rect); // logs when the node has no size to cover
        if (!grid) return;
        node->setGrid(grid);
    }
    grid->setActive(true);
    grid_ = grid;
}

void GridAction::stop() {
    // Only a flat grid is switched off. One that ends bent stays active, so the final shape
    // remains on screen.
    if (grid_ && grid_->isFlat()) grid_->setActive(false);
    grid_ = nullptr;
    ActionInterval::stop();
}

GridVertex GridAction::getVertex(int i, int j) const {
    return grid_ ? grid_->getVertex(i, j) : GridVertex();
}

GridVertex GridAction::getOriginalVertex(int i, int j) const {
    return grid_ ? grid_->getOriginalVertex(i, j) : GridVertex();
}

void GridAction::setVertex(int i, int j, const GridVertex& vertex) {
    if (grid_) grid_->setVertex(i, j, vertex);
}

} // namespace engine
