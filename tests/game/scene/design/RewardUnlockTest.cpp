// The locked-item flow of the design tables, end to end over the Java stand-ins: a locked tap, the network
// check, the rewarded video and every outcome the relay reports, the unlock with its refresh and sparkle;
// and the flow alone on a plain owner, with the delayed unlock the dress-up scene uses.
#include "scene/design/RewardUnlockFlow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StandIns.h"
#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "engine/core/RefPtr.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/RewardAdsInfo.h"
#include "game/scene/design/DesignSceneTest.h"
#include "scene/BagScene.h"
#include "scene/CardScene.h"
#include "widgets/IconBarLayer.h"
#include "widgets/ItemBarH.h"
#include "widgets/UnlockDecor.h"

namespace {

using Code = SceneController::RewardCode;

/// How the platform answers the video request, and what it reports afterwards.
enum class Answer {
    kRewarded,        // shows it, then reports the reward with the case's flag
    kExpired,         // shows it, then the loading layer's expiry check reports (CHECK_EXPIRED)
    kRefused,         // refuses to show it (SHOW_FAILED)
    kLoadFailed,      // shows it, then reports that it failed to load
};

/// Which locked item is tapped.
enum class Item { kBagPaint, kBagShape, kCardSticker };

std::string nameOf(Item item) {
    switch (item) {
        case Item::kBagPaint: return "bag paint 14";
        case Item::kBagShape: return "bag shape 5";
        default: return "card sticker 6";
    }
}

bool hasSparkle(engine::Node* node) {
    if (node == nullptr) return false;
    for (engine::Node* child : node->getChildren()) {
        if (dynamic_cast<engine::ParticleSystem*>(child) != nullptr) return true;
    }
    return false;
}

void dispatchOutcome(Code code, bool flag) {
    RewardAdsInfo info;
    info.flag = flag;
    info.code = code;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kRewardCallbackEvent, &info);
}

class RewardUnlockTest : public designtest::DesignSceneTest {
protected:
    /// Opens the table of `item` where its locked icon is tapped; returns the icon that sparkles (null for
    /// a shape, whose strip sparkles by itself) and sets `key` and `index` to its reward.
    engine::Node* openAndFind(Item item) {
        if (item == Item::kCardSticker) {
            card_ = CardScene::create();
            scene()->addChild(card_);
            frame();
            chooseCategory(card_, 3);
            key_ = "tiezhi";
            index_ = 6;
            return card_->getItemBar()->getItemWidget(index_);
        }
        bag_ = BagScene::create();
        scene()->addChild(bag_);
        frame();
        if (item == Item::kBagShape) {
            key_ = "bag_icon";
            index_ = 5;
            return nullptr;
        }
        bag_->onShape(301, false);
        chooseCategory(bag_, 1);
        key_ = "pattern";
        index_ = 14;
        return bag_->getItemBar()->getItemWidget(index_);
    }
    /// Taps the locked icon as a child would.
    void tapLocked(Item item) {
        if (item == Item::kBagShape) {
            engine::ui::Widget* shape = bag_->getShapeStrip()->getShapeButton(index_);
            ASSERT_NE(shape, nullptr);
            bag_->getShapeStrip()->onIcon(shape, engine::ui::Widget::TouchEventType::ENDED);
            return;
        }
        tapItem(item == Item::kCardSticker ? card_->getItemBar() : bag_->getItemBar(), index_);
    }
    bool unlocked() const { return RewardManager::getInstance()->isRewarded(key_, index_); }
    /// The lock badge on the tapped item's button (the shape's in the strip).
    bool badged(Item item) const {
        engine::Node* button = item == Item::kBagShape ? bag_->getShapeStrip()->getShapeButton(index_)
                               : item == Item::kCardSticker ? itemButton(card_->getItemBar(), index_)
                                                            : itemButton(bag_->getItemBar(), index_);
        return button != nullptr && button->getChildByTag(unlockdecor::kBarBadgeTag) != nullptr;
    }

    BagScene* bag_ = nullptr;
    CardScene* card_ = nullptr;
    std::string key_;
    int index_ = 0;
};

TEST_F(RewardUnlockTest, EveryOutcomeOfTheVideoForEveryTable) {
    struct Case {
        Item item;
        Answer answer;
        bool flag;            // the platform's flag with a reward report
        bool interstitial;    // whether the fallback interstitial shows
        bool unlocks;
        std::vector<std::string> alerts;
    };
    const std::string congratulations = RewardUnlockFlow::kRewardAlert;
    const std::string failed = RewardUnlockFlow::kFailedAlert;
    const std::string offline = RewardUnlockFlow::kNoNetworkAlert;
    const Case cases[] = {
        {Item::kBagPaint, Answer::kRewarded, false, false, true, {congratulations}},
        {Item::kBagShape, Answer::kRewarded, false, false, true, {congratulations}},
        {Item::kCardSticker, Answer::kRewarded, false, false, true, {congratulations}},
        {Item::kBagPaint, Answer::kRewarded, true, false, false, {failed}},
        {Item::kCardSticker, Answer::kExpired, false, false, true, {congratulations}},
        {Item::kBagShape, Answer::kExpired, true, false, false, {failed}},
        {Item::kBagPaint, Answer::kRefused, false, true, true, {}},
        {Item::kCardSticker, Answer::kRefused, false, true, true, {}},
        {Item::kBagShape, Answer::kRefused, false, false, false, {offline}},
        {Item::kBagPaint, Answer::kLoadFailed, false, false, false, {}},
        {Item::kCardSticker, Answer::kLoadFailed, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << nameOf(c.item) << ", answer " << static_cast<int>(c.answer) << ", flag "
                                          << c.flag << ", interstitial " << c.interstitial);
        freshSettings();
        standins::reset();
        standins::script("SystemFunction.listAssetFiles", std::to_string(kListed));
        standins::script("SystemFunction.checkNetworkAvailable", "true");
        standins::script("RewardedAdsJni.show", c.answer == Answer::kRefused ? "false" : "true");
        standins::script("InterstitialAdsJni.show", c.interstitial ? "true" : "false");

        engine::Node* icon = openAndFind(c.item);
        ASSERT_FALSE(unlocked());
        ASSERT_TRUE(badged(c.item));
        forgetSounds();
        tapLocked(c.item);
        EXPECT_EQ(countCalls("RewardedAdsJni.show"), 1);
        switch (c.answer) {
            case Answer::kRewarded: reportReward(c.flag); break;
            case Answer::kExpired: dispatchOutcome(SceneController::CHECK_EXPIRED, c.flag); break;
            case Answer::kLoadFailed: reportRewardedLoadFailed(); break;
            case Answer::kRefused: break;  // reported during the tap
        }
        EXPECT_EQ(unlocked(), c.unlocks);
        EXPECT_EQ(badged(c.item), !c.unlocks);
        EXPECT_EQ(alerts(), c.alerts);
        EXPECT_EQ(playedCount(RewardUnlockFlow::kRewardSound), c.unlocks ? 1 : 0);
        const bool watched = c.unlocks && c.answer != Answer::kRefused;
        EXPECT_EQ(countCalls("AnalyticsCenterJni.sendEvent(RewaredAds, Play Successful.)"), watched ? 1 : 0);
        if (icon != nullptr) {
            EXPECT_EQ(hasSparkle(icon), c.unlocks) << "the sparkle on the item's icon";
        }
        EXPECT_EQ(countCalls("InterstitialAdsJni.show"), c.answer == Answer::kRefused ? 1 : 0);
        // The tap that unlocks never applies the item.
        if (bag_ != nullptr) {
            EXPECT_EQ(bag_->getShapeShown(), c.item == Item::kBagShape ? 0 : 301);
        }
        EXPECT_FALSE(bag_ != nullptr ? bag_->getRewardFlow()->isPending() : card_->getRewardFlow()->isPending());

        if (bag_ != nullptr) bag_->removeFromParent();
        if (card_ != nullptr) card_->removeFromParent();
        bag_ = nullptr;
        card_ = nullptr;
    }
}

TEST_F(RewardUnlockTest, WithoutNetworkOnlyTheAlertShowsAndThePaintStays) {
    standins::script("SystemFunction.checkNetworkAvailable", "false");
    openAndFind(Item::kBagPaint);
    bag_->onItemBar(2, false);
    tapLocked(Item::kBagPaint);
    EXPECT_EQ(alerts(), std::vector<std::string>{RewardUnlockFlow::kNoNetworkAlert});
    EXPECT_EQ(countCalls("RewardedAdsJni.show"), 0);
    EXPECT_FALSE(bag_->getRewardFlow()->isPending());
    EXPECT_TRUE(bag_->getBag()->isScribbleEnabled()) << "the paint chosen before is still on the brush";
    EXPECT_FALSE(unlocked());
}

TEST_F(RewardUnlockTest, AnOutcomeWithNothingPendingUnlocksNothing) {
    openAndFind(Item::kBagPaint);
    // A stray report before any request.
    dispatchOutcome(SceneController::REWARDED, false);
    EXPECT_TRUE(alerts().empty());

    // A request that ended without a reward, then a stray reward report for it.
    standins::script("RewardedAdsJni.show", "true");
    tapLocked(Item::kBagPaint);
    reportRewardedLoadFailed();
    dispatchOutcome(SceneController::REWARDED, false);
    EXPECT_FALSE(unlocked());
    EXPECT_TRUE(alerts().empty());

    // A granted reward reported twice unlocks and congratulates once.
    tapLocked(Item::kBagPaint);
    dispatchOutcome(SceneController::REWARDED, false);
    dispatchOutcome(SceneController::REWARDED, false);
    EXPECT_TRUE(unlocked());
    EXPECT_EQ(alerts(), std::vector<std::string>{RewardUnlockFlow::kRewardAlert});
    EXPECT_EQ(playedCount(RewardUnlockFlow::kRewardSound), 1);
}

TEST_F(RewardUnlockTest, AStripRebuiltUnderTheVideoFreesTheIconSafelyAndItsSparkleIsSkipped) {
    engine::RefPtr<engine::Node> icon(openAndFind(Item::kBagPaint));
    standins::script("RewardedAdsJni.show", "true");
    tapLocked(Item::kBagPaint);
    // The decorations category lists its own icons: the paint icons leave the strip.
    chooseCategory(bag_, 3);
    run(1.0f);  // the video plays on
    ASSERT_EQ(icon->getParent(), nullptr);
    EXPECT_EQ(icon->getReferenceCount(), 2u) << "the flow holds the icon beside this test";
    reportReward(false);
    EXPECT_TRUE(unlocked()) << "the unlock is stored all the same";
    EXPECT_EQ(alerts(), std::vector<std::string>{RewardUnlockFlow::kRewardAlert});
    EXPECT_FALSE(hasSparkle(icon.get())) << "no sparkle on an icon off the strip";
    EXPECT_EQ(icon->getReferenceCount(), 1u) << "and lets go of it once the outcome is used";
}

TEST_F(RewardUnlockTest, ALaterLockedTapReplacesThePendingRequest) {
    openAndFind(Item::kBagPaint);
    standins::script("RewardedAdsJni.show", "true");
    tapLocked(Item::kBagPaint);
    chooseCategory(bag_, 2);
    tapItem(bag_->getItemBar(), 5);  // pendant 5 is locked too
    EXPECT_EQ(bag_->getRewardFlow()->getKey(), "diaolian");
    EXPECT_EQ(bag_->getRewardFlow()->getIndex(), 5);
    reportReward(false);
    EXPECT_TRUE(RewardManager::getInstance()->isRewarded("diaolian", 5));
    EXPECT_FALSE(unlocked()) << "paint 14 waits for a video of its own";
}

// ---- the flow alone, as the dress-up scene uses it ----

TEST_F(RewardUnlockTest, TheDelayedFallbackChimesAtOnceAndUnlocksASecondLater) {
    engine::RefPtr<engine::Node> owner(engine::Node::create());
    scene()->addChild(owner.get());
    std::vector<std::string> refreshed;
    auto flow = std::make_unique<RewardUnlockFlow>(
        owner.get(), [&refreshed](const std::string& key, int index) { refreshed.push_back(key + std::to_string(index)); },
        1.0f);
    engine::RefPtr<engine::Node> icon(engine::Node::create());
    owner->addChild(icon.get());
    standins::script("InterstitialAdsJni.show", "true");

    ASSERT_TRUE(flow->request("top", 5, icon.get(), "top_5"));
    EXPECT_EQ(playedCount(RewardUnlockFlow::kRewardSound), 1);
    EXPECT_FALSE(RewardManager::getInstance()->isRewarded("top", 5));
    run(0.9f);
    EXPECT_TRUE(refreshed.empty());
    run(0.2f);
    EXPECT_EQ(refreshed, std::vector<std::string>{"top5"});
    EXPECT_TRUE(RewardManager::getInstance()->isRewarded("top", 5));
    EXPECT_TRUE(hasSparkle(icon.get()));

    // An owner that goes before the second is up takes the unlock with it.
    ASSERT_TRUE(flow->request("top", 6, nullptr, "top_6"));
    owner->removeFromParent();
    flow.reset();
    owner.reset();
    run(1.2f);
    EXPECT_FALSE(RewardManager::getInstance()->isRewarded("top", 6));
}

} // namespace
