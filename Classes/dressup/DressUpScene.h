#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dressup/DressLayer.h"
#include "dressup/DressRewardFlow.h"
#include "engine/core/RefPtr.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
class Scene;
namespace ui {
class Button;
class ScrollView;
} // namespace ui
} // namespace engine

class UIButtonLayer;

/// The ten clothing categories, each a button of the layout, the grid's type key, the reward key, the picture
/// folder and (except "diy") the key of the game state's dress map.
extern const std::vector<std::string> btnName;

/// The dress-up room: a skeleton model in the middle, ten category buttons on the right, a scrolling grid of
/// the chosen category's items; a tap dresses the model by the dressing rule and records the item in the
/// game state's dress map, which the photo shoot dresses its own model from. "diy" lists the garments made
/// in the workshop. Locked items start the rewarded-video unlock instead. The next button leads to the card
/// design, the back key asks whether to go back to the town map.
///
/// Each entry is a new scene: the outfit record starts empty, the model in its own clothes.
class DressUpScene : public DressLayer {
public:
    static constexpr const char* kLayoutFile = "ui/dress_table.csb";
    static constexpr const char* kSkeletonFile = "animation/dress/skeleton.json";
    static constexpr const char* kAtlasFile = "animation/dress/skeleton.atlas";
    static constexpr int kGridTag = 11101;
    static constexpr float kParticleSeconds = 2.0f;
    static constexpr float kPraiseSeconds = 3.0f;
    static constexpr float kCategoryLockSeconds = 1.0f;
    static constexpr float kFirstEntryLockSeconds = 2.0f;
    static constexpr float kUnlockDelay = 1.0f;

    /// A new scene holding a new DressUpScene, autoreleased; null when the room cannot be made.
    static engine::Scene* scene();
    /// Autoreleased, or null when the layer base cannot be set up.
    static DressUpScene* create();
    ~DressUpScene() override;

    virtual bool init();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, TouchType type) override;

    // ---- DressLayer ----
    void initModel() override;
    void replaceModel() override;
    void initGridAndAdapter() override;
    /// Plays "pop2_in" and shows the grid scrolled to its top; refused while the timeline plays.
    void showGrid() override;
    /// Plays "pop1_in" and hides the grid 0.5 s later; only while it shows and the timeline is still.
    void hideGrid() override;
    /// Dresses the tapped item, or asks for a video when it is locked.
    void itemClick(GridView* grid, long index) override;
    void changeGridData(const std::string& category) override;
    std::string getDressRootPath() override;
    /// Always built afresh.
    engine::Vector<engine::Node*> getIconData(const std::string& category) override;
    /// Icons on their base card, and for "diy" the workshop's garments after them.
    engine::Vector<engine::Node*> loadIconData(const std::string& category) override;
    /// A category button released: the grid shows that category; refused while the timeline plays.
    virtual void onScrollViewClick(engine::Ref* sender, TouchType type);

    void initUi();
    /// The dressing rule with this room's records and effects; `flag` changes nothing.
    void changeClothes(const std::string& category, long index, bool flag);
    static void slotShow(engine::SkeletonAnimation* model, const std::string& slotName, bool show);
    /// The change sparkle of a slot ("dress": two trails round the model); at most one every 2.0 s.
    void playParticleEffect(const std::string& slotName);

    // ---- the rewarded unlock ----
    void rewardDone(engine::EventCustom* event);
    /// Stores the unlock "<key><index>", lets the grid drop the item's lock badge and sparkles the item.
    void afterRewardAds(const DressRewardFlow::Request& request);
    /// After the interstitial fallback: the reward sound now, the unlock 1.0 s later (while the room lasts).
    void afterCross(const DressRewardFlow::Request& request);
    void closeRewardAds(const std::string& name, int amount, bool flag, int code);
    void onAdsRewarded(const std::string& name, int amount, bool flag);
    void onAdsLoadFailed(const std::string& name, int type);

    bool isParticleBusy() const { return particleBusy_; }
    bool isPraiseBusy() const { return praiseBusy_; }
    int getTailoredTopIndex() const { return tailoredTop_; }
    int getTailoredBottomIndex() const { return tailoredBottom_; }
    UIButtonLayer* getButtons() const { return buttons_; }
    DressRewardFlow& getRewardFlow() { return *rewardFlow_; }

protected:
    DressUpScene();
    /// The platform part of the rewarded unlock; tests give their own.
    virtual std::unique_ptr<DressRewardFlow::Services> rewardServices();

private:
    void wearTailored(long index);
    void recordPlain(const std::string& slotName);
    /// `action` after `seconds` as an action of this layer, gone with it.
    void after(float seconds, std::function<void()> action);
    void lockFor(float seconds);
    bool timelinePlaying() const;
    void playTimeline(const std::string& animation);
    void sparkle(engine::Node* item);

    engine::RefPtr<engine::EventListenerCustom> rewardListener_;
    std::unique_ptr<DressRewardFlow> rewardFlow_;
    UIButtonLayer* buttons_ = nullptr; // the scene graph owns the nodes
    bool firstEntry_ = true;
    engine::ui::Button* nextButton_ = nullptr;
    engine::ui::ScrollView* scrollView_ = nullptr;
    bool particleBusy_ = false;
    bool praiseBusy_ = false;
    int tailoredTop_ = 0;
    int tailoredBottom_ = 0;
};
