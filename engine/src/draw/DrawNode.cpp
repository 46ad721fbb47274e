/*
 * Turns shapes into coloured triangles in node coordinates and keeps them until clear. Filled
 * shapes, lines and borders all end in addFan, which stores vertices and 16-bit indices in chunks.
 * draw leaves the chunks as they are: it copies the vertices to scratch_, moves them to world
 * coordinates, applies the opacity and queues one command per chunk. Colours are premultiplied
 * once, on the way into the chunks.
 */
#include "engine/draw/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "DrawSupport.h"
#include "engine/core/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrianglesCommand.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Chunks stop at the renderer's limit for one draw, so each fits in a single command.
constexpr std::size_t kChunkVertices = Renderer::kMaxVerticesPerDraw;

// Two segments per unit of radius within fixed bounds: radius 3 gives 12, radius 20 gives 40 and
// radius 100 gives 64.
unsigned int segmentsForRadius(float radius) {
    return static_cast<unsigned int>(std::clamp(radius * 2.0f, 12.0f, 64.0f));
}

// The unit normal to the left of the direction: from (0, 0) to (5, 0) it is (0, 1).
Vec2 perpendicular(const Vec2& from, const Vec2& to) {
    Vec2 d = (to - from).getNormalized();
    return Vec2(-d.y, d.x);
}

} // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    return detail::autoreleasedOrNull(node, node->init());
}

// Finds room for a whole shape and sets base to the index of its first vertex. A shape is never
// split, because indices refer to one chunk only. A count above kChunkVertices would overfill even
// a new chunk, so callers must rule it out first, as addFan does.
DrawNode::Chunk& DrawNode::reserve(std::size_t vertexCount, uint16_t& base) {
    if (chunks_.empty() || chunks_.back().vertices.size() + vertexCount > kChunkVertices) chunks_.emplace_back();
    Chunk& chunk = chunks_.back();
    base = static_cast<uint16_t>(chunk.vertices.size());
    return chunk;
}

// Joins the first point to each following edge, giving count - 2 triangles: a quad at base 8
// becomes 8, 9, 10 and 8, 10, 11. The outline must be convex, or at least wholly visible from its
// first point. The colour must already be premultiplied.
void DrawNode::addFan(const Vec2* points, std::size_t count, const Color4B& color) {
    if (count < 3) return;
    if (count > kChunkVertices) {
        ENGINE_LOG_WARN("DrawNode", "a shape of %zu points is too large to draw", count);
        return;
    }
    uint16_t base = 0;
    Chunk& chunk = reserve(count, base);
    for (std::size_t i = 0; i < count; ++i) chunk.vertices.push_back({points[i].x, points[i].y, 0.0f, color, 0, 0});
    for (std::size_t i = 1; i + 1 < count; ++i) {
        chunk.indices.push_back(base);
        chunk.indices.push_back(static_cast<uint16_t>(base + i));
        chunk.indices.push_back(static_cast<uint16_t>(base + i + 1));
    }
}

void DrawNode::addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4B& color) {
    const Vec2 points[4] = {a, b, c, d};
    addFan(points, 4, color);
}

void DrawNode::addBand(const Vec2& from, const Vec2& to, float halfWidth, const Color4B& color) {
    // A zero-length band has no direction to take a normal from, so nothing is drawn.
    if (from == to) return;
    Vec2 n = perpendicular(from, to) * halfWidth;
    // The corners go round the band in order; a crossed order would make the two triangles
    // overlap.
    addQuad(from + n, from - n, to - n, to + n, color);
}

// ---- shapes ----

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    drawSolidCircle(position, radius, 0.0f, segmentsForRadius(radius), color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Color4B c = detail::premultiplied(color);
    if (from == to) {
        // Passes the original colour, not c, because the circle code premultiplies it again.
        drawDot(from, radius, color);
        return;
    }
    addBand(from, to, radius, c);
    // Half discs on the outer side of each end.
    Vec2 n = perpendicular(from, to);
    unsigned int steps = segmentsForRadius(radius) / 2;
    auto cap = [&](const Vec2& centre, const Vec2& startDirection) {
        std::vector<Vec2> fan;
        // One centre plus steps + 1 rim points, since both ends of the arc are included.
        fan.reserve(steps + 2);
        fan.push_back(centre);
        float start = startDirection.getAngle();
        for (unsigned int k = 0; k <= steps; ++k) {
            // Sweeps half a turn counter-clockwise. For a segment running right, the cap at from
            // starts upwards and passes through the left; the other starts downwards and passes
            // through the right.
            float a = start + kPi * static_cast<float>(k) / static_cast<float>(steps);
            fan.push_back(centre + Vec2(std::cos(a), std::sin(a)) * radius);
        }
        addFan(fan.data(), fan.size(), c);
    };
    cap(from, n);
    cap(to, -n);
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // Half a unit on each side gives a line one node unit wide, which scales with the node.
    addBand(origin, destination, 0.5f, detail::premultiplied(color));
}

void DrawNode::drawPoint(const Vec2& position, float pointSize, const Color4F& color) {
    // pointSize is the full side of a square centred on the position.
    float h = pointSize * 0.5f;
    addQuad(position + Vec2(-h, -h), position + Vec2(h, -h), position + Vec2(h, h), position + Vec2(-h, h),
            detail::premultiplied(color));
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // The two arguments are opposite corners, and the other two are derived from them. The modulo
    // below leads the last edge back to the first corner.
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    Color4B c = detail::premultiplied(color);
    for (int i = 0; i < 4; ++i) addBand(corners[i], corners[(i + 1) % 4], 0.5f, c);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    addQuad(origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y),
            detail::premultiplied(color));
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    const Vec2 points[3] = {p1, p2, p3};
    addFan(points, 3, detail::premultiplied(color));
}

void DrawNode::drawSolidPoly(const Vec2* vertices, int count, const Color4F& color) {
    // A border width of zero makes drawPolygon return after the fill.
    drawPolygon(vertices, count, color, 0.0f, Color4F());
}

// Fill and border are independent, and either is skipped when its alpha is zero. The fill needs an
// outline that suits addFan; the border follows the edges whatever the shape.
void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!vertices || count < 3) return;
    auto n = static_cast<std::size_t>(count);
    if (fillColor.a > 0.0f) addFan(vertices, n, detail::premultiplied(fillColor));
    if (borderWidth <= 0.0f || borderColor.a <= 0.0f) return;

    // A closed band with mitred corners, so translucent borders do not overlap themselves.
    float half = borderWidth * 0.5f;
    std::vector<Vec2> outer(n), inner(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned index from wrapping below zero: with n = 4 and i = 0
        // this picks point 3.
        const Vec2& prev = vertices[(i + n - 1) % n];
        const Vec2& here = vertices[i];
        const Vec2& next = vertices[(i + 1) % n];
        Vec2 n1 = perpendicular(prev, here);
        Vec2 n2 = perpendicular(here, next);
        Vec2 miter = (n1 + n2).getNormalized();
        // Where the outline doubles back on itself the two normals cancel, so the next edge's
        // normal stands in.
        if (miter == Vec2()) miter = n2;
        // This is the cosine of half the turn. Dividing by it keeps both edges half a border away
        // from the outline: at a square corner it is about 0.707, so a half width of 1 reaches
        // 1.414. The 0.25 floor limits the reach to four times the half width.
        float cosine = miter.dot(n2);
        // Very sharp corners would throw the miter far out: cap it.
        float length = half / std::max(cosine, 0.25f);
        outer[i] = here + miter * length;
        inner[i] = here - miter * length;
    }
    Color4B c = detail::premultiplied(borderColor);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        addQuad(outer[i], inner[i], inner[j], outer[j], c);
    }
}

// Uses rim points only, so the fan starts from the first of them and 12 segments give 10
// triangles. The angle, in radians, sets where that point lies. The scales apply after the angle,
// so an ellipse keeps its axes along x and y whatever the angle.
void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               float scaleX, float scaleY, const Color4F& color) {
    if (segments < 3 || radius <= 0.0f) return;
    std::vector<Vec2> points;
    points.reserve(segments);
    for (unsigned int i = 0; i < segments; ++i) {
        // i stops before segments, because that point would coincide with the first one.
        float a = angle + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(center.x + std::cos(a) * radius * scaleX, center.y + std::sin(a) * radius * scaleY);
    }
    addFan(points.data(), points.size(), detail::premultiplied(color));
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
    drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color) {
    if (segments < 3 || radius <= 0.0f) return;
    Color4B c = detail::premultiplied(color);
    auto pointAt = [&](unsigned int i) {
        float a = angle + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vec2(center.x + std::cos(a) * radius * scaleX, center.y + std::sin(a) * radius * scaleY);
    };
    // pointAt(segments) is a full turn past the start, so the last band closes the outline. The
    // scales move the points but do not change the line width.
    for (unsigned int i = 0; i < segments; ++i) addBand(pointAt(i), pointAt(i + 1), 0.5f, c);
    // The spoke ends at the first rim point and so shows the angle.
    if (drawLineToCenter) addBand(center, pointAt(0), 0.5f, c);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, const Color4F& color) {
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1.0f, 1.0f, color);
}

void DrawNode::clear() { chunks_.clear(); }

std::size_t DrawNode::getVertexCount() const {
    std::size_t total = 0;
    for (const Chunk& chunk : chunks_) total += chunk.vertices.size();
    return total;
}

// ---- drawing ----

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (chunks_.empty()) return;
    // Looked up on first use and kept; if the lookup fails, the next draw tries again.
    if (!programState_) programState_ = GLProgramState::getOrCreateWithGLProgramName(kShader_PositionColor);
    if (!programState_) return;
    const uint8_t opacity = displayedOpacity_;
    for (const Chunk& chunk : chunks_) {
        if (chunk.indices.empty()) continue;
        // Works on a copy because the chunk must stay in node coordinates for the next frame's
        // transform; assigning to the member can reuse its memory.
        scratch_ = chunk.vertices;
        for (Vertex& v : scratch_) {
            detail::toWorld(transform, v);
            // Full opacity would leave every channel unchanged, so that work is skipped. Adding
            // 127 rounds to nearest: channel 200 at opacity 128 gives 25727 / 255, which is 100.
            if (opacity != 255) {
                // Premultiplied colours fade by scaling every channel.
                auto fade = [opacity](uint8_t ch) { return static_cast<uint8_t>((ch * opacity + 127) / 255); };
                v.color = Color4B(fade(v.color.r), fade(v.color.g), fade(v.color.b), fade(v.color.a));
            }
        }
        renderer->addCommand(TrianglesCommand(globalZOrder_, 0, programState_.get(), blend_, scratch_.data(),
                                              scratch_.size(), chunk.indices.data(), chunk.indices.size()));
    }
}

} // namespace engine
