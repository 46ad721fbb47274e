#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/BlendFunc.h"
#include "engine/core/Color.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shapes drawn in node coordinates and kept until `clear`: dots, segments, rectangles, convex polygons and
/// circles, as coloured triangles (position-colour program, premultiplied colours). Colours are given
/// straight; the node's displayed opacity multiplies them when drawn. Lines are one point wide.
class DrawNode : public Node {
public:
    static DrawNode* create();

    /// A filled disc.
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    /// A thick line with round ends; `radius` is half its width.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    /// A one-point line.
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    /// A square of `pointSize` points centred on `position`.
    void drawPoint(const Vec2& position, float pointSize, const Color4F& color);
    /// The outline of the axis-aligned rectangle with corners `origin` and `destination`.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    /// A convex polygon filled with `fillColor` and, when `borderWidth` > 0, outlined by a band of that
    /// width centred on its edges. Fewer than three points draw nothing.
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* vertices, int count, const Color4F& color);
    /// An ellipse of `radius` scaled by (scaleX, scaleY), with `segments` sides, turned by `angle` radians.
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                         const Color4F& color);
    /// The outline of such an ellipse, with a line from the centre to the first point when asked.
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    const Color4F& color);
    /// Forgets every shape.
    void clear();

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    /// Vertices kept, over all shapes.
    std::size_t getVertexCount() const;

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    DrawNode() = default;

private:
    // Shapes go into chunks that each fit one triangles command (16-bit indices).
    struct Chunk {
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
    };
    /// Room for `vertexCount` more vertices; returns the chunk and the index of its first new vertex.
    Chunk& reserve(std::size_t vertexCount, uint16_t& base);
    void addFan(const Vec2* points, std::size_t count, const Color4B& color);
    void addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4B& color);
    void addBand(const Vec2& from, const Vec2& to, float halfWidth, const Color4B& color);

    std::vector<Chunk> chunks_;
    std::vector<Vertex> scratch_;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
