// The decorating step over the demo pack: the dressed model and its mask, the category and item panels,
// the OK button, locked items and the outcome of their rewarded video.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "component/helper/RewardManager.h"
#include "engine/core/RefPtr.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "framework/RewardAdsInfo.h"
#include "game/tailor/DecorateTestSupport.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/NailDecoSprite.h"
#include "tailor/TailorData.h"
#include "widgets/GridView.h"
#include "widgets/RewardGridAdapter.h"

using engine::Vec2;
using tailortest::ProbeDecorate;

namespace {

using Code = SceneController::RewardCode;
// A grid item has a child with this tag for as long as it is locked, so the tests read the lock
// from it.
constexpr int kBadgeTag = RewardGridAdapter::kBadgeTag;

// Runs the decorating step with a probe layer whose network and interstitial answers can be set
// and which records alerts and requests. Rewards arrive as the same custom event the step listens
// for, without a real video.
class DecorateLayerTest : public tailortest::DecorateTest {
protected:
    // The step as the room leaves it: on stage, slid in.
    void open() {
        layer_ = ProbeDecorate::make();
        ASSERT_NE(layer_, nullptr);
        scene()->addChild(layer_);
        layer_->onTranslateFinish();
        frame();
    }
    engine::ui::Button* categoryButton(const std::string& name) const {
        // Null when the name is unknown or the node is no button, as the cast passes a null
        // through.
        return dynamic_cast<engine::ui::Button*>(layer_->getCategoryPanel()->findNodeByName(name));
    }
    // A category button released.
    void openCategory(const std::string& name) {
        engine::ui::Button* button = categoryButton(name);
        ASSERT_NE(button, nullptr) << name;
        // Goes straight to the handler, so a second category can be opened while the board is
        // hidden or still sliding.
        layer_->onButtonClick(button, engine::ui::Widget::TouchEventType::ENDED);
    }
    std::vector<NailDecoSprite*> stickers() const {
        std::vector<NailDecoSprite*> found;
        // The holder has the model among its children as well, so they are filtered by type. The
        // order is that of the child list.
        for (engine::Node* child : layer_->getGarmentHolder()->getChildren()) {
            if (auto* sticker = dynamic_cast<NailDecoSprite*>(child)) found.push_back(sticker);
        }
        return found;
    }
    engine::Node* item(long index) const { return layer_->getGridView()->getItemNode(index); }
    static void reward(Code code, bool flag) {
        // The event carries a pointer to this local, which is valid only until the dispatch
        // returns. A listener must read it during the call, and the tests can check the result
        // right after. A flag of false means the reward was earned, true that it was not.
        RewardAdsInfo info;
        info.code = code;
        info.flag = flag;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kRewardCallbackEvent, &info);
    }
    static bool hasSparkle(const engine::Node* node) {
        // Looks at direct children only; a particle system deeper down would not count.
        for (engine::Node* child : node->getChildren()) {
            if (dynamic_cast<engine::ParticleSystem*>(child) != nullptr) return true;
        }
        return false;
    }
    static bool unlocked(const std::string& category, long index) {
        return RewardManager::getInstance()->isRewarded(category, index);
    }

    ProbeDecorate* layer_ = nullptr;
};

TEST_F(DecorateLayerTest, DressesTheModelAndWritesTheMaskOfTheGarmentAlone) {
    // The outfit is chosen before open(), because the mask checked below is already written when
    // open() returns.
    dress(TailorData::kStyleDress, 3, 2);
    open();
    engine::Sprite* holder = layer_->getGarmentHolder();
    EXPECT_EQ(holder->getPosition(), Vec2(250, 445));
    EXPECT_FLOAT_EQ(holder->getScale(), 1.3f);
    EXPECT_EQ(holder->getContentSize(), engine::Size(833, 900)) << "the model's 300 x 900 and 533 more";
    engine::Node* model = holder->getChildByTag(DecorateLayer::kModelTag);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->isVisible());
    // Centred across the widened holder: 833 / 2 = 416.5.
    EXPECT_EQ(model->getPosition(), Vec2(416.5f, 485));
    EXPECT_TRUE(played("sound/model/tailor/add_accessaries.mp3"));

    engine::RefPtr<engine::Image> mask = new engine::Image();
    // The new image starts with one reference and the RefPtr adds its own. Dropping the first
    // leaves the RefPtr as sole owner, otherwise the image would leak.
    mask->release();
    ASSERT_TRUE(mask->initWithImageFile(scratchFolder() + DecorateLayer::kMaskFile));
    // The mask has the size of the whole stage and not of the holder, so the points below are
    // stage coordinates.
    EXPECT_EQ(mask->getWidth(), 640);
    EXPECT_EQ(mask->getHeight(), 960);
    // Image rows run from the top while the stage counts from the bottom: y 590 is row 370. y has
    // to be at least 1, as 0 would give row 960, one past the last.
    auto alphaAt = [&](int x, int y) { return gltest::imagePixel(mask.get(), x, 960 - y).a; };
    EXPECT_EQ(alphaAt(250, 590), 255) << "the dress's bodice, on the model's centre line";
    EXPECT_EQ(alphaAt(250, 350), 255) << "its skirt";
    EXPECT_EQ(alphaAt(250, 900), 0) << "the model's head: the model is left out";
    EXPECT_EQ(alphaAt(20, 20), 0);
    EXPECT_EQ(alphaAt(600, 700), 0);
}

TEST_F(DecorateLayerTest, TheOkButtonShowsOnceBothCategoriesWereOpened) {
    struct Case {
        std::vector<std::string> opened;
        bool shown;
    };
    // What counts is different categories, not clicks: pocket twice leaves the button hidden, and
    // the order of the two does not matter.
    const Case cases[] = {
        {{}, false},
        {{"pocket"}, false},
        {{"pocket", "pocket"}, false},
        {{"button"}, false},
        {{"pocket", "button"}, true},
        {{"button", "pocket"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened.size());
        // Each case needs a fresh layer, since the categories opened so far are remembered by the
        // layer.
        open();
        engine::ui::Button* ok = layer_->getOkButton();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->getName(), "BottomDone");
        for (const std::string& category : c.opened) openCategory(category);
        EXPECT_EQ(ok->isVisible(), c.shown);
        // back() on an empty vector is undefined, so the case without clicks is left out.
        if (!c.opened.empty()) {
            EXPECT_EQ(layer_->getCurrentCategory(), c.opened.back());
        }
        layer_->removeFromParent();
    }
}

TEST_F(DecorateLayerTest, ATapOnALockedItemAsksForAVideoAndPlacesNothing) {
    open();
    openCategory("pocket");
    ASSERT_EQ(layer_->getAdapter()->getCount(), 6);
    // Of the six pocket items, 4 carries the badge while 3 does not, which marks the border
    // between free and locked ones.
    EXPECT_NE(item(4)->getChildByTag(kBadgeTag), nullptr);
    EXPECT_EQ(item(3)->getChildByTag(kBadgeTag), nullptr);

    layer_->network = false;
    layer_->itemClick(layer_->getGridView(), 4);
    // Without a network the tap ends in the alert alone. Nothing is left pending, so a reward
    // event arriving later has nothing to unlock.
    EXPECT_EQ(layer_->alerts, std::vector<std::string>{DecorateLayer::kNoNetwork});
    EXPECT_EQ(layer_->videoRequests, 0);
    EXPECT_FALSE(layer_->hasPendingReward());

    layer_->network = true;
    layer_->itemClick(layer_->getGridView(), 4);
    EXPECT_EQ(layer_->videoRequests, 1);
    // The id of the request has an underscore, while the product that gets unlocked goes by
    // "pocket4". The two forms must not be mixed up.
    EXPECT_EQ(RewardManager::getInstance()->getRewardId(), "pocket_4");
    EXPECT_TRUE(layer_->hasPendingReward());
    EXPECT_TRUE(stickers().empty());
    EXPECT_FALSE(played("sound/tool/magic.mp3"));
}

TEST_F(DecorateLayerTest, TheOutcomeOfTheVideoDecidesTheUnlock) {
    struct Case {
        const char* what;
        Code code;
        bool flag;
        bool interstitial;
        bool unlocked;
        std::vector<std::string> alerts;
        bool got;
    };
    const std::string got = DecorateLayer::kRewardGot, failed = DecorateLayer::kVideoFailed;
    // The flag decides for the two codes that follow a video: false unlocks, true gives the
    // failure alert. A refused video can still unlock through an interstitial, without an alert,
    // whereas a failed load unlocks nothing even with interstitials on.
    const std::vector<Case> cases = {
        {"rewarded", Code::REWARDED, false, false, true, {got}, true},
        {"rewarded, not earned", Code::REWARDED, true, false, false, {failed}, false},
        {"expired check", Code::CHECK_EXPIRED, false, false, true, {got}, true},
        {"expired check, not earned", Code::CHECK_EXPIRED, true, false, false, {failed}, false},
        {"refused, no interstitial", Code::SHOW_FAILED, true, false, false, {}, false},
        {"refused, an interstitial instead", Code::SHOW_FAILED, true, true, true, {}, true},
        {"load failed", Code::LOAD_FAILED, true, false, false, {}, false},
        {"load failed, interstitials on", Code::LOAD_FAILED, true, true, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The unlock is kept by the RewardManager singleton and outlives the layer. Without
        // locking the item again, the cases after the first success would start with it open.
        RewardManager::getInstance()->unRewardById("pocket4");
        open();
        openCategory("pocket");
        // Set after open(), as every case works on a new probe.
        layer_->interstitial = c.interstitial;
        layer_->itemClick(layer_->getGridView(), 4);
        // Drops what opening and tapping have played, so that only sounds of the outcome are
        // judged.
        forgetSounds();
        reward(c.code, c.flag);
        EXPECT_EQ(unlocked("pocket", 4), c.unlocked);
        EXPECT_EQ(layer_->alerts, c.alerts);
        EXPECT_EQ(played("sound/got.mp3"), c.got);
        EXPECT_EQ(item(4)->getChildByTag(kBadgeTag) == nullptr, c.unlocked) << "the badge goes with the lock";
        EXPECT_EQ(hasSparkle(item(4)), c.unlocked) << "a sparkle on the unlocked item";
        // An interstitial is asked for after each refused video, even when none turns out to be
        // available, and after no other code.
        EXPECT_EQ(layer_->interstitialRequests, c.code == Code::SHOW_FAILED ? 1 : 0);
        EXPECT_FALSE(layer_->hasPendingReward()) << "one outcome per request";
        EXPECT_TRUE(stickers().empty()) << "the player taps the item again";
        layer_->removeFromParent();
    }
}

TEST_F(DecorateLayerTest, AnOutcomeWithNothingAskedForOrAfterTheFirstChangesNothing) {
    open();
    openCategory("pocket");
    // The event comes with no request pending, so the step has no item to give it to.
    reward(Code::REWARDED, false);
    EXPECT_FALSE(unlocked("pocket", 4));
    EXPECT_TRUE(layer_->alerts.empty());

    layer_->itemClick(layer_->getGridView(), 5);
    // The outcome goes to the item last asked for, 5, and uses up the request. The same event sent
    // again finds none.
    reward(Code::REWARDED, false);
    reward(Code::REWARDED, false);
    EXPECT_TRUE(unlocked("pocket", 5));
    EXPECT_FALSE(unlocked("pocket", 4));
    EXPECT_EQ(layer_->alerts, std::vector<std::string>{DecorateLayer::kRewardGot}) << "the second is ignored";
}

TEST_F(DecorateLayerTest, AGrantedRewardThatUnlocksNothingIsNoSuccess) {
    // A table whose product for pocket 4 goes by another id than the step unlocks ("pocket4").
    const std::string table = scratchFolder() + "Reward.csv";
    // Binary mode keeps the line ends exactly as they are written below on every platform.
    std::FILE* file = std::fopen(table.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The range holds a comma and must be quoted to stay one field. {4,4} covers item 4 alone.
    std::fputs("RewardId,ImgName,Range\r\nsomething_else,pocket,\"{4,4}\"\r\n", file);
    std::fclose(file);
    // Loaded before the layer opens, so the step works with this table from the start.
    RewardManager::getInstance()->initReward(table);
    open();
    openCategory("pocket");
    layer_->itemClick(layer_->getGridView(), 4);
    forgetSounds();
    reward(Code::REWARDED, false);
    // Success is judged by whether the item is really unlocked afterwards. Here the code alone
    // says rewarded, yet the player gets the failure alert and the badge stays.
    EXPECT_FALSE(unlocked("pocket", 4));
    EXPECT_EQ(layer_->alerts, std::vector<std::string>{DecorateLayer::kVideoFailed});
    EXPECT_FALSE(played("sound/got.mp3"));
    EXPECT_NE(item(4)->getChildByTag(kBadgeTag), nullptr);
}

TEST_F(DecorateLayerTest, AfterTheUnlockATapPlacesTheStickerAboveTheHoldersCentre) {
    open();
    openCategory("button");
    layer_->itemClick(layer_->getGridView(), 4);
    reward(Code::REWARDED, false);
    ASSERT_TRUE(unlocked("button", 4));
    // The tap that led to the video placed nothing, so a second one is needed, and exactly one
    // sticker comes of the two.
    layer_->itemClick(layer_->getGridView(), 4);
    const std::vector<NailDecoSprite*> placed = stickers();
    ASSERT_EQ(placed.size(), 1u);
    NailDecoSprite* sticker = placed[0];
    EXPECT_EQ(sticker->getPicturePath(), "content/tailor/decorate/button/4.png");
    // The holder is 833 x 900, so its centre is (416.5, 450), and 450 + 200 = 650.
    EXPECT_EQ(sticker->getPosition(), Vec2(416.5f, 650)) << "the holder's centre raised by 200";
    EXPECT_EQ(sticker->getLocalZOrder(), DecorateLayer::kStickerZ);
    EXPECT_FLOAT_EQ(sticker->getMinScale(), 0.25f);
    EXPECT_FLOAT_EQ(sticker->getMaxScale(), 2.0f);
    // The sticker takes the layer's own rect, so where it may be dropped is decided in one place.
    EXPECT_TRUE(sticker->getActiveRect().equals(layer_->getStickerRect()));
    EXPECT_NE(sticker->getMask(), nullptr) << "the mask was written before any sticker";
    EXPECT_EQ(layer_->getAdapter()->getChoice("button"), 4);
    EXPECT_TRUE(played("sound/tool/magic.mp3"));
}

TEST_F(DecorateLayerTest, ThePanelsSlideAndATapOnTheGridPutsTheItemOnTheGarment) {
    open();
    // The taps below are real touches at node positions, so the board has to have come to rest
    // first.
    run(0.6f); // the category board's entry
    engine::Sprite* detail = layer_->getDetailPanel();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_FLOAT_EQ(detail->getBoundingBox().getMinX(), visible.width + 50) << "waiting beyond the right edge";

    tapNode(categoryButton("pocket"));
    run(0.6f);
    EXPECT_FALSE(layer_->getCategoryPanel()->isVisible());
    EXPECT_TRUE(detail->isVisible());
    // The panel now ends flush with the right edge, having waited 50 points beyond it, and its top
    // lies 250 below the upper edge.
    EXPECT_FLOAT_EQ(detail->getBoundingBox().getMaxX(), visible.width);
    EXPECT_FLOAT_EQ(detail->getBoundingBox().getMaxY(), visible.height - 250);
    EXPECT_TRUE(played("sound/tool/select7.mp3"));

    tapNode(item(2));
    ASSERT_EQ(stickers().size(), 1u);
    EXPECT_EQ(stickers()[0]->getPicturePath(), "content/tailor/decorate/pocket/2.png");

    // A second tap on a category during the slide cannot leave the board out of place.
    engine::Node* restore = detail->getChildren().at(0);
    // The panel's first child is the button that closes it and brings the category board back.
    tapNode(restore);
    run(0.6f);
    EXPECT_FALSE(detail->isVisible());
    EXPECT_TRUE(layer_->getCategoryPanel()->isVisible());
    EXPECT_FLOAT_EQ(layer_->getCategoryPanel()->getPositionX(), 0.0f);
    openCategory("button");
    // Only 0.05 s in, the first slide is still under way when the next category opens. A movement
    // measured from the place reached so far would leave the board off its mark.
    run(0.05f);
    openCategory("pocket");
    run(0.6f);
    layer_->hideDetailPanel(nullptr);
    run(0.6f);
    // After the interrupted slide and the return, the board must be at exactly 0 again, not at
    // some leftover offset.
    EXPECT_FLOAT_EQ(layer_->getCategoryPanel()->getPositionX(), 0.0f);
}

TEST_F(DecorateLayerTest, TheFoldBoxTucksTheCategoryBoardAwayAndBack) {
    open();
    run(0.6f);
    auto* fold = dynamic_cast<engine::ui::CheckBox*>(layer_->getCategoryPanel()->findNodeByName("btn_up"));
    ASSERT_NE(fold, nullptr);
    // The distance the board moves is taken from the detail panel's width less 15, not from the
    // board's own.
    const float step = layer_->getDetailPanel()->getContentSize().width - 15;
    tapNode(fold);
    run(0.3f);
    EXPECT_FLOAT_EQ(layer_->getCategoryPanel()->getPositionX(), step);
    // The second tap lands on the box at its shifted place, which works only if the box moves
    // along with the board and stays on stage.
    tapNode(fold);
    run(0.3f);
    EXPECT_FLOAT_EQ(layer_->getCategoryPanel()->getPositionX(), 0.0f);
}

} // namespace
