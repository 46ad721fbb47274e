#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "framework/BorderType.h"

namespace engine {
class Node;
}

/// Fits the design area into the device frame at one uniform scale and converts design positions.
///
/// After `setupVisibleRect` the engine's visible area is the frame divided by the scale: at least the design
/// size and larger along one axis, with the design area centred in it. Positions are given in design points,
/// relative to that centred area (`BORDER_NONE`) or to a screen border. State is set at start-up, and again
/// when a desktop window takes a new size; before that every size and the offset are zero and the scale is 1.
class CMVisibleRect {
public:
    /// Sets the GL view's design resolution to the frame's size over min(frame / design) with the no-border
    /// policy. A frame of zero size (or no view) cannot be fitted: one log line, the design size is kept as
    /// the visible size at scale 1.
    static void setupVisibleRect(float designWidth, float designHeight);

    static engine::Size getDesignSize();
    /// The visible size in design points.
    static engine::Size getRealDesignSize();
    /// 1 / scale.
    static float getRealDesignScale();
    /// Origin of the centred design area inside the visible area.
    static engine::Vec2 getDesignOffset();
    /// The frame in pixels, as read at set-up.
    static engine::Size getFrameSize();
    /// The middle of the design area in design coordinates, without the offset: (320, 480).
    static engine::Vec2 getDesignCenter();
    /// Half the engine's visible size: the real screen centre.
    static engine::Vec2 getCenterOfScene();

    /// Places `node` so that its box (unscaled content size and anchor) stands `x`/`y` from the chosen border;
    /// an axis with none of its bits keeps the value unchanged.
    static void setPosition(engine::Node* node, float x, float y, BorderType borderX = BORDER_NONE,
                            BorderType borderY = BORDER_NONE);
    static void setPosition(engine::Node* node, const engine::Vec2& point, BorderType borderX = BORDER_NONE,
                            BorderType borderY = BORDER_NONE);

    /// Converts a point without a node size: NONE adds the offset, RIGHT/TOP measure from that border.
    static engine::Vec2 getPosition(float x, float y, BorderType borderX = BORDER_NONE,
                                    BorderType borderY = BORDER_NONE);
    static void getPosition(std::vector<engine::Vec2>& points, BorderType borderX = BORDER_NONE,
                            BorderType borderY = BORDER_NONE);

    /// The point plus the offset, moved with the chosen border: LEFT/BOTTOM take the offset off again,
    /// RIGHT/TOP add it once more.
    static engine::Vec2 getPositionAdapted(const engine::Vec2& point, BorderType borderX = BORDER_NONE,
                                           BorderType borderY = BORDER_NONE);
    static void getPositionAdapted(std::vector<engine::Vec2>& points, BorderType borderX = BORDER_NONE,
                                   BorderType borderY = BORDER_NONE);
    static void setPositionAdapted(engine::Node* node, float x, float y, BorderType borderX = BORDER_NONE,
                                   BorderType borderY = BORDER_NONE);
    static void setPositionAdapted(engine::Node* node, const engine::Vec2& point, BorderType borderX = BORDER_NONE,
                                   BorderType borderY = BORDER_NONE);
    /// The rectangle with its origin adapted and its size unchanged.
    static engine::Rect getRectAdapted(float x, float y, float width, float height,
                                       BorderType borderX = BORDER_NONE, BorderType borderY = BORDER_NONE);
    static engine::Rect getRectAdapted(const engine::Rect& rect, BorderType borderX = BORDER_NONE,
                                       BorderType borderY = BORDER_NONE);
    static void getRectAdapted(std::vector<engine::Rect>& rects, BorderType borderX = BORDER_NONE,
                               BorderType borderY = BORDER_NONE);

    /// The adapted conversion with four flags; top wins over bottom and left over right.
    static engine::Vec2 getRealPositionForDesignPosition(const engine::Vec2& point, bool top = false,
                                                         bool bottom = false, bool left = false, bool right = false);
    /// Converts `points` in place and returns a copy of the result.
    static std::vector<engine::Vec2> getRealPositionForDesignPosition(std::vector<engine::Vec2>& points,
                                                                      bool top = false, bool bottom = false,
                                                                      bool left = false, bool right = false);
    static void setPositionST(engine::Node* node, float x, float y, bool top = false, bool bottom = false,
                              bool left = false, bool right = false);
    static void setPositionST(engine::Node* node, const engine::Vec2& point, bool top = false, bool bottom = false,
                              bool left = false, bool right = false);
    static engine::Vec2 getRealPoint(float x, float y, bool top = false, bool bottom = false, bool left = false,
                                     bool right = false);
    static engine::Rect getRealRect(const engine::Rect& rect, bool top = false, bool bottom = false,
                                    bool left = false, bool right = false);
    static engine::Rect getRealRect(float x, float y, float width, float height, bool top = false,
                                    bool bottom = false, bool left = false, bool right = false);
    static std::vector<engine::Rect> getRealRects(const std::vector<engine::Rect>& rects, bool top = false,
                                                  bool bottom = false, bool left = false, bool right = false);

    /// The positions that keep `node`'s box inside the visible area: the origin holds the lowest, the size
    /// fields the highest.
    static engine::Rect getMoveRect(engine::Node* node);

    CMVisibleRect() = delete;

private:
    static engine::Size designSize_;
    static engine::Size realDesignSize_;
    static float realDesignScale_;
    static engine::Vec2 designOffset_;
    static engine::Size frameSize_;
};
