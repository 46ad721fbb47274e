#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Mat4.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/grid/GridVertex.h"
#include "engine/render/Vertex.h"

namespace engine {

class FrameBuffer;
class Renderer;
class Texture2D;

/// A mesh of columns x rows tiles over a rectangle of its node's space, and the offscreen picture that the
/// mesh shows. Grid actions move the vertices; NodeGrid captures its content into the picture and draws it
/// through the mesh.
///
/// Vertex (i, j), i from 0 to columns and j from 0 to rows, starts at rect.origin + (i * w / columns,
/// j * h / rows, 0) and shows that point of the captured content, so an unmoved grid draws the content as it
/// is. Tiles facing away from the viewer, or tilted, are drawn darker.
class Grid3D : public Ref {
public:
    /// Null with one log line when `gridSize` is not a positive whole number of tiles per side, the mesh
    /// would need more than 65536 vertices, or `rect` is empty.
    static Grid3D* create(const Size& gridSize, const Rect& rect);
    ~Grid3D() override;

    const Size& getGridSize() const { return gridSize_; }
    const Rect& getGridRect() const { return rect_; }

    /// Vertex (i, j) now; out-of-range indices give the origin.
    GridVertex getVertex(int i, int j) const;
    GridVertex getOriginalVertex(int i, int j) const;
    /// Moves vertex (i, j); out-of-range indices are ignored.
    void setVertex(int i, int j, const GridVertex& vertex);
    /// Puts every vertex back where it started.
    void resetVertices();
    /// True when every vertex is where it started.
    bool isFlat() const;

    /// A NodeGrid draws through its grid only while the grid is active.
    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }
    /// When on (the default), the mesh is seen in perspective from in front of the current view's centre,
    /// so that raised vertices look nearer; the plane z = 0 looks as under the flat projection.
    void setPerspective(bool perspective) { perspective_ = perspective; }
    bool isPerspective() const { return perspective_; }

    // ---- drawing, for NodeGrid ----
    /// Makes the renderer draw into the grid's picture, cleared to transparent, with node-space points of
    /// the rectangle mapped onto it. False (logged once) when the picture cannot be made; nothing changed.
    bool beforeDraw(Renderer* renderer);
    /// Returns to the previous render target; the picture then holds what was drawn.
    void afterDraw(Renderer* renderer);
    /// Queues the mesh with the picture: depth test on around it (restored afterwards), vertices moved by
    /// `nodeToWorld` (z scaled with the node), colour white at `opacity`.
    void draw(Renderer* renderer, const Mat4& nodeToWorld, float globalZ, uint8_t opacity);
    /// The captured picture (premultiplied, rows bottom-up); null before the first capture.
    Texture2D* getTexture() const;

private:
    Grid3D() = default;
    bool init(const Size& gridSize, const Rect& rect);
    int indexOf(int i, int j) const { return j * (columns_ + 1) + i; }
    float shadeAt(int i, int j) const;
    /// The current projection seen in perspective (see setPerspective).
    static Mat4 perspectiveOf(const Mat4& projection);

    Size gridSize_;
    Rect rect_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<GridVertex> original_;
    std::vector<GridVertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<Vertex> mesh_;
    RefPtr<FrameBuffer> frameBuffer_;
    float captureScale_ = 1.0f;
    bool active_ = false;
    bool perspective_ = true;
    bool captureFailureLogged_ = false;
};

} // namespace engine
