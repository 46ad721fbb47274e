#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "tailor/TailBaseLayer.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
class LayerColor;
class Sprite;
namespace ui {
class Button;
class Widget;
} // namespace ui
} // namespace engine

class GridView;
class HSLSprite;
class RewardGridAdapter;

/// Step 6, the room's last: the model wears the garment made so far (the fabric clipped by the chosen
/// picture, seams and shading over it) and the player puts pockets and buttons on it from a side panel.
/// A locked decoration is unlocked by a rewarded video. Once both categories have been opened an OK button
/// shows; it renders the garment and opens the finish panel, whose next button stores the garment for the
/// later scenes and leaves for the bag-design scene. The step never reports to the room.
///
/// When it is made the step also renders the garment, where it stands on the screen, into the writable
/// folder's "testtttt.png": the stickers read it to tell whether they were dropped on the garment.
class DecorateLayer : public TailBaseLayer {
public:
    static constexpr const char* kOkPicture = "ui/studio_ui/sewing/btn_ok.png";
    static constexpr const char* kOkName = "BottomDone";
    static constexpr const char* kCategoryPanelFile = "ui/make_0.csb";
    static constexpr const char* kDetailPanelPicture = "ui/studio_ui/tailor/decorate/table.png";
    static constexpr const char* kRestorePicture = "ui/studio_ui/tailor/decorate/btn_restoe.png";
    static constexpr const char* kFinishPanelFile = "ui/decorate.json";
    static constexpr const char* kMaskFile = "testtttt.png";
    static constexpr int kModelTag = 2190;
    static constexpr int kStickerZ = 101;
    static constexpr float kHolderScale = 1.3f;
    static constexpr float kPanelSeconds = 0.2f;
    static constexpr float kPanelDelay = 0.3f;
    static constexpr float kFlightSeconds = 0.35f;
    /// Where a new sticker starts: the holder's centre raised by this.
    static constexpr float kStickerRise = 200.0f;
    static constexpr const char* kNoNetwork = "Please check your internet & try again later.";
    static constexpr const char* kVideoFailed = "Sorry, the video is fail to play. Please try again later.";
    static constexpr const char* kRewardGot = "Congratulations! you've got your reward!";

    /// Autoreleased, or null when the layer base cannot be set up.
    static DecorateLayer* create();
    ~DecorateLayer() override;

    /// Builds the dressed model, writes the mask, and builds the panels and the grid; false only when the
    /// layer base fails.
    bool init() override;
    /// Adds the hidden OK button.
    void onTranslateFinish() override;
    /// A category button ("pocket" or "button") released: its items in the grid, the grid shown.
    void onButtonClick(engine::Ref* sender, TouchType type) override;
    /// The category panel's fold box.
    void typeClick(engine::Ref* sender, CheckBoxEvent event);
    /// A grid tap (1-based index): places the item, or asks for a video when it is locked.
    void itemClick(GridView* grid, long index);
    /// The outcome of a rewarded video asked for by `itemClick`.
    void adsCallback(engine::EventCustom* event);
    /// The OK button: opens the finish panel on its release.
    void uiClick(engine::Ref* sender, TouchType type);

    /// The finish panel over the step: the garments stored so far and the new one.
    void showFinishWidget();
    /// A new sprite of the decorated garment without the model, sized by its kind.
    engine::Sprite* renderTailorProduct();

    void showDetailPanel(const std::function<void()>& callback);
    void hideDetailPanel(const std::function<void()>& callback);
    /// The grid shows the items of `category`.
    void changeGridData(const std::string& category);
    /// Marks a category opened (or not).
    void insertTypeSelected(const std::string& category, bool opened);
    /// True when every category entered so far has been opened.
    bool isAllTypeSelected() const;
    /// Places the sticker `index` of `category` on the garment.
    void changeClothes(const std::string& category, long index, bool flag);

    static std::string getDressRootPath();
    static std::string getIconPath(const std::string& category);

    engine::Sprite* getGarmentHolder() const { return holder_; }
    engine::Node* getCategoryPanel() const { return categoryPanel_; }
    engine::Sprite* getDetailPanel() const { return detailPanel_; }
    GridView* getGridView() const { return grid_; }
    RewardGridAdapter* getAdapter() const { return adapter_.get(); }
    engine::ui::Button* getOkButton() const { return ok_; }
    /// The finish panel's dim layer while the panel is up; null otherwise.
    engine::LayerColor* getFinishLayer() const { return finishLayer_; }
    engine::Sprite* getNewProduct() const { return newProduct_; }
    const std::string& getCurrentCategory() const { return category_; }
    const engine::Rect& getStickerRect() const { return stickerRect_; }
    bool hasPendingReward() const { return !pendingCategory_.empty(); }

protected:
    DecorateLayer();

    // The platform, one call each, so a test can stand in for it.
    virtual bool isNetworkAvailable();
    virtual void popAlert(const std::string& message);
    virtual void requestRewardedVideo();
    virtual bool showInterstitial();
    virtual int countIcons(const std::string& folder);
    /// The change to the bag-design scene.
    virtual void leaveWorkshop();

private:
    void initModel();
    void initMaskImage();
    void initUi();
    void initGridView();
    /// The detail panel at its place beside the right edge (`shown`) or just beyond it.
    void placeDetailPanel(bool shown);
    engine::Vector<engine::Node*> getIconData(const std::string& category);
    bool isIconLoaded(const std::string& category) const;
    engine::Vector<engine::Node*> getIconDataInMap(const std::string& category) const;
    engine::Vector<engine::Node*> loadIconData(const std::string& category);
    void playParticleSystem(const engine::Vec2& worldPoint);
    /// Unlocks the pending item; true when it is free afterwards.
    bool afterRewardAds();
    void afterCross();
    void clearPendingReward();
    /// The finish panel's next button: stores the garment once and flies it to its slot.
    void onFinishNext(engine::ui::Widget* button);
    void closeFinishWidget();

    engine::Sprite* holder_ = nullptr;        // on the UI sublayer
    engine::Node* categoryPanel_ = nullptr;   // on the UI sublayer
    float categoryRestX_ = 0.0f;              // where it stands while shown
    engine::Sprite* detailPanel_ = nullptr;   // on the UI sublayer
    std::string category_;
    std::map<std::string, engine::Vector<engine::Node*>> icons_;
    GridView* grid_ = nullptr;                // in the detail panel
    engine::RefPtr<RewardGridAdapter> adapter_;
    HSLSprite* pocket_ = nullptr;             // in the holder, hidden
    engine::Rect stickerRect_;
    std::map<std::string, bool> opened_;
    engine::ui::Button* ok_ = nullptr;        // on the UI sublayer
    std::string pendingCategory_;
    long pendingIndex_ = 0;
    engine::RefPtr<engine::Node> pendingNode_;
    engine::EventListenerCustom* rewardListener_ = nullptr; // the dispatcher holds it
    engine::LayerColor* finishLayer_ = nullptr;  // on the UI sublayer while the panel is up
    engine::Sprite* newProduct_ = nullptr;       // in the finish panel
};
