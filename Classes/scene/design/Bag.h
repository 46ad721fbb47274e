#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Image;
class Sprite;
class Touch;
} // namespace engine
class ScribblePatternNode;

/// The paintable bag of the bag-design table, for shape n (1 to 6): the base picture "bag2/<n>/2.png", a
/// canvas of its size limited to one colour region of the region map "bag2/<n>/3.png", and the overlay
/// "bag2/<n>/1.png" with outlines and shading, stacked at the bag's origin.
///
/// While painting is on, a touch that lands on a coloured pixel of the region map picks that region: the
/// stroke paints only there (within a tolerance of 110 of 255), and a small particle follows the finger
/// until the touch ends. Touches elsewhere are not claimed. What is painted (a flat colour or a picture)
/// the scene gives the canvas. The bag's content size is its base picture's.
class Bag : public engine::Node {
public:
    static constexpr int kParticleTag = 400;
    static constexpr int kTolerance = 110;
    static constexpr const char* kBrush = "pen/del_empty_brush.png";

    /// The bag of shape `tag` - 300 (tags 301 to 306), autoreleased. Missing pictures are logged by the
    /// loaders and leave empty layers.
    static Bag* create(int tag);
    ~Bag() override;

    using engine::Node::init;
    bool init(int tag);

    virtual int getCategoryId() const { return categoryId_; }
    virtual void setCategoryId(int id) { categoryId_ = id; }

    /// Switches the bag's touches on or off; off, no touch reaches it.
    void setEnableScribble(bool enable);
    bool isScribbleEnabled() const;

    /// The rectangle (current shape) within which the scene lets decorations be dropped: its size and its
    /// downward offset from the bag's centre.
    engine::Size getBagContenSize() const;
    engine::Vec2 getBagRectOffset() const;

    /// Starts the finger particle `file` at the world point, unless one is already running.
    void playPSQ(const std::string& file, const engine::Vec2& worldPoint);

    bool _touchBegin(engine::Touch* touch, engine::Event* event);
    void _touchMove(engine::Touch* touch, engine::Event* event);
    void _touchEnd(engine::Touch* touch, engine::Event* event);

    /// Whether the world point lies on the base picture (its edges included).
    bool isPointInBag(const engine::Vec2& worldPoint) const;
    /// The pictures of shape `n`, a fresh region map and a clear canvas; the shape number stays.
    void changeMask(int n);

    /// Runs at the end of every touch that reached the bag; empty until the owner sets it.
    std::function<void()> endTouchCallback;

    ScribblePatternNode* getCanvas() const { return canvas_; }
    engine::Sprite* getBasePicture() const { return base_; }
    engine::Sprite* getOverlayPicture() const { return overlay_; }
    int getShapeNumber() const { return shape_; }
    bool isPainting() const { return painting_; }
    const engine::Color4B& getTouchedColor() const { return touchedColor_; }

protected:
    Bag() = default;

private:
    /// The per-shape table entry of the current shape; shape numbers outside 1 to 6 break an invariant.
    std::size_t shapeSlot() const;

    int categoryId_ = 0;
    ScribblePatternNode* canvas_ = nullptr;  // a child
    int shape_ = 1;
    engine::Sprite* base_ = nullptr;     // a child
    engine::Sprite* overlay_ = nullptr;  // a child
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    engine::RefPtr<engine::Image> regionMap_;
    bool painting_ = false;
    engine::Color4B touchedColor_;
};
