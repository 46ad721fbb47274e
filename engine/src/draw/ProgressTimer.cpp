/*
 * Shows part of a sprite according to a percentage, either as a pie swept around a midpoint or as
 * a bar. The shape is computed in unit coordinates over the sprite, from (0,0) at bottom left to
 * (1,1) at top right, and vertexAt then maps each point to the sprite's position and texture
 * coordinates. Setters rebuild the shape, and drawing rebuilds it once more before transforming a
 * copy and queueing the triangles. The sprite supplies texture, quad and blending, while colour
 * and opacity are handed on to it by this node.
 */
#include "engine/draw/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "DrawSupport.h"
#include "engine/draw/Sprite.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrianglesCommand.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

Vec2 clamp01(const Vec2& v) { return Vec2(std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)); }

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    // Refused here, though setSprite accepts null later and then clears the size and the shape.
    if (!sprite) return nullptr;
    auto* timer = new ProgressTimer();
    return detail::autoreleasedOrNull(timer, timer->initWithSprite(sprite));
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    anchorPoint_ = Vec2(0.5f, 0.5f);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_.get()) return;
    sprite_ = sprite;
    if (sprite_) {
        setContentSize(sprite_->getContentSize());
        // The new sprite has missed earlier colour changes, so it is given the present values at
        // once.
        sprite_->updateDisplayedColor(displayedColor_);
        sprite_->updateDisplayedOpacity(displayedOpacity_);
    } else {
        setContentSize(Size());
    }
    rebuild();
}

void ProgressTimer::setType(Type type) {
    if (type == type_) return;
    type_ = type;
    rebuild();
}

void ProgressTimer::setPercentage(float percentage) {
    // Clamped before the comparison, so repeated values beyond 100 cause no rebuild once 100 is
    // reached.
    percentage = std::clamp(percentage, 0.0f, 100.0f);
    if (percentage == percentage_) return;
    percentage_ = percentage;
    rebuild();
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // Kept inside the sprite; the radial code relies on this, as its rays must start within the
    // unit square.
    midpoint_ = clamp01(midpoint);
    rebuild();
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = clamp01(rate);
    rebuild();
}

void ProgressTimer::setReverseDirection(bool reverse) {
    if (reverse == reverse_) return;
    reverse_ = reverse;
    rebuild();
}

// ---- colour goes to the sprite, which is not a child ----

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->updateDisplayedColor(displayedColor_);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->updateDisplayedOpacity(displayedOpacity_);
}

void ProgressTimer::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    if (sprite_) sprite_->updateDisplayedColor(displayedColor_);
}

void ProgressTimer::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    if (sprite_) sprite_->updateDisplayedOpacity(displayedOpacity_);
}

// ---- geometry ----

Vertex ProgressTimer::vertexAt(const Vec2& alpha) const {
    // Bilinear over the sprite's corners, so rotated and flipped frames map as the sprite shows them.
    const Quad& q = sprite_->getQuad();
    float x = alpha.x, y = alpha.y;
    // The four weights add up to 1. The point (1, 0) takes the bottom right corner alone, and
    // (0.5, 0) lies halfway between the two bottom corners.
    float wbl = (1 - x) * (1 - y), wbr = x * (1 - y), wtl = (1 - x) * y, wtr = x * y;
    Vertex v;
    v.x = q.bl.x * wbl + q.br.x * wbr + q.tl.x * wtl + q.tr.x * wtr;
    v.y = q.bl.y * wbl + q.br.y * wbr + q.tl.y * wtl + q.tr.y * wtr;
    v.u = q.bl.u * wbl + q.br.u * wbr + q.tl.u * wtl + q.tr.u * wtr;
    v.v = q.bl.v * wbl + q.br.v * wbr + q.tl.v * wtl + q.tr.v * wtr;
    // One corner's colour serves for the whole shape.
    v.color = q.bl.color;
    return v;
}

void ProgressTimer::rebuild() {
    vertices_.clear();
    indices_.clear();
    // Both lists stay empty at 0 percent or without a sprite, and draw stops on empty indices.
    if (!sprite_ || percentage_ <= 0.0f) return;
    if (type_ == Type::RADIAL) {
        rebuildRadial();
    } else {
        rebuildBar();
    }
}

void ProgressTimer::rebuildRadial() {
    // 25 percent is a quarter turn.
    const float sweep = kTwoPi * percentage_ / 100.0f;
    const Vec2 m = midpoint_;
    // Mirroring x turns the clockwise sweep into an anticlockwise one, both for the rays and for
    // the corner angles below.
    const float side = reverse_ ? -1.0f : 1.0f;
    // Angles run from twelve o'clock in the sweep direction.
    auto direction = [&](float angle) { return Vec2(side * std::sin(angle), std::cos(angle)); };
    // Follows a ray from the midpoint to the first edge of the unit square, which is the smallest
    // t. From the centre at a quarter turn the direction is (1, 0), t is 0.5 and the hit is (1,
    // 0.5). Components near zero are skipped, as their division would blow up, and the clamp
    // removes rounding error.
    auto boundaryHit = [&](float angle) {
        Vec2 d = direction(angle);
        float t = std::numeric_limits<float>::max();
        const float eps = 1e-6f;
        if (d.x > eps) t = std::min(t, (1.0f - m.x) / d.x);
        if (d.x < -eps) t = std::min(t, -m.x / d.x);
        if (d.y > eps) t = std::min(t, (1.0f - m.y) / d.y);
        if (d.y < -eps) t = std::min(t, -m.y / d.y);
        return clamp01(m + d * t);
    };

    struct Corner {
        float angle;
        Vec2 point;
    };
    std::vector<Corner> corners;
    for (const Vec2& c : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        Vec2 d = c - m;
        // A corner that coincides with the midpoint has no angle, and the fan starts there anyway.
        if (d.lengthSquared() < 1e-12f) continue;
        // With x as the first argument, atan2 measures from twelve o'clock. Negative angles gain a
        // full turn: from the centre, the bottom left corner goes from -135 to 225 degrees.
        float angle = std::atan2(side * d.x, d.y);
        if (angle < 0.0f) angle += kTwoPi;
        corners.push_back({angle, c});
    }
    // The fan needs its outer points in sweep order, or its triangles would overlap.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.angle < b.angle; });

    std::vector<Vec2> fan;
    fan.push_back(m);
    fan.push_back(boundaryHit(0.0f));
    for (const Corner& c : corners) {
        // Corners inside the sweep keep the outline on the sprite's edge instead of cutting
        // across. At 25 percent from the centre only (1, 1) at 45 degrees qualifies, giving (0.5,
        // 1), (1, 1), (1, 0.5) and two triangles. A corner at angle 0 is left out because the
        // first hit already lies on it.
        if (c.angle > 0.0f && c.angle < sweep) fan.push_back(c.point);
    }
    fan.push_back(boundaryHit(sweep));

    for (const Vec2& alpha : fan) vertices_.push_back(vertexAt(alpha));
    // Each triangle joins point 0, the midpoint, with two neighbouring outer points. There are at
    // most seven points, so 16-bit indices suffice.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        indices_.push_back(0);
        indices_.push_back(static_cast<uint16_t>(i));
        indices_.push_back(static_cast<uint16_t>(i + 1));
    }
}

void ProgressTimer::rebuildBar() {
    const float p = percentage_ / 100.0f;
    Vec2 m = midpoint_;
    // Mirroring the midpoint makes the bar grow from the opposite side.
    if (reverse_) m = Vec2(1.0f - m.x, 1.0f - m.y);
    // A rate of 1 makes an axis follow the percentage, and 0 keeps it at full length. At 40
    // percent, a rate of (1, 0) gives halves of 0.2 and 0.5.
    Vec2 half((1.0f - barChangeRate_.x + p * barChangeRate_.x) * 0.5f,
              (1.0f - barChangeRate_.y + p * barChangeRate_.y) * 0.5f);
    // With a midpoint at x = 0 and a half of 0.2, the bar spans -0.2 to 0.2 and is then shifted to
    // 0 to 0.4, so it grows from the left edge. A midpoint of 0.5 lets it grow both ways.
    Vec2 lo = m - half, hi = m + half;
    // A bar that would leave the sprite slides back in, keeping its length.
    if (lo.x < 0.0f) { hi.x -= lo.x; lo.x = 0.0f; }
    if (hi.x > 1.0f) { lo.x -= hi.x - 1.0f; hi.x = 1.0f; }
    if (lo.y < 0.0f) { hi.y -= lo.y; lo.y = 0.0f; }
    if (hi.y > 1.0f) { lo.y -= hi.y - 1.0f; hi.y = 1.0f; }
    // No bar is longer than 1, so after the shifts only rounding error can be left to clamp.
    lo = clamp01(lo);
    hi = clamp01(hi);
    // The corners go round anticlockwise from the lower left, the order that the two triangles
    // below expect.
    for (const Vec2& alpha : {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)}) vertices_.push_back(vertexAt(alpha));
    indices_ = {0, 1, 2, 0, 2, 3};
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!sprite_ || !sprite_->getTexture()) return;
    // The sprite's frame or colour may have changed since the last frame; the shape is a handful of points.
    rebuild();
    if (indices_.empty()) return;
    if (!programState_) programState_ = GLProgramState::getOrCreateWithGLProgramName(kShader_PositionTextureColor);
    if (!programState_) return;
    // The copy takes the world transform, while vertices_ stays in local coordinates.
    scratch_ = vertices_;
    for (Vertex& v : scratch_) detail::toWorld(transform, v);
    // Using the sprite's own blending makes the visible part mix with the background as the sprite
    // itself would.
    renderer->addCommand(TrianglesCommand(globalZOrder_, sprite_->getTexture()->getName(), programState_.get(),
                                          sprite_->getBlendFunc(), scratch_.data(), scratch_.size(),
                                          indices_.data(), indices_.size()));
}

} // namespace engine
