#pragma once

#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Grid3D;

/// A node whose content (its children and an optional target node) can be drawn through a grid mesh.
///
/// Without an active grid it draws like a plain node. With one, it draws its content in its own space into
/// the grid's offscreen picture, and the picture through the mesh at the node's place; what lies outside the
/// grid rectangle is cut off. Like a render texture, the capture first draws what was queued before it, so
/// global z orders do not reach across a gridded node. Grid actions (GridAction) make and activate the grid.
///
/// After a grid action ends, the grid keeps its last shape and stays active, so a turned page stays turned;
/// when the shape is flat again (as after a reversed page turn) the grid switches itself off and the node
/// draws directly once more. The grid object stays on the node and is reused by the next grid action of the
/// same size and rectangle.
class NodeGrid : public Node {
public:
    static NodeGrid* create();
    /// With the rectangle new grids cover, in this node's space.
    static NodeGrid* create(const Rect& gridRect);

    /// A node drawn with the content, after the children, in this node's space. The grid keeps a reference.
    /// When it is also a child it is drawn once, in child order. Not entered on stage by the grid: add it as
    /// a child too when it runs actions of its own.
    void setTarget(Node* target);
    Node* getTarget() const { return target_.get(); }

    void setGrid(Grid3D* grid);
    Grid3D* getGrid() const { return grid_.get(); }

    /// The rectangle new grids cover; an empty one (the default) means the content box, or, with no
    /// content size, the target's bounding box.
    void setGridRect(const Rect& rect) { gridRect_ = rect; }
    const Rect& getGridRect() const { return gridRect_; }
    /// The rectangle a grid made now would cover.
    Rect getEffectiveGridRect() const;

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    NodeGrid() = default;
    ~NodeGrid() override;

private:
    void visitContent(Renderer* renderer, const Mat4& transform, uint32_t flags);

    RefPtr<Node> target_;
    RefPtr<Grid3D> grid_;
    Rect gridRect_;
};

} // namespace engine
