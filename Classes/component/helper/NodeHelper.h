#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class ActionInterval;
class Armature;
class Bone;
class Event;
class LayerColor;
class RenderTexture;
class Sprite;
class Touch;
} // namespace engine

/// The workshop's and the dress-up scenes' helper: touch events on plain nodes, a screen lock, widget
/// lookup, armature skin swaps, scaled copies and captures of nodes, delayed calls, random numbers, dates
/// at UTC+8 and text splitting. Render thread only.
class NodeHelper {
public:
    /// One phase of a touch that began on a registered node.
    struct _EventParams {
        engine::Ref* ref = nullptr; // the registered node
        int type = 0;               // 0 began, 1 moved, 2 ended, 3 cancelled
        engine::Touch* touch = nullptr;
        engine::Event* event = nullptr;

        bool isTouchBegan() const { return type == 0; }
        bool isTouchMoved() const { return type == 1; }
        /// A cancelled touch (3) is not an ended one.
        bool isTouchEnded() const { return type == 2; }
        /// The node as `T` (a pointer type); null when it is of another type.
        template <typename T>
        T getRef() const {
            return dynamic_cast<T>(ref);
        }
    };

    /// A calendar time and the instant it was made from.
    struct kDate {
        int year = 1970;
        int month = 1; // 1 to 12
        int day = 1;   // 1 to 31
        int hour = 0, minute = 0, second = 0;
        int64_t millis = 0; // since 1970-01-01 00:00 UTC
    };

    using NodeEventCallback = std::function<void(_EventParams)>;
    using WidgetTouchCallback = engine::ui::Widget::TouchCallback;

    /// Tag of the lock layer (shared with UtilSet's lock).
    static constexpr int kLockTag = 34817;
    /// Local and global z of the lock layer and the debug overlays.
    static constexpr int kTopZ = 65534;
    /// The argument that ends the clip names of sequenceAniamtions.
    static constexpr const char* kSequenceEnd = "SequenceEnd";
    /// A margin argument that leaves that margin as it is.
    static constexpr float kKeepMargin = -32768.0f;

    static NodeHelper* getInstance();

    // ---- touch events on nodes ----
    /// Reports every phase of each touch that begins while `node` and all its ancestors are visible and
    /// inside the node's bounding box; such a touch is claimed even with an empty callback.
    void addNodeEvent(engine::Node* node, const NodeEventCallback& callback, bool swallow = true);
    /// As addNodeEvent, swallowing, and the node follows each claimed finger.
    void addNodeMoveEvent(engine::Node* node, const NodeEventCallback& callback);
    /// The worker behind both: one new listener at the node's scene-graph priority per call.
    void setNodeEvent(engine::Node* node, bool move, const NodeEventCallback& callback, bool swallow);
    /// True when the node and every ancestor are visible; true for null.
    bool isAncestorsVisible(engine::Node* node) const;

    // ---- screen lock ----
    /// Puts one transparent layer over the visible area of the running scene that swallows every touch
    /// beginning on it; nothing when the scene already has a child tagged kLockTag.
    void lockScreen();
    /// Removes the running scene's child tagged kLockTag, if any.
    void unlockScreen();
    /// A colour layer of the rectangle's size whose centre sits on the rectangle's origin (set the anchor
    /// to (0, 0) to cover the rectangle).
    engine::LayerColor* createLayerColor(const engine::Rect& rect, const engine::Color4B& color);

    // ---- widgets from layout files ----
    /// The first widget named `name` in the subtree of `root` (root included), or null; a non-empty
    /// `callback` becomes its touch listener.
    engine::ui::Widget* findViewByName(engine::Node* root, const std::string& name,
                                       const WidgetTouchCallback& callback = nullptr);
    /// The same steps, the result as `T` (a widget type): null when the widget found is of another type,
    /// which still gets the callback.
    template <typename T>
    T* findViewByName(engine::Node* root, const std::string& name,
                      const WidgetTouchCallback& callback = nullptr) {
        return dynamic_cast<T*>(findViewByName(root, name, callback));
    }
    /// Sets `callback` as the touch listener of the widget `name` under `root`; a missing name is logged.
    void addWidgetEvent(engine::ui::Widget* root, const std::string& name,
                        const WidgetTouchCallback& callback);
    /// The widget tree of an older widget file (".json"); null with one log line when it cannot be read.
    engine::ui::Widget* loadWidgetFromJson(const std::string& file);
    /// Gives `callback` to every widget (every button) met walking down from `root`'s children; the
    /// children of a widget (button) that got it are not visited. Null does nothing.
    void setWidgetsEvent(engine::Node* root, const WidgetTouchCallback& callback);
    void setButtonsEvent(engine::Node* root, const WidgetTouchCallback& callback);
    /// Sets the margins of the widget's layout parameter (made when it has none); kKeepMargin keeps one.
    void widgetMarginTo(engine::ui::Widget* widget, float left, float top, float right, float bottom);
    /// Adds to the margins; kKeepMargin counts as 0.
    void widgetMarginBy(engine::ui::Widget* widget, float left, float top, float right, float bottom);
    /// An action for the widget: a move by `offset` over `seconds`, then margins that keep it there (left
    /// and bottom grow by the offset, right and top shrink). With 0 seconds the widget moves and takes the
    /// margins at once, and the action changes nothing more. Null for a null widget.
    engine::ActionInterval* widgetMoveBy(engine::ui::Widget* widget, float seconds,
                                         const engine::Vec2& offset);

    // ---- node geometry ----
    void setPositionBy(engine::Node* node, float dx, float dy);
    /// Origin at the world position of the node's own (0, 0), size its unscaled content size.
    engine::Rect getNodeRect(engine::Node* node) const;
    bool isPointInNode(const engine::Vec2& worldPoint, engine::Node* node) const;
    /// Sizes the layer to the visible area and centres it there.
    void setLayerColorCenterOfScreen(engine::LayerColor* layer);

    // ---- armatures ----
    /// A touch area over the current display of the bone: an empty node named after the bone, of the
    /// display's size and the bone's setup scale, centred on the display's world centre, added to `parent`
    /// (expected at the world origin, unscaled) and registered as with addNodeEvent, swallowing. A missing
    /// bone is reported and makes nothing.
    void addBoneEvent(engine::Node* parent, engine::Armature* armature, const std::string& boneName,
                      const NodeEventCallback& callback);
    /// Loads `picture` (a file) into the image view `grandchildName` under the child `childName` of `root`.
    void changeBoneSkin(engine::Node* root, const std::string& childName, const std::string& grandchildName,
                        const std::string& picture);
    /// Shows the picture file on the bone, as the overload taking a sprite.
    void changeBoneSkin(engine::Armature* armature, const std::string& boneName, const std::string& picture);
    /// Makes the bone's display 0 current; a skin there takes the sprite's frame and keeps its place, scale
    /// and rotation in the bone; without a skin the sprite becomes display 0. A missing bone is skipped; a
    /// null armature is reported.
    void changeBoneSkin(engine::Armature* armature, const std::string& boneName, engine::Sprite* sprite);
    /// The opacity of the bone's current display to 0 / 255; a missing bone is skipped.
    void hideBone(engine::Armature* armature, const std::string& boneName);
    void showBone(engine::Armature* armature, const std::string& boneName);
    bool isTouchInBone(engine::Bone*, const engine::Vec2&) const { return false; }
    /// Gives every bone the premultiplied-alpha blend (one, one minus source alpha).
    void setBonesBlendFuncAlpha(engine::Armature* armature);
    /// Shows `node` as the bone's display 0, placed at the bone's setup position times (1 - scale).
    void changeSkinWithScale(engine::Armature* armature, const std::string& boneName, engine::Node* node,
                             float scale);
    /// Plays the named clips one after another on this armature (its movement callback is taken for the
    /// sequence and dropped once the last clip starts). The C strings after `first` end with kSequenceEnd.
    /// Each armature has its own queue: a sequence started on another armature leaves this one alone.
    void sequenceAniamtions(engine::Armature* armature, const char* first, ...);
    void sequenceAniamtions(engine::Armature* armature, const std::vector<std::string>& clips);

    // ---- pictures ----
    /// A new sprite showing `sprite` drawn at `scale` into a texture of its own; `sprite` keeps the scale.
    /// Null (reported) for a null sprite.
    engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);
    /// The nodes drawn in list order, each centred, into a cleared picture of `size` (with depth and
    /// stencil), scaled by the larger size ratio to the visible area unless `keepScale`. The nodes get
    /// their scale, anchor and position back. Null when the picture cannot be made.
    engine::RenderTexture* captureScreen(const engine::Vector<engine::Node*>& nodes, const engine::Size& size,
                                         bool keepScale = false);

    // ---- timing and random numbers ----
    /// Runs `callback` once after `seconds`: as an action on `node` (dropped if the node is cleaned up
    /// first), or without a node as a scheduler entry of this helper under the returned key.
    std::string delayInvoked(float seconds, const std::function<void()>& callback,
                             engine::Node* node = nullptr);
    /// True with probability `fraction` (0 never, 1 always).
    bool percentToDo(float fraction) const;
    /// Uniform in [min, max]; bounds given the wrong way round are reported and swapped.
    int randomI(int min, int max) const;
    /// min plus a random multiple of 10^-decimals, within [min, max]; wrong-way bounds as for randomI.
    float randomF(float min, float max, int decimals) const;
    /// 36 letters with hyphens at 8, 13, 18 and 23; no digits.
    std::string randomUUID(bool lower) const;

    // ---- dates and times (UTC+8 whatever the device's zone) ----
    int64_t currentTimeMillis() const;
    std::string currentTimeMillisString() const;
    std::string atos(int64_t value) const;
    kDate currentTimeDate() const;
    /// The calendar time of `millis` at `hourOffset` hours from UTC; the millis are kept as given.
    kDate convertToDate(int64_t millis, int hourOffset) const;
    /// printf of `format` with year, month, day, hour, minute and second, cut to 63 characters.
    std::string convertToDateFormat(const kDate& date, const char* format) const;
    std::string getCurrentTimeFormat(const char* format) const;
    /// Days since 0001-01-01 (day 0) in the proleptic Gregorian calendar.
    long absDay(const kDate& date) const;

    // ---- text ----
    /// The pieces between occurrences of `delimiter`, empty ones kept (as FrameWorkHelper::split).
    std::vector<std::string> split(const std::string& text, const std::string& delimiter) const;
    /// The text strictly between the last character from `leftSet` and the first `right` after it; empty
    /// when either is missing.
    std::string splitEdges(const std::string& text, const std::string& leftSet,
                           const std::string& right) const;

    // ---- platform ----
    bool isiPhoneSystem() const { return false; }
    bool isAndroidSystem() const { return true; }

    // ---- debug overlays: inert unless debug mode is on ----
    void setDebugModel(bool on) { debugModel_ = on; }
    bool isDebugModel() const { return debugModel_; }
    /// A draggable yellow layer over `rect` on `node` (the running scene when null) that logs its box.
    void debugRect(const engine::Rect& rect, engine::Node* node = nullptr);
    /// A yellow 100x100 square centred on `position` in `node`; releasing a touch on it calls `callback`.
    void debugEnter(const engine::Vec2& position, engine::Node* node, const std::function<void()>& callback);
    /// Makes `node` draggable; each drag's end logs its position relative to `origin`.
    void debugPosition(engine::Node* node, const engine::Vec2& origin = engine::Vec2());
    /// Two squares on `node` that lower and raise its scale by `step`.
    void debugScale(engine::Node* node, float step);

private:
    NodeHelper() = default;

    static NodeHelper* instance_;
    bool debugModel_ = false;
};
