#include "engine/grid/PageTurn3D.h"

#include <algorithm>
#include <cmath>

#include "engine/grid/Grid3D.h"
#include "engine/grid/ReverseTime.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// The fold line leans this far from the vertical, so the bottom-right corner lifts first.
constexpr float kLean = 15.0f * kPi / 180.0f;
// Radius of the roll, as a share of the page's larger side.
constexpr float kRadiusShare = 0.12f;

} // namespace

PageTurn3D* PageTurn3D::create(float duration, const Size& gridSize) {
    auto* action = new PageTurn3D();
    if (!action->initWithDuration(duration, gridSize)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

// The page is rolled onto a cylinder lying on it along the fold line. Measured across the fold (along n,
// pointing right and down), a point s behind the line wraps onto the cylinder at the angle s / R, rising to
// 2R; past half a turn it lies flat again at 2R, face down, heading back. The fold line sweeps from the
// bottom-right corner (nothing rolled) to beyond the top-left one by more than R (everything rolled and off
// the page's place).
void PageTurn3D::update(float time) {
    if (!grid_) return;
    const int columns = static_cast<int>(gridSize_.width), rows = static_cast<int>(gridSize_.height);
    const Vec2 n(std::cos(kLean), -std::sin(kLean));
    auto across = [&n](const GridVertex& v) { return v.x * n.x + v.y * n.y; };

    const GridVertex corners[4] = {getOriginalVertex(0, 0), getOriginalVertex(columns, 0),
                                   getOriginalVertex(0, rows), getOriginalVertex(columns, rows)};
    float first = across(corners[0]), last = first;
    for (const GridVertex& c : corners) {
        first = std::max(first, across(c));
        last = std::min(last, across(c));
    }
    const Rect& rect = grid_->getGridRect();
    const float radius = kRadiusShare * std::max(rect.size.width, rect.size.height);
    const float end = last - radius * 1.05f;
    const float fold = first + (end - first) * std::clamp(time, 0.0f, 1.0f);
    const float halfTurn = kPi * radius;

    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            const GridVertex o = getOriginalVertex(i, j);
            const float d = across(o);
            const float s = d - fold;
            if (s <= 0.0f) {
                setVertex(i, j, o);
                continue;
            }
            float along, z;
            if (s < halfTurn) {
                const float angle = s / radius;
                along = fold + radius * std::sin(angle);
                z = radius * (1.0f - std::cos(angle));
            } else {
                along = fold - (s - halfTurn);
                z = 2.0f * radius;
            }
            const float shift = along - d;
            setVertex(i, j, GridVertex(o.x + n.x * shift, o.y + n.y * shift, z));
        }
    }
}

PageTurn3D* PageTurn3D::clone() const {
    return create(duration_, gridSize_);
}

ActionInterval* PageTurn3D::reverse() const {
    PageTurn3D* copy = clone();
    return copy ? ReverseTime::create(copy) : nullptr;
}

} // namespace engine
