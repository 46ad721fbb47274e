#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

namespace engine::ui {

class LayoutParameter;

/// Where a widget's pictures come from: files (search-path names or absolute paths) or frames of the
/// SpriteFrameCache by name.
enum class TextureResType { LOCAL, PLIST };

/// The base of the widget kit: a node with touch handling, enabled and bright states, layout parameters
/// and the size and position model of the layout pass.
///
/// Touches: with touch enabled, the widget holds a one-by-one listener at its scene-graph priority that
/// claims a touch beginning on the widget (see `hitTest`) and swallows it unless told otherwise. The touch
/// callback then gets BEGAN, MOVED for each move, and ENDED when the touch is released inside the widget or
/// CANCELED when it is released outside or cancelled; the click callback follows ENDED. Every phase is also
/// offered to the nearest widget ancestors (`interceptTouchEvent`): a scrolling container that sees the touch
/// travel more than kScrollThreshold points takes it over, and the widget then gets CANCELED at once and
/// nothing more for that touch. A disabled widget, or one with a disabled or hidden ancestor, takes no touch.
///
/// Parts: a widget draws its pictures and labels through part nodes it owns (not children, so lookups,
/// layout passes and removeAllChildren never meet them), drawn in the widget's own draw step: above children
/// of negative z, below the others. Opacity and colour cascade into parts and, by default, into children.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
    enum class PositionType { ABSOLUTE, PERCENT };
    enum class SizeType { ABSOLUTE, PERCENT };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    /// How far (points) a touch may travel before a scrolling ancestor takes it from a child.
    static constexpr float kScrollThreshold = 10.0f;

    static Widget* create();
    bool init() override;

    // ---- states ----
    /// A disabled widget takes no touches and shows its disabled look (enabling shows the normal one).
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// False shows the disabled look without changing whether touches are taken.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    /// NORMAL or HIGHLIGHT picks the look of a bright widget; NONE leaves it.
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return brightStyle_; }
    /// True while a touch holds the widget and lies inside it.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    // ---- touches ----
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Whether a claimed touch is kept from listeners behind this widget (default true).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    /// Whether touch phases are offered to the widget ancestors (default true).
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
    /// Replaces the touch callback (an empty one removes it).
    void addTouchEventListener(const TouchCallback& callback) { touchCallback_ = callback; }
    /// Replaces the callback run after each ENDED.
    void addClickEventListener(const ClickCallback& callback) { clickCallback_ = callback; }
    /// Where the current (or last) touch began, moved and ended, in world points.
    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    /// True when `worldPoint` lies in the widget's box, the widget and every ancestor are visible, and every
    /// clipping ancestor (a clipping Layout, a ClippingNode's stencil box) contains the point.
    bool hitTest(const Vec2& worldPoint) const;
    /// The widget's own box test, without visibility or clipping; derived widgets may shape it.
    virtual bool containsWorldPoint(const Vec2& worldPoint) const;
    bool isAncestorsVisible() const;
    bool isAncestorsEnabled() const;
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    /// Ends the touch this widget holds as CANCELED because an ancestor took it over for scrolling; the rest
    /// of that touch still reaches the ancestors but no longer this widget's callbacks.
    void cancelTouchForScroll();
    bool isTouchTakenByAncestor() const { return touchTakenByAncestor_; }
    /// A phase of a touch held by `sender`, a descendant. The base passes it on to the next widget ancestor;
    /// scrolling containers take drags here.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    // ---- the listener's handlers ----
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // ---- size and position ----
    /// With content adapt ignored (ignoreContentAdaptWithSize(true)) the size stays the natural size of
    /// the widget's picture or text and `size` is only remembered; otherwise `size` is used.
    void setContentSize(const Size& size) override;
    /// True makes the content size follow the natural size; false uses the size last set.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    /// The size the widget's picture or text wants (the content size for widgets without one).
    virtual Size getNaturalSize() const { return customSize_; }
    const Size& getCustomSize() const { return customSize_; }

    /// PERCENT makes the layout pass size the widget as `setSizePercent` of its parent (a layout component
    /// underneath; see LayoutComponent).
    void setSizeType(SizeType type);
    SizeType getSizeType() const;
    void setSizePercent(const Vec2& percent);
    Vec2 getSizePercent() const;
    /// PERCENT makes the layout pass place the anchor point at `setPositionPercent` of the parent's size.
    void setPositionType(PositionType type);
    PositionType getPositionType() const;
    void setPositionPercent(const Vec2& percent);
    Vec2 getPositionPercent() const;
    /// Applies the widget's layout component against `parentSize` (its parent's size when not given).
    void updateSizeAndPosition(const Size& parentSize);
    void updateSizeAndPosition();

    /// The parameter read by a VERTICAL, HORIZONTAL or RELATIVE parent Layout; the widget keeps a reference.
    void setLayoutParameter(LayoutParameter* parameter);
    /// The widget's parameter, or null when none was set.
    LayoutParameter* getLayoutParameter() const { return layoutParameter_.get(); }

    /// The nearest ancestor that is a widget, or null.
    Widget* getWidgetParent() const;
    Vec2 getWorldPosition() const { return convertToWorldSpaceAR(Vec2::ZERO); }

    // ---- Node ----
    void onEnter() override;
    void onExit() override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void setGlobalZOrder(float z) override;

protected:
    Widget();
    ~Widget() override;

    /// Looks for the current state; the base shows nothing.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    /// Picks the look for the bright and highlighted states.
    void refreshLook();
    /// Called after the content size changed: the base fits the parts (`adaptParts`) and lets children with
    /// a layout component follow the new size.
    virtual void onSizeChanged();
    /// Fits the parts to the content size.
    virtual void adaptParts() {}
    /// Re-reads the natural size when content adapt is ignored; for widgets whose picture or text changed.
    void updateContentSizeFromNatural();

    // The callbacks for each phase; ENDED also runs the click callback.
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    /// Offers a phase to the widget ancestors, when propagation is on.
    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    /// Makes `part` drawn as part of this widget, before the part at `index` (default: after all); the
    /// widget keeps it.
    void addPart(Node* part, std::size_t index = static_cast<std::size_t>(-1));
    void removePart(Node* part);

    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    BrightStyle brightStyle_ = BrightStyle::NONE;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool touchHeld_ = false;
    bool touchTakenByAncestor_ = false;
    RefPtr<EventListenerTouchOneByOne> touchListener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    Vec2 touchBeganPosition_, touchMovePosition_, touchEndPosition_;

    bool ignoreSize_ = false;
    Size customSize_;
    RefPtr<LayoutParameter> layoutParameter_;
    Vector<Node*> parts_;

private:
    void registerTouchListener();
};

} // namespace engine::ui
