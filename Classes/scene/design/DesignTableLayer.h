#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Scene.h"
#include "framework/StudioLayer.h"
#include "scene/SceneEnterController.h"

namespace engine {
class Armature;
class EventListenerTouchOneByOne;
namespace ui {
class Button;
}
} // namespace engine
class IconPageBar;
class ItemBarH;
class RewardUnlockFlow;
class UIButtonLayer;

/// What the bag-design and card-design tables share, built from "ui/make2.csb": the corner buttons with a
/// next button that shows once categories 2 and 3 have both been opened in this visit, the category bar in
/// the layout's panel "box1" and the item strip in "box2" (which rises with "box2_in" and sinks with
/// "box2_out" when the table is touched anywhere else), the praise voice at most once every 4 s, the locked
/// items' rewarded unlock, the zoom hint, and the entry, rate prompt and back-key question of an activity.
///
/// A derived table says what an item does (`onItemBar`) and adds its own piece (bag, card).
class DesignTableLayer : public StudioLayer {
public:
    static constexpr const char* kLayoutFile = "ui/make2.csb";
    static constexpr const char* kZoomFile = "animation/zoom_motion/zoom_motion.ExportJson";
    static constexpr const char* kZoomName = "zoom_motion";
    static constexpr int kHintZ = 1200;
    static constexpr float kPraiseSeconds = 4.0f;
    static constexpr float kZoomHintSeconds = 1.5f;
    static constexpr const char* kCategorySound = "sound/ui/button_common2.mp3";
    static constexpr const char* kMagicSound = "sound/ui/magic_zing_short.mp3";

    /// The praise voices, one of which plays on a chosen item.
    static const std::vector<std::string>& praiseList();

    ~DesignTableLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    /// Asks through the "title1" popup whether to go back to the town map; always consumed.
    bool onBackKeyDown() override;

    /// The bar slides in with "box1_in".
    void showTable();
    /// "box2_in", unless a layout animation is playing.
    void showItemTable();
    /// "box2_out", unless a layout animation is playing.
    void hideItemTable();
    /// Only lifts a screen lock.
    void gotoNextScene();
    /// Opens a category (1 based) unless it is open already: the strip lists it, the settings drawer folds,
    /// and the next button shows once 2 and 3 have both been opened.
    void onIconPageBar(int category);
    /// What a released item of the open category does; `locked` as the strip reports it.
    virtual void onItemBar(int index, bool locked) = 0;
    /// One praise voice from `list`, unless one started less than 4 s ago.
    void playEffect(const std::vector<std::string>& list);

    IconPageBar* getCategoryBar() const { return categoryBar_; }
    ItemBarH* getItemBar() const { return itemBar_; }
    UIButtonLayer* getCornerButtons() const { return buttons_; }
    engine::ui::Button* getNextButton() const { return nextButton_; }
    engine::Armature* getZoomHint() const { return zoomHint_; }
    RewardUnlockFlow* getRewardFlow() const { return unlock_.get(); }
    int getCurrentCategory() const { return currentCategory_; }
    bool isPraiseBusy() const { return praiseBusy_; }
    bool isCategoryOpened(int category) const;

protected:
    /// What tells one table from the other.
    struct Table {
        const char* funcName;    // the bars' function name: "bag2" or "card"
        const char* toolName;    // GameData's category while no bar has set one
        const char* background;
        const char* music;
        const char* voice;       // once a visit, after the enter transition
        const char* screenName;  // for analytics
        void (SceneEnterController::*next)();
        int firstCategory;       // the category counted as open before any bar tap
    };
    explicit DesignTableLayer(const Table& table);

    /// A new scene holding a new `Derived` (from its `create`), autoreleased; null when either fails.
    template <typename Derived>
    static engine::Scene* sceneOf() {
        engine::Scene* scene = engine::Scene::create();
        Derived* table = scene != nullptr ? Derived::create() : nullptr;
        if (table == nullptr) return nullptr;
        scene->addChild(table);
        return scene;
    }

    /// The layout, background, category name, corner buttons with the next button, the reward listener and
    /// the zoom hint; false only when the layer base cannot be set up.
    bool initTable();
    /// The category bar into "box1" and the item strip into "box2".
    void initBars();
    /// The table's own listener: a touch anywhere closes an open item strip.
    void listenForStripClose();

    /// The layout panel `name`, or (logged) the UI sublayer when the layout lacks it.
    engine::Node* panel(const std::string& name);
    /// A hint armature at the scene layer's hint z, playing `movement` (empty: the first), hidden; null
    /// (logged) when it cannot be made.
    engine::Armature* addHint(const std::string& file, const std::string& name, const std::string& movement);
    /// Shows `hint` at `at` (the scene layer's points) with its movement started afresh for `seconds`, then
    /// hides it.
    void flashHint(engine::Armature* hint, const engine::Vec2& at, float seconds, const std::string& movement);
    static void playHintMovement(engine::Armature* hint, const std::string& movement);
    void closeSettingIfOpen();
    /// A tap on a locked item: the rewarded video for (key, index), sparkling on `icon` once unlocked.
    void requestReward(const std::string& key, int index, engine::Node* icon);
    /// After an unlock of (key, index) was stored: the strip takes the badge off its last tapped icon.
    virtual void refreshAfterUnlock(const std::string& key, int index);
    /// Once a visit, after the enter transition, after the voice.
    virtual void onFirstEntryFinished() {}
    /// The process-wide flag of the corner buttons' enter animation of this table (true at start).
    virtual bool& firstEntryOfRun() = 0;

    const Table table_;
    IconPageBar* categoryBar_ = nullptr;  // the scene graph owns the nodes here
    ItemBarH* itemBar_ = nullptr;
    UIButtonLayer* buttons_ = nullptr;
    engine::ui::Button* nextButton_ = nullptr;
    engine::Armature* zoomHint_ = nullptr;
    std::unique_ptr<RewardUnlockFlow> unlock_;
    int currentCategory_ = 0;
    bool firstEntry_ = true;
    bool praiseBusy_ = false;
    bool opened2_ = false;
    bool opened3_ = false;

private:
    void playLayoutAnimation(const char* name, bool onlyWhenIdle);
    std::vector<std::string> loadedArmatures_;
};
