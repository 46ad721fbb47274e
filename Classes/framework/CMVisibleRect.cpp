/*
 * Computes how a fixed design area sits inside a device frame of another shape, and turns design
 * positions into positions in the visible area. setupVisibleRect has to run first, since it fills
 * the shared static sizes and the offset that the conversions read. Two families follow:
 * setPosition and getPosition measure from the chosen border inward, while the adapted and
 * real-position methods take ordinary design coordinates and shift them by the offset. The
 * overloads for lists and rectangles pass each point through the single-point conversions.
 */
#include "framework/CMVisibleRect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GLView.h"
#include "engine/render/ResolutionPolicy.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

engine::Size CMVisibleRect::designSize_;
engine::Size CMVisibleRect::realDesignSize_;
float CMVisibleRect::realDesignScale_ = 1.0f;
engine::Vec2 CMVisibleRect::designOffset_;
engine::Size CMVisibleRect::frameSize_;

namespace {

constexpr int kLogWarn = 5;
constexpr const char* kTag = "CMVisibleRect";

// The enumerators are separate bits, so a combined value such as BORDER_LEFT | BORDER_TOP (2 + 8 =
// 10) answers true for both.
bool has(BorderType border, BorderType bit) { return (static_cast<int>(border) & static_cast<int>(bit)) != 0; }

// Asked from the director on each call, not taken from the stored sizes, so the border conversions
// follow the engine's current view.
Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

} // namespace

void CMVisibleRect::setupVisibleRect(float designWidth, float designHeight) {
    designSize_ = Size(designWidth, designHeight);
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    frameSize_ = view ? view->getFrameSize() : Size();

    if (frameSize_.width <= 0.0f || frameSize_.height <= 0.0f || designWidth <= 0.0f || designHeight <= 0.0f) {
        // A headless view may not know its size yet; scaling by zero would make every position infinite.
        engine::androidLog(kLogWarn, kTag, "setupVisibleRect: frame %gx%g cannot be fitted, design size %gx%g kept",
                           frameSize_.width, frameSize_.height, designWidth, designHeight);
        realDesignScale_ = 1.0f;
        realDesignSize_ = designSize_;
        designOffset_ = Vec2();
        if (view && designWidth > 0.0f && designHeight > 0.0f) {
            view->setDesignResolutionSize(designWidth, designHeight, engine::ResolutionPolicy::NO_BORDER);
        }
        return;
    }

    // The smaller ratio is the one at which both design sides fit. With a 640x960 design and a
    // 1280x2400 frame the ratios are 2 and 2.5, so the scale is 2, the real design size 640x1200
    // and the offset (0, 120). The larger ratio would make one real side shorter than the design
    // and its offset negative.
    float scale = std::min(frameSize_.width / designWidth, frameSize_.height / designHeight);
    realDesignScale_ = 1.0f / scale;
    realDesignSize_ = Size(frameSize_.width / scale, frameSize_.height / scale);
    designOffset_ = Vec2((realDesignSize_.width - designWidth) * 0.5f, (realDesignSize_.height - designHeight) * 0.5f);
    // The real design size has the frame's aspect ratio, so the no-border policy crops nothing.
    view->setDesignResolutionSize(realDesignSize_.width, realDesignSize_.height, engine::ResolutionPolicy::NO_BORDER);
}

Size CMVisibleRect::getDesignSize() { return designSize_; }
Size CMVisibleRect::getRealDesignSize() { return realDesignSize_; }
float CMVisibleRect::getRealDesignScale() { return realDesignScale_; }
Vec2 CMVisibleRect::getDesignOffset() { return designOffset_; }
Size CMVisibleRect::getFrameSize() { return frameSize_; }
Vec2 CMVisibleRect::getDesignCenter() { return Vec2(designSize_.width * 0.5f, designSize_.height * 0.5f); }

Vec2 CMVisibleRect::getCenterOfScene() {
    Size visible = visibleSize();
    return Vec2(visible.width * 0.5f, visible.height * 0.5f);
}

// Each axis is settled on its own, and the first matching bit wins: none, then left before right,
// and none, then bottom before top. The node's scale is not taken into account.
void CMVisibleRect::setPosition(engine::Node* node, float x, float y, BorderType borderX, BorderType borderY) {
    if (!node) return;
    Size visible = visibleSize();
    const Size& size = node->getContentSize();
    const Vec2& anchor = node->getAnchorPoint();
    if (has(borderX, BORDER_NONE)) {
        x += designOffset_.x;
    } else if (has(borderX, BORDER_LEFT)) {
        // The position names the anchor point, so the part of the box left of it is added: x 10
        // for a node 100 wide with anchor 0.5 gives 60, and its left edge stands at 10.
        x += size.width * anchor.x;
    } else if (has(borderX, BORDER_RIGHT)) {
        // From the right, the part of the box beyond the anchor counts: in a visible width of 640,
        // x 10 for the same node gives 640 - 10 - 50 = 580, and its right edge stands at 630.
        x = visible.width - x - size.width * (1.0f - anchor.x);
    }
    if (has(borderY, BORDER_NONE)) {
        y += designOffset_.y;
    } else if (has(borderY, BORDER_BOTTOM)) {
        y += size.height * anchor.y;
    } else if (has(borderY, BORDER_TOP)) {
        y = visible.height - y - size.height * (1.0f - anchor.y);
    }
    node->setPosition(x, y);
}

void CMVisibleRect::setPosition(engine::Node* node, const Vec2& point, BorderType borderX, BorderType borderY) {
    setPosition(node, point.x, point.y, borderX, borderY);
}

// Left and bottom need no branch, because the visible area starts at 0 there and the value is
// already the distance. It follows that right and top win when opposite bits are both set.
Vec2 CMVisibleRect::getPosition(float x, float y, BorderType borderX, BorderType borderY) {
    Size visible = visibleSize();
    if (has(borderX, BORDER_NONE)) {
        x += designOffset_.x;
    } else if (has(borderX, BORDER_RIGHT)) {
        x = visible.width - x;
    }
    if (has(borderY, BORDER_NONE)) {
        y += designOffset_.y;
    } else if (has(borderY, BORDER_TOP)) {
        y = visible.height - y;
    }
    return Vec2(x, y);
}

void CMVisibleRect::getPosition(std::vector<Vec2>& points, BorderType borderX, BorderType borderY) {
    for (Vec2& point : points) point = getPosition(point.x, point.y, borderX, borderY);
}

// Keeps a point's design distance to the chosen border. With a 960 high design, a visible height
// of 1200 and an offset of 120, y 900 with BORDER_TOP becomes 900 + 120 + 120 = 1140, which is 60
// below the top in both areas. Unlike setPosition, an axis with no bit set still receives the
// offset, and top is tested before bottom.
Vec2 CMVisibleRect::getPositionAdapted(const Vec2& point, BorderType borderX, BorderType borderY) {
    Vec2 result = point + designOffset_;
    if (!has(borderX, BORDER_NONE)) {
        if (has(borderX, BORDER_LEFT)) {
            result.x -= designOffset_.x;
        } else if (has(borderX, BORDER_RIGHT)) {
            result.x += designOffset_.x;
        }
    }
    if (!has(borderY, BORDER_NONE)) {
        if (has(borderY, BORDER_TOP)) {
            result.y += designOffset_.y;
        } else if (has(borderY, BORDER_BOTTOM)) {
            result.y -= designOffset_.y;
        }
    }
    return result;
}

void CMVisibleRect::getPositionAdapted(std::vector<Vec2>& points, BorderType borderX, BorderType borderY) {
    for (Vec2& point : points) point = getPositionAdapted(point, borderX, borderY);
}

void CMVisibleRect::setPositionAdapted(engine::Node* node, float x, float y, BorderType borderX, BorderType borderY) {
    if (node) node->setPosition(getPositionAdapted(Vec2(x, y), borderX, borderY));
}

void CMVisibleRect::setPositionAdapted(engine::Node* node, const Vec2& point, BorderType borderX,
                                       BorderType borderY) {
    setPositionAdapted(node, point.x, point.y, borderX, borderY);
}

// Only the origin moves; width and height are already in design points, and the uniform scale
// treats both axes alike.
Rect CMVisibleRect::getRectAdapted(float x, float y, float width, float height, BorderType borderX,
                                   BorderType borderY) {
    return Rect(getPositionAdapted(Vec2(x, y), borderX, borderY), Size(width, height));
}

Rect CMVisibleRect::getRectAdapted(const Rect& rect, BorderType borderX, BorderType borderY) {
    return Rect(getPositionAdapted(rect.origin, borderX, borderY), rect.size);
}

void CMVisibleRect::getRectAdapted(std::vector<Rect>& rects, BorderType borderX, BorderType borderY) {
    for (Rect& rect : rects) rect = getRectAdapted(rect, borderX, borderY);
}

// With all flags false the point stays relative to the centred design area, as with BORDER_NONE.
Vec2 CMVisibleRect::getRealPositionForDesignPosition(const Vec2& point, bool top, bool bottom, bool left,
                                                     bool right) {
    Vec2 result = point + designOffset_;
    if (top) {
        result.y += designOffset_.y;
    } else if (bottom) {
        result.y -= designOffset_.y;
    }
    if (left) {
        result.x -= designOffset_.x;
    } else if (right) {
        result.x += designOffset_.x;
    }
    return result;
}

// The caller's list is overwritten, so passing the same list twice would add the offset twice.
std::vector<Vec2> CMVisibleRect::getRealPositionForDesignPosition(std::vector<Vec2>& points, bool top, bool bottom,
                                                                  bool left, bool right) {
    for (Vec2& point : points) point = getRealPositionForDesignPosition(point, top, bottom, left, right);
    return points;
}

void CMVisibleRect::setPositionST(engine::Node* node, float x, float y, bool top, bool bottom, bool left,
                                  bool right) {
    if (node) node->setPosition(getRealPositionForDesignPosition(Vec2(x, y), top, bottom, left, right));
}

void CMVisibleRect::setPositionST(engine::Node* node, const Vec2& point, bool top, bool bottom, bool left,
                                  bool right) {
    setPositionST(node, point.x, point.y, top, bottom, left, right);
}

Vec2 CMVisibleRect::getRealPoint(float x, float y, bool top, bool bottom, bool left, bool right) {
    return getRealPositionForDesignPosition(Vec2(x, y), top, bottom, left, right);
}

Rect CMVisibleRect::getRealRect(const Rect& rect, bool top, bool bottom, bool left, bool right) {
    return Rect(getRealPositionForDesignPosition(rect.origin, top, bottom, left, right), rect.size);
}

Rect CMVisibleRect::getRealRect(float x, float y, float width, float height, bool top, bool bottom, bool left,
                                bool right) {
    return getRealRect(Rect(x, y, width, height), top, bottom, left, right);
}

// Unlike the list overload for points, this leaves its input untouched and returns the converted
// rectangles in the same order.
std::vector<Rect> CMVisibleRect::getRealRects(const std::vector<Rect>& rects, bool top, bool bottom, bool left,
                                              bool right) {
    std::vector<Rect> result;
    result.reserve(rects.size());
    for (const Rect& rect : rects) result.push_back(getRealRect(rect, top, bottom, left, right));
    return result;
}

// The result is a pair of limits, not a box: its width and height hold the highest x and y. For a
// 100x50 node with anchor (0.5, 0.5) in a 640x1200 area it is (50, 25, 590, 1175). A node larger
// than the area gives a highest value below the lowest, so clamping code must allow for that.
Rect CMVisibleRect::getMoveRect(engine::Node* node) {
    if (!node) return Rect();
    Size visible = visibleSize();
    const Size& size = node->getContentSize();
    const Vec2& anchor = node->getAnchorPoint();
    return Rect(size.width * anchor.x, size.height * anchor.y, visible.width - size.width * (1.0f - anchor.x),
                visible.height - size.height * (1.0f - anchor.y));
}
