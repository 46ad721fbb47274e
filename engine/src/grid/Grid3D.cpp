/*
 * Captures drawing into a framebuffer and draws it back as a mesh that can be bent. init lays a
 * flat lattice of points over a rectangle; vertices_ holds the movable points, while original_
 * keeps the flat ones, which also supply the texture coordinates. Per frame the order is
 * beforeDraw, the content's own drawing, afterDraw, then draw, which relies on the framebuffer and
 * captureScale_ left by beforeDraw. When beforeDraw returns false no target was pushed, so
 * afterDraw must not be called.
 */
#include "engine/grid/Grid3D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrianglesCommand.h"

namespace engine {
namespace {

constexpr int kMaxCaptureSide = 4096;
// The eye sees the view under 60 degrees vertically: its distance is half the view height / tan(30°).
constexpr float kEyeDistancePerHeight = 0.8660254f;

// Rejects fractions, zero, negatives and NaN. Infinity passes here but fails the vertex limit in
// init.
bool wholePositive(float v) {
    return v >= 1.0f && std::floor(v) == v;
}

} // namespace

Grid3D* Grid3D::create(const Size& gridSize, const Rect& rect) {
    auto* grid = new Grid3D();
    if (!grid->init(gridSize, rect)) {
        grid->release();
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

Grid3D::~Grid3D() = default;

bool Grid3D::init(const Size& gridSize, const Rect& rect) {
    // A row of n tiles has n + 1 points. The product is tested in float before any conversion to
    // int, so huge counts are refused without overflowing. Indices are narrowed to 16 bits below,
    // so the limit must not exceed 65536.
    if (!wholePositive(gridSize.width) || !wholePositive(gridSize.height) ||
        (gridSize.width + 1) * (gridSize.height + 1) > static_cast<float>(Renderer::kMaxVerticesPerDraw)) {
        ENGINE_LOG_WARN("grid", "a grid of %g x %g tiles is not possible",
                        static_cast<double>(gridSize.width), static_cast<double>(gridSize.height));
        return false;
    }
    // Written as a negated "greater than" so that NaN is refused too.
    if (!(rect.size.width > 0.0f) || !(rect.size.height > 0.0f)) {
        ENGINE_LOG_WARN("grid", "a grid needs a rectangle with an area (got %g x %g)",
                        static_cast<double>(rect.size.width), static_cast<double>(rect.size.height));
        return false;
    }
    gridSize_ = gridSize;
    rect_ = rect;
    columns_ = static_cast<int>(gridSize.width);
    rows_ = static_cast<int>(gridSize.height);
    // For 4x3 tiles this makes 5x4 = 20 points, and the tiles below take 12 * 6 = 72 indices.
    original_.resize(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)));
    for (int j = 0; j <= rows_; ++j) {
        for (int i = 0; i <= columns_; ++i) {
            original_[indexOf(i, j)] = GridVertex(rect.origin.x + rect.size.width * i / columns_,
                                                  rect.origin.y + rect.size.height * j / rows_, 0.0f);
        }
    }
    vertices_ = original_;
    indices_.clear();
    indices_.reserve(static_cast<std::size_t>(columns_ * rows_ * 6));
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < columns_; ++i) {
            auto a = static_cast<uint16_t>(indexOf(i, j)), b = static_cast<uint16_t>(indexOf(i + 1, j));
            auto c = static_cast<uint16_t>(indexOf(i, j + 1)),
                 d = static_cast<uint16_t>(indexOf(i + 1, j + 1));
            // Two triangles share the diagonal from b to c, and both wind anticlockwise while the
            // tile is flat.
            const uint16_t tile[6] = {a, b, c, b, d, c};
            indices_.insert(indices_.end(), tile, tile + 6);
        }
    }
    return true;
}

// Indices count points, not tiles, so columns_ and rows_ themselves are valid. Outside that range
// the getters return a default vertex and setVertex does nothing.
GridVertex Grid3D::getVertex(int i, int j) const {
    if (i < 0 || j < 0 || i > columns_ || j > rows_) return GridVertex();
    return vertices_[indexOf(i, j)];
}

GridVertex Grid3D::getOriginalVertex(int i, int j) const {
    if (i < 0 || j < 0 || i > columns_ || j > rows_) return GridVertex();
    return original_[indexOf(i, j)];
}

void Grid3D::setVertex(int i, int j, const GridVertex& vertex) {
    if (i < 0 || j < 0 || i > columns_ || j > rows_) return;
    vertices_[indexOf(i, j)] = vertex;
}

void Grid3D::resetVertices() {
    vertices_ = original_;
}

// GridAction::stop uses this to decide whether the grid can be switched off.
bool Grid3D::isFlat() const {
    return vertices_ == original_;
}

Texture2D* Grid3D::getTexture() const {
    return frameBuffer_ ? frameBuffer_->getTexture() : nullptr;
}

// ---- drawing ----

bool Grid3D::beforeDraw(Renderer* renderer) {
    // On screen, capture at the view's pixel density; inside a render target points are its pixels.
    float scale = 1.0f;
    if (renderer->getRenderTargetDepth() == 0 && renderer->getGLView()) {
        scale = std::max(renderer->getGLView()->getScaleX(), renderer->getGLView()->getScaleY());
        if (!(scale > 0.0f)) scale = 1.0f;
    }
    // The small subtraction absorbs rounding noise: 100 points at scale 1.1 may come out a hair
    // above 110 and must not become 111 pixels. Real fractions still round up, 100.3 to 101, and a
    // tiny rectangle gets at least one pixel.
    auto side = [scale](float points) {
        return std::clamp(static_cast<int>(std::ceil(points * scale - 1e-3f)), 1, kMaxCaptureSide);
    };
    int width = side(rect_.size.width), height = side(rect_.size.height);
    // The framebuffer is kept between frames and replaced only when the pixel size changes.
    if (!frameBuffer_ || frameBuffer_->getWidth() != width || frameBuffer_->getHeight() != height) {
        frameBuffer_ = FrameBuffer::create(width, height, true);
        if (!frameBuffer_) {
            // Drawing retries the capture on every visit, so the warning is given once per grid
            // instead of once per frame.
            if (!captureFailureLogged_) {
                ENGINE_LOG_WARN("grid", "cannot make the %dx%d picture of a grid; drawing without it", width,
                                height);
                captureFailureLogged_ = true;
            }
            return false;
        }
    }
    captureScale_ = scale;
    const float x = rect_.origin.x, y = rect_.origin.y;
    // The projection spans width / scale points rather than the rectangle's own width, so one
    // pixel stays exactly 1 / scale points after rounding up. At scale 1, a width of 100.3 gives
    // 101 pixels covering 101 points; draw scales its texture coordinates to match.
    renderer->pushRenderTarget(
        frameBuffer_->getFBO(), width, height,
        Mat4::orthographic(x, x + width / scale, y, y + height / scale, -1024.0f, 1024.0f));
    // Cleared to transparent, so places the content does not cover stay see-through in the mesh.
    renderer->clear(Color4F(0, 0, 0, 0));
    return true;
}

void Grid3D::afterDraw(Renderer* renderer) {
    renderer->popRenderTarget();
}

// Estimates the surface normal as the cross product of the left-to-right and bottom-to-top
// differences between neighbours. At the border the point itself stands in for the missing
// neighbour.
float Grid3D::shadeAt(int i, int j) const {
    const GridVertex& l = vertices_[indexOf(std::max(i - 1, 0), j)];
    const GridVertex& r = vertices_[indexOf(std::min(i + 1, columns_), j)];
    const GridVertex& b = vertices_[indexOf(i, std::max(j - 1, 0))];
    const GridVertex& t = vertices_[indexOf(i, std::min(j + 1, rows_))];
    float ax = r.x - l.x, ay = r.y - l.y, az = r.z - l.z;
    float bx = t.x - b.x, by = t.y - b.y, bz = t.z - b.z;
    float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Neighbours that coincide or lie on one line give no normal; the point is then left unshaded,
    // which also avoids a division by zero.
    if (!(length > 0.0f)) return 1.0f;
    // The cosine of the tilt: 1 lying flat, 0 edge-on, -1 fully turned over, which gives shades of
    // 1, 0.6 and 0.85.
    float facing = nz / length;
    // Light from the viewer: tilted tiles darken; the back of the page is a little darker still.
    float shade = 0.6f + 0.4f * std::fabs(facing);
    return facing < 0.0f ? shade * 0.85f : shade;
}

Mat4 Grid3D::perspectiveOf(const Mat4& projection) {
    Mat4 inverse = projection.inverted();
    Vec2 centre = inverse.transformPoint(Vec2(0, 0));
    // Projecting clip-space points back through the inverse gives the middle and height of the
    // visible area, whatever flat projection is in use.
    float height = inverse.transformPoint(Vec2(0, 1)).distance(inverse.transformPoint(Vec2(0, -1)));
    // A projection that yields no usable height or centre is returned as it was, so the mesh is
    // drawn without perspective.
    if (!(height > 0.0f) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return projection;
    float eye = height * kEyeDistancePerHeight;
    // A point at height z is seen from the eye above the centre: it moves away from the centre by
    // 1 / (1 - z / eye), and z = 0 stays where the flat projection puts it.
    Mat4 view;
    // The matrix is column-major, so these terms multiply z: w becomes 1 - z / eye, and x and y
    // shift to keep the centre fixed. With eye = 800 and z = 400, w is 0.5 and a point 100 from
    // the centre appears at 200.
    view.m[8] = -centre.x / eye;
    view.m[9] = -centre.y / eye;
    view.m[11] = -1.0f / eye;
    return projection * view;
}

void Grid3D::draw(Renderer* renderer, const Mat4& nodeToWorld, float globalZ, uint8_t opacity) {
    Texture2D* texture = getTexture();
    if (!texture) return;
    const float* m = nodeToWorld.m;
    // Square root of the area scale of the x-y part, so heights grow with the node: scaling by 2
    // in both directions gives 2, and 2 by 8 gives 4.
    const float zScale = std::sqrt(std::fabs(m[0] * m[5] - m[1] * m[4]));
    // Texture coordinate per point: at scale 2 a 200-point width has 400 pixels, so u is 0.005 and
    // the far edge lands on 1. No flip is needed, as the capture also runs bottom up.
    const float u = captureScale_ / static_cast<float>(frameBuffer_->getWidth());
    const float v = captureScale_ / static_cast<float>(frameBuffer_->getHeight());
    const float alpha = opacity / 255.0f;

    mesh_.resize(vertices_.size());
    for (int j = 0; j <= rows_; ++j) {
        for (int i = 0; i <= columns_; ++i) {
            // p says where the point is now, o which part of the picture it carries; taking both
            // from p would leave the picture undistorted.
            const GridVertex& p = vertices_[indexOf(i, j)];
            const GridVertex& o = original_[indexOf(i, j)];
            Vertex& out = mesh_[indexOf(i, j)];
            out.x = m[0] * p.x + m[4] * p.y + m[12];
            out.y = m[1] * p.x + m[5] * p.y + m[13];
            out.z = m[2] * p.x + m[6] * p.y + m[14] + p.z * zScale;
            // Premultiplied: the shade darkens the colour, the opacity all four channels.
            auto level = static_cast<uint8_t>(std::lround(255.0f * shadeAt(i, j) * alpha));
            out.color = Color4B(level, level, level, static_cast<uint8_t>(std::lround(255.0f * alpha)));
            out.u = (o.x - rect_.origin.x) * u;
            out.v = (o.y - rect_.origin.y) * v;
        }
    }

    // Depth test keeps the rolled part of a page above the part it covers, whatever the triangle order.
    auto depthWasOn = std::make_shared<bool>(false);
    // The depth state is read when the command runs, not while it is queued, and the shared flag
    // carries it to the last command. All three commands use the same globalZ and depend on
    // running in the order they are added.
    renderer->addCommand(CustomCommand(globalZ, [renderer, depthWasOn] {
        *depthWasOn = renderer->isDepthTestEnabled();
        renderer->setDepthTest(true);
    }));
    const bool pushed = perspective_;
    // Popped again before returning, so whatever is drawn next sees the caller's projection.
    if (pushed) renderer->pushProjection(perspectiveOf(renderer->getProjection()));
    renderer->addCommand(TrianglesCommand(globalZ, texture->getName(), nullptr,
                                          BlendFunc::ALPHA_PREMULTIPLIED, mesh_.data(), mesh_.size(),
                                          indices_.data(), indices_.size()));
    if (pushed) renderer->popProjection();
    renderer->addCommand(
        CustomCommand(globalZ, [renderer, depthWasOn] { renderer->setDepthTest(*depthWasOn); }));
}

} // namespace engine
