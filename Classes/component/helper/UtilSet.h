#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "component/helper/NodeHelper.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Widget.h"

namespace engine {
class Armature;
class EventDispatcher;
class Node;
class RenderTexture;
namespace ui {
class Button;
}
} // namespace engine

/// The cover's and the design scenes' helper: a stacking screen lock, captures of several nodes, delayed
/// calls under counted keys, random numbers (also without repeats), dates at UTC+8 and text splitting.
/// Operations named as NodeHelper's behave as they do. Render thread only.
class UtilSet : public engine::Ref {
public:
    using kDate = NodeHelper::kDate;
    /// A touch phase on a node, numbered as the widget kit's.
    using NodeTouchCallback = std::function<void(engine::Node*, engine::ui::Widget::TouchEventType)>;
    using WidgetTouchCallback = engine::ui::Widget::TouchCallback;

    /// Tag of every lock layer (the same as NodeHelper's lock); z order of the lock layers.
    static constexpr int kLockTag = NodeHelper::kLockTag;
    static constexpr int kLockZ = 10000;

    static UtilSet* getInstance();

    // ---- screen lock ----
    /// Adds one more transparent layer to the running scene that swallows every touch wherever it starts.
    /// Each call needs its own unlockScreen.
    void lockScreen();
    /// Removes one lock layer from the running scene; nothing when there is none.
    void unlockScreen();

    // ---- pictures and timing ----
    /// The nodes drawn in list order, each centred and scaled by the larger size ratio to the visible area,
    /// into a picture of `size` (colour only, not cleared, default filtering); the nodes get their scale,
    /// anchor and position back. Null when the picture cannot be made.
    engine::RenderTexture* captureScreen(const engine::Vector<engine::Node*>& nodes,
                                         const engine::Size& size);
    /// Runs `callback` once after `seconds` with the scheduler's elapsed time, under the key "di_key<n>"
    /// (n counts the calls of the run from 0).
    void delayInvoked(float seconds, const std::function<void(float)>& callback);

    // ---- touch events and widgets ----
    /// Every phase of each touch that begins while `node` and its ancestors are visible and inside its
    /// bounding box, always swallowed; with `move` the node follows the finger. The listener goes on
    /// `dispatcher` (the director's when null) at the node's scene-graph priority; `offset` is not used.
    void setNodeEvent(engine::Node* node, engine::EventDispatcher* dispatcher, const engine::Vec2& offset,
                      bool move, const NodeTouchCallback& callback);
    void addNodeEvent(engine::Node* node, engine::EventDispatcher* dispatcher,
                      const NodeTouchCallback& callback);
    void addNodeMoveEvent(engine::Node* node, engine::EventDispatcher* dispatcher,
                          const NodeTouchCallback& callback);
    /// Makes the bone's current display itself the touch area: placed at the world position of its own
    /// origin and sized to 0.7 of its size times the bone's setup scale, then as addNodeEvent. A missing
    /// bone is reported.
    void addBoneEvent(engine::Armature* armature, const std::string& boneName,
                      engine::EventDispatcher* dispatcher, const NodeTouchCallback& callback);
    void setBonesBlendFuncAlpha(engine::Armature* armature);
    /// The button named `name` under `root`, or null. A widget of that name gets a non-empty `callback`
    /// as its touch listener even when it is no button.
    engine::ui::Button* findViewByName(engine::Node* root, const std::string& name,
                                       const WidgetTouchCallback& callback = nullptr);
    engine::ui::Widget* loadWidgetFromJson(const std::string& file);
    void setWidgetsEvent(engine::Node* root, const WidgetTouchCallback& callback);
    void setButtonsEvent(engine::Node* root, const WidgetTouchCallback& callback);

    // ---- random numbers ----
    bool percentToDo(float fraction) const;
    /// Uniform in [min, max]; bounds given the wrong way round are reported and swapped.
    int random(int min, int max) const;
    float randomF(float min, float max, int decimals) const;
    /// As random and randomF after seeding the generator with the current microseconds.
    int randomNum(int min, int max) const;
    float randomFNum(float min, float max, int decimals) const;
    /// Appends `count` different numbers of [min, max] to `out`, the count cut to the size of the range.
    void randomNotRepeat(int min, int max, int count, std::vector<int>& out) const;

    // ---- dates, text, platform ----
    int64_t currentTimeMillis() const;
    std::string currentTimeMillisString() const;
    std::string atos(int64_t value) const;
    kDate currentTimeDate() const;
    kDate convertToDate(int64_t millis, int hourOffset) const;
    std::string convertToDateFormat(const kDate& date, const char* format) const;
    std::string getCurrentTimeFormat(const char* format) const;
    long absDay(const kDate& date) const;
    std::vector<std::string> split(const std::string& text, const std::string& delimiter) const;
    bool isAncestorsVisible(engine::Node* node) const;
    bool isiPhoneSystem() const { return false; }
    bool isAndroidSystem() const { return true; }

protected:
    UtilSet() = default;
    ~UtilSet() override = default;

private:
    static UtilSet* instance_;
    static long delayKeyCount_;
};
