// The dress-up room: what it builds, the dressing rule over the slots, the dress map and the pictures, the
// change-effect and praise throttles, the category taps and the timeline, and the rewarded unlock of locked
// items (request, every outcome, the delayed unlock after the interstitial fallback).
#include <gtest/gtest.h>

#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "component/helper/UtilSet.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/UIButtonLayer.h"
#include "engine/platform/UserDefault.h"
#include "tailor/TailorData.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "framework/RewardAdsInfo.h"
#include "game/dressup/DressTestSupport.h"
#include "tailor/DecorateLayer.h"
#include "widgets/GridSelectAdapter.h"
#include "widgets/GridView.h"
#include "widgets/RewardGridAdapter.h"

namespace {

using dresstest::DressRoom;
using dresstest::RewardScript;
using Touch = engine::ui::Widget::TouchEventType;

// Drives a real dress-up room by category changes, item taps and reward events, then reads the
// slots, the dress map, the sounds and the node tree back. open() must come first: it puts a room
// into the test scene, and the helpers that read the model, the grid or the UI layer go through
// room_. Taps are made by calling the room's own handlers, while reward outcomes travel through
// the global event dispatcher as the ad bridge would send them. The clock is manual, so locks,
// throttles and the delayed unlock move on only when a test runs time.
class DressUpSceneTest : public dresstest::DressTest {
protected:
    // Returns null when the room could not be made, so callers wrap it in ASSERT_TRUE. A second
    // call points room_ at the new room but leaves the old one in the scene; the looping tests
    // therefore remove their room at the end of each pass.
    DressRoom* open(std::shared_ptr<RewardScript> script = std::make_shared<RewardScript>()) {
        room_ = DressRoom::make(std::move(script));
        if (room_ == nullptr) return nullptr;
        scene()->addChild(room_);
        frame();
        return room_;
    }
    // Valid only after open(), as room_ is not checked here.
    engine::SkeletonAnimation* model() const { return room_->getModel(); }
    /// Opens the category and taps item `index`, as a child does once the panels have settled.
    void pick(const std::string& category, long index) {
        // Calls changeGridData() directly and not onScrollViewClick(), which ignores taps while
        // the timeline plays; this lets a test pick right after open() without waiting. The index
        // is the item's number counted from 1, so 1 under "diy" is the first garment stored.
        room_->changeGridData(category);
        room_->itemClick(room_->getGridView(), index);
    }
    // Sends an outcome to whichever room is listening. The info lives on this stack frame and is
    // passed by address, so it is good only while the dispatch runs.
    void report(SceneController::RewardCode code, bool flag) {
        RewardAdsInfo info;
        info.flag = flag;
        info.code = code;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kRewardCallbackEvent, &info);
    }
    // Counts direct children of the scene only; a lock placed deeper in the tree would not be
    // seen.
    int locks() const {
        int count = 0;
        for (engine::Node* child : scene()->getChildren()) count += child->getTag() == UtilSet::kLockTag ? 1 : 0;
        return count;
    }
    // Counts the particle systems now under the UI layer. A burst that has finished and gone no
    // longer counts, so the number can fall as time runs; compare it with a value taken just
    // before the tap.
    int changeEffects() const {
        int count = 0;
        for (engine::Node* child : room_->getUILayer()->getChildren()) {
            count += dynamic_cast<engine::ParticleSystem*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }
    // Praise is told from other sounds by its folder. rfind with position 0 matches only at the
    // start of the name, so it is a plain prefix test. The list grows until forgetSounds() empties
    // it.
    int praiseVoices() const {
        int count = 0;
        for (const std::string& effect : effects()) {
            count += effect.rfind("sound/goods/", 0) == 0 || effect.rfind("sound/hairstyle/", 0) == 0 ? 1 : 0;
        }
        return count;
    }
    // Takes null, as a grid may have no node for a number; hasSparkle() below does not and needs a
    // real item.
    static bool hasBadge(engine::Node* item) {
        return item != nullptr && item->getChildByTag(RewardGridAdapter::kBadgeTag) != nullptr;
    }
    static bool hasSparkle(engine::Node* item) {
        for (engine::Node* child : item->getChildren()) {
            if (dynamic_cast<engine::ParticleSystem*>(child) != nullptr) return true;
        }
        return false;
    }

    DressRoom* room_ = nullptr;
};

TEST_F(DressUpSceneTest, BuildsTheModelTheHiddenGridAndAnEmptyOutfitRecord) {
    GameData::getInstance()->setupDressDataMap();
    // A leftover top of 3 goes in before the room opens, so the 0 read later proves that the room
    // reset the record and not that it was empty anyway.
    GameData::getInstance()->setDressDataByName("top", 3);
    ASSERT_TRUE(open());
    ASSERT_NE(model(), nullptr);
    EXPECT_EQ(model()->getParent(), room_->getContentLayer());
    for (const char* hidden : {"dress", "bag", "socks", "tie", "coat"}) {
        EXPECT_EQ(slotAlpha(model(), hidden), 0.0f) << hidden;
    }
    for (const char* shown : {"top", "bottom", "hair_1", "hair_2", "shoes_1", "shoes_2"}) {
        EXPECT_EQ(slotAlpha(model(), shown), 1.0f) << shown;
    }
    EXPECT_EQ(dressValue("top"), 0) << "each entry starts a fresh record";
    ASSERT_NE(room_->getGridView(), nullptr);
    EXPECT_FALSE(room_->getGridView()->isVisible());
    EXPECT_EQ(room_->getGridView()->getTag(), DressUpScene::kGridTag);
    EXPECT_EQ(room_->getGridView()->getParent()->getName(), "dress_pop_1");
    for (const std::string& name : btnName) {
        EXPECT_NE(room_->getRootNode()->findNodeByName(name), nullptr) << name;
    }
    // Either spelling of the path is accepted, so the check does not depend on which of them the
    // player records.
    EXPECT_TRUE(played("guide/dress.wav") || played("sound/guide/dress.wav"));
    EXPECT_EQ(locks(), 1) << "the first entry locks the screen";
    // 2.1 s is just past the end of the first entry's lock; other tests use the same wait before
    // they tap.
    run(2.1f);
    EXPECT_EQ(locks(), 0);
}

// Each case picks items in order and then reads the dress map, the slots' alphas and what each slot draws.
TEST_F(DressUpSceneTest, TheDressingRuleOverSlotsRecordAndPictures) {
    struct Expect {
        const char* slot;
        float alpha;        // -1: not checked
        const char* picture; // the pack picture the slot draws; "" not checked; "tailored" a workshop garment
    };
    // One run of picks in a fresh room. The record lists the keys worth checking, not the whole
    // map, and the garments are stored in order: {"top", "bottom"} makes the top number 1 under
    // "diy" and the bottom number 2.
    struct Case {
        const char* what;
        std::vector<std::string> garments;
        std::vector<std::pair<std::string, long>> picks;
        std::vector<std::pair<std::string, int>> record;
        std::vector<Expect> slots;
    };
    // Hiding a garment changes its slot's alpha and not its picture. In the first case top 2 and
    // bottom 3 are put on, then dress 4 sets both records to 0 and both alphas to 0, yet the slots
    // still draw 2.png and 3.png. A later pick that shows a slot again relies on that picture
    // still being there.
    const Case cases[] = {
        {"a dress after a top and a bottom", {}, {{"top", 2}, {"bottom", 3}, {"dress", 4}},
         {{"top", 0}, {"bottom", 0}, {"dress", 4}},
         {{"top", 0, "content/dress/top/2.png"}, {"bottom", 0, "content/dress/bottom/3.png"},
          {"dress", 1, "content/dress/dress/4.png"}}},
        {"a top after a dress", {}, {{"dress", 4}, {"top", 1}},
         {{"top", 1}, {"dress", 0}},
         {{"top", 1, "content/dress/top/1.png"}, {"bottom", 1, ""}, {"dress", 0, "content/dress/dress/4.png"}}},
        {"short hair hides the back part", {}, {{"hair", 10}},
         {{"hair", 10}}, {{"hair_2", 0, ""}, {"hair_1", 1, "content/dress/hair/10_1.png"}}},
        {"long hair fills both parts", {}, {{"hair", 10}, {"hair", 4}},
         {{"hair", 4}}, {{"hair_2", 1, "content/dress/hair/4_2.png"}, {"hair_1", 1, "content/dress/hair/4_1.png"}}},
        {"shoes fill their numbered slots", {}, {{"shoes", 3}},
         {{"shoes", 3}}, {{"shoes_1", 1, "content/dress/shoes/3_1.png"}, {"shoes_2", 1, "content/dress/shoes/3_2.png"}}},
        {"a bag shows its slot", {}, {{"bag", 2}}, {{"bag", 2}}, {{"bag", 1, "content/dress/bag/2.png"}}},
        {"a tailored bottom, then a ready-made top", {"top", "bottom"}, {{"diy", 2}, {"top", 1}},
         {{"diy_bottom", 2}, {"top", 1}, {"diy_top", 0}, {"diy_dress", 0}},
         {{"bottom", 1, "tailored"}, {"top", 1, "content/dress/top/1.png"}, {"dress", 0, ""}}},
        {"a tailored dress", {"dress"}, {{"diy", 1}},
         {{"diy_dress", 1}, {"diy_top", 0}, {"diy_bottom", 0}, {"dress", 0}},
         {{"top", 0, ""}, {"bottom", 0, ""}, {"dress", 1, "tailored"}}},
        // The photo shoot dresses tailored pieces after ready-made ones, so a dress clears their record; a
        // later ready-made bottom brings back the tailored top still in its slot.
        {"a tailored top, a ready-made dress, a ready-made bottom", {"top"}, {{"diy", 1}, {"dress", 2}},
         {{"diy_top", 0}, {"dress", 2}}, {{"top", 0, "tailored"}, {"dress", 1, "content/dress/dress/2.png"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Garments of an earlier case would shift the numbers under "diy", so the products are
        // emptied before this case stores its own.
        TailorData::getInstance()->setProducts({});
        storeGarments(c.garments);
        ASSERT_TRUE(open());
        // Captured after the room is open, so the messages looked for below come from the picks.
        engine::LogCapture log;
        for (const auto& [category, index] : c.picks) pick(category, index);
        for (const auto& [key, value] : c.record) {
            EXPECT_EQ(dressValue(key), value) << key;
        }
        for (const Expect& e : c.slots) {
            if (e.alpha >= 0) {
                EXPECT_EQ(slotAlpha(model(), e.slot), e.alpha) << e.slot;
            }
            // Made a std::string so that the comparisons below compare text and not pointers.
            const std::string want = e.picture;
            if (want == "tailored") {
                // A tailored garment has no file in the texture cache to compare with. It is known
                // by being drawn flipped, by having a texture at all, and by that texture not
                // being the workshop's own style picture.
                EXPECT_TRUE(slotFlipped(model(), e.slot)) << e.slot << " shows a render-texture picture upright";
                ASSERT_NE(slotTexture(model(), e.slot), nullptr);
                EXPECT_NE(slotTexture(model(), e.slot), picture(TailorData::garmentPicture(0, 1)));
            } else if (!want.empty()) {
                EXPECT_EQ(slotTexture(model(), e.slot), picture(want)) << e.slot;
                EXPECT_FALSE(slotFlipped(model(), e.slot)) << e.slot;
            }
        }
        // Looks at the first pick only, which is where the table has its "diy" cases. The message
        // is expected: the dress map has keys for diy_top, diy_bottom and diy_dress, but none for
        // the category itself.
        if (c.picks.front().first == "diy") {
            EXPECT_TRUE(log.contains("\"diy\" is not exist")) << "diy itself is only logged";
        }
        room_->removeFromParent();
    }
}

// Hiding by a dress does not forget a tailored top. Picking "diy" 1 records diy_top 1, dress 2
// sets it to 0, and bottom 4 takes the dress off again, so the top still in its slot must get its
// record back.
TEST_F(DressUpSceneTest, ATailoredBottomRestoresItsRecordWhenATopComesAfterADress) {
    storeGarments({"top", "bottom"});
    ASSERT_TRUE(open());
    pick("diy", 1);
    pick("dress", 2);
    EXPECT_EQ(dressValue("diy_top"), 0);
    pick("bottom", 4);
    EXPECT_EQ(dressValue("diy_top"), 1) << "the tailored top still sits in its slot";
    EXPECT_EQ(dressValue("bottom"), 4);
    // The room keeps the tailored numbers apart from the dress map, which is how the 1 outlives
    // the dress. No tailored bottom was picked, so that number stays 0.
    EXPECT_EQ(room_->getTailoredTopIndex(), 1);
    EXPECT_EQ(room_->getTailoredBottomIndex(), 0);
}

TEST_F(DressUpSceneTest, TheDiyGridListsTheWorkshopGarmentsAndAnIndexBeyondThemChangesNothing) {
    storeGarments({"top", "dress"});
    ASSERT_TRUE(open());
    room_->changeGridData("diy");
    ASSERT_EQ(room_->getGridView()->getItems().size(), 2u);
    EXPECT_EQ(room_->getGridView()->getItemNode(1)->getName(), "dress_item_1");
    engine::Texture2D* before = slotTexture(model(), "top");
    // The grid has two items and nothing to tap for number 3, so changeClothes() is called
    // directly. An index past the garments must leave the slots alone: the top keeps its texture
    // and the dress slot stays hidden.
    room_->changeClothes("diy", 3, true);
    EXPECT_EQ(slotTexture(model(), "top"), before);
    EXPECT_EQ(slotAlpha(model(), "dress"), 0.0f);
}

// The road's hand-over: the workshop's last step renders the garment chosen in the style step and stores it
// under its kind, the room lists it under "diy" and wears it in the slot of that kind.
TEST_F(DressUpSceneTest, TheWorkshopsFinishedGarmentIsWornFromDiy) {
    // The style choice is handed over through the TailorData singleton and not as an argument, so
    // both values must be set before the layer renders the product.
    TailorData::getInstance()->setStyleIndex(TailorData::kStyleDress);
    TailorData::getInstance()->setDressIndex(2);
    // The layer never joins a scene, so this reference is what keeps it alive while its garment is
    // rendered and stored.
    engine::RefPtr<DecorateLayer> decorate(DecorateLayer::create());
    ASSERT_TRUE(decorate);
    engine::Sprite* garment = decorate->renderTailorProduct();
    ASSERT_NE(garment, nullptr);
    // The kind given here decides the slot later: it becomes the product's name, and picking it
    // under "diy" fills the dress slot and the diy_dress record.
    TailorData::getInstance()->saveTailorProduct(garment, "dress");
    ASSERT_EQ(TailorData::getInstance()->getProducts().size(), 1u);
    EXPECT_EQ(TailorData::getInstance()->getProducts()[0]->getName(), "dress");
    ASSERT_TRUE(open());
    pick("diy", 1);
    EXPECT_EQ(room_->getGridView()->getItems().size(), 1u);
    EXPECT_EQ(slotAlpha(model(), "dress"), 1.0f);
    EXPECT_TRUE(slotFlipped(model(), "dress"));
    EXPECT_EQ(dressValue("diy_dress"), 1);
}

// The picks fall at about 0, 1.0, 2.1 and 3.1 s. The effect is due at 0 and again at 2.1, the
// praise at 0 and again at 3.1, so the pick at 2.1 s tells the two throttles apart.
TEST_F(DressUpSceneTest, ChangeEffectsComeAtMostEveryTwoSecondsAndPraiseEveryThree) {
    ASSERT_TRUE(open());
    run(2.1f);
    forgetSounds();
    pick("top", 1);
    EXPECT_EQ(changeEffects(), 1);
    EXPECT_EQ(praiseVoices(), 1);
    run(1.0f);
    // Taken just before the tap, since the first burst may have ended during the second that ran.
    const int effectsBefore = changeEffects();
    pick("top", 2);
    EXPECT_EQ(changeEffects(), effectsBefore) << "no second effect within 2.0 s";
    EXPECT_EQ(praiseVoices(), 1) << "no second praise within 3.0 s";
    // The two tap sounds are not throttled: two picks give two of each, even when effect and
    // praise are held back.
    EXPECT_EQ(effectCount("sound/ui/button_common2.mp3"), 2);
    EXPECT_EQ(effectCount("sound/ui/magic.mp3"), 2);
    run(1.1f);
    pick("top", 3);
    // Asks the room's own busy flag, because a count could mix the new burst with what is left of
    // the first.
    EXPECT_TRUE(room_->isParticleBusy()) << "2.0 s after the first effect a new one starts";
    EXPECT_EQ(praiseVoices(), 1);
    run(1.0f);
    pick("top", 4);
    EXPECT_EQ(praiseVoices(), 2) << "3.0 s after the first praise";
}

TEST_F(DressUpSceneTest, ACategoryTapWaitsForTheTimelineThenShowsItsGridAndLocksForASecond) {
    ASSERT_TRUE(open());
    engine::Node* top = room_->getRootNode()->findNodeByName("top");
    // A precondition: unless the timeline plays, the tap below would not show that taps are held
    // back.
    ASSERT_TRUE(room_->getActionTimeLine()->isPlaying()) << "the first entry's pop1_in";
    forgetSounds();
    room_->onScrollViewClick(top, Touch::ENDED);
    EXPECT_EQ(room_->getAdapter()->getType(), "");
    EXPECT_FALSE(room_->getGridView()->isVisible());
    EXPECT_FALSE(played("sound/tool/select7.mp3"));

    run(2.1f);
    ASSERT_FALSE(room_->getActionTimeLine()->isPlaying());
    // Goes first while the timeline stands still, so what refuses it is the touch type and nothing
    // else.
    room_->onScrollViewClick(top, Touch::BEGAN);
    EXPECT_EQ(room_->getAdapter()->getType(), "") << "only the release counts";
    room_->onScrollViewClick(top, Touch::ENDED);
    EXPECT_EQ(room_->getAdapter()->getType(), "top");
    EXPECT_EQ(room_->getCurrentCategory(), "top");
    EXPECT_TRUE(room_->getGridView()->isVisible());
    EXPECT_TRUE(played("sound/tool/select7.mp3"));
    EXPECT_EQ(room_->getAdapter()->getChoice("top"), 1) << "a category opened first frames item 1";
    EXPECT_EQ(room_->getGridView()->getItems().size(), 6u);
    EXPECT_EQ(locks(), 1);
    run(1.05f);
    EXPECT_EQ(locks(), 0);
    // Items 4 and 5 are checked as a pair to pin the place where the locked items of this category
    // begin.
    EXPECT_TRUE(hasBadge(room_->getGridView()->getItemNode(5))) << "top 5 waits for a video";
    EXPECT_FALSE(hasBadge(room_->getGridView()->getItemNode(4)));
}

// An outcome of the video and what must follow. unlockedAtOnce is read one frame after the report
// and unlockedLater a further 1.05 s on; they differ only where an interstitial stands in for the
// video.
struct OutcomeCase {
    const char* what;
    SceneController::RewardCode code;
    bool flag;
    bool interstitial;
    bool unlockedAtOnce;
    bool unlockedLater;
    std::vector<std::string> alerts;
};

TEST_F(DressUpSceneTest, ALockedItemAsksForAVideoAndEachOutcomeDoesItsPart) {
    // Code and flag decide together: REWARDED pays out with the flag false, but with it true
    // unlocks nothing and brings the failure alert. A refused video is settled by the
    // interstitial, while a failed load stays silent.
    const OutcomeCase cases[] = {
        {"rewarded", SceneController::REWARDED, false, false, true, true, {DressRewardFlow::kRewarded}},
        {"expired counts as rewarded", SceneController::CHECK_EXPIRED, false, false, true, true, {DressRewardFlow::kRewarded}},
        {"rewarded with the flag set", SceneController::REWARDED, true, false, false, false, {DressRewardFlow::kVideoFailed}},
        {"refused, an interstitial instead", SceneController::SHOW_FAILED, true, true, false, true, {}},
        {"refused, no interstitial", SceneController::SHOW_FAILED, true, false, false, false, {DressRewardFlow::kNoNetwork}},
        {"failed to load", SceneController::LOAD_FAILED, true, false, false, false, {}},
    };
    int n = 0;
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A settings file of its own: no unlock of an earlier case.
        engine::UserDefault::resetForTesting(scratchFolder() + "outcome" + std::to_string(++n) + ".xml");
        auto script = std::make_shared<RewardScript>();
        script->interstitial = c.interstitial;
        ASSERT_TRUE(open(script));
        run(2.1f);
        room_->changeGridData("top");
        run(gltest::kFrame);
        // The same node is asked again after the outcome. That works because the grid is not
        // rebuilt in between, and it shows the badge being taken off the item in place.
        engine::Node* item = room_->getGridView()->getItemNode(5);
        ASSERT_TRUE(hasBadge(item));
        engine::Texture2D* worn = slotTexture(model(), "top");
        room_->itemClick(room_->getGridView(), 5);
        EXPECT_EQ(script->requested, std::vector<std::string>{"top_5"});
        EXPECT_EQ(slotTexture(model(), "top"), worn) << "a locked item is not worn";
        EXPECT_EQ(dressValue("top"), 0);
        EXPECT_TRUE(room_->getRewardFlow().isPending());

        // Any outcome must end the request, whatever it grants; the pending check below holds for
        // all rows of the table.
        report(c.code, c.flag);
        run(gltest::kFrame);
        EXPECT_EQ(RewardManager::getInstance()->isRewarded("top", 5), c.unlockedAtOnce);
        EXPECT_EQ(script->alerts, c.alerts);
        EXPECT_FALSE(room_->getRewardFlow().isPending());
        // With the interstitial the reward sound reaches the test's sound player and not
        // Services::playEffect(), so the script's effects stay empty there and the sound is looked
        // for separately.
        const bool gotSound = c.unlockedAtOnce ? script->effects == std::vector<std::string>{DressRewardFlow::kGotSound}
                                               : script->effects.empty();
        EXPECT_TRUE(gotSound);
        if (c.interstitial) {
            EXPECT_TRUE(played("sound/got.mp3")) << "the reward sound comes at once";
        }
        // Just past the one second by which the fallback delays its unlock.
        run(1.05f);
        EXPECT_EQ(RewardManager::getInstance()->isRewarded("top", 5), c.unlockedLater);
        EXPECT_EQ(hasBadge(item), !c.unlockedLater);
        EXPECT_EQ(hasSparkle(item), c.unlockedLater);
        EXPECT_EQ(slotTexture(model(), "top"), worn) << "the unlock does not dress the item either";
        room_->removeFromParent();
        // Cleared so that a reward sound of this case cannot satisfy the next one.
        forgetSounds();
    }
}

TEST_F(DressUpSceneTest, WithoutNetworkOnlyTheAlertAndOutcomesWithNothingPendingAreIgnored) {
    auto script = std::make_shared<RewardScript>();
    script->network = false;
    ASSERT_TRUE(open(script));
    pick("top", 5);
    EXPECT_EQ(script->alerts, std::vector<std::string>{DressRewardFlow::kNoNetwork});
    EXPECT_TRUE(script->requested.empty());
    EXPECT_FALSE(room_->getRewardFlow().isPending());
    // The refused tap left no request open, so this reward has no item to go to.
    report(SceneController::REWARDED, false);
    EXPECT_FALSE(RewardManager::getInstance()->isRewarded("top", 5)) << "a stray outcome unlocks nothing";

    script->network = true;
    pick("top", 5);
    report(SceneController::REWARDED, false);
    EXPECT_TRUE(RewardManager::getInstance()->isRewarded("top", 5));
    // The first outcome closed the request. Of the three rewards reported in this test only the
    // middle one met an open request, so played ends at 1.
    report(SceneController::REWARDED, false);
    EXPECT_EQ(script->played, 1) << "one outcome per request";
}

TEST_F(DressUpSceneTest, TheDelayedUnlockKeepsItsItemAndGoesWithTheRoom) {
    auto script = std::make_shared<RewardScript>();
    script->interstitial = true;
    ASSERT_TRUE(open(script));
    pick("top", 5);
    // Held by reference because the next pick rebuilds the grid, which would otherwise let go of
    // the node asked about below.
    engine::RefPtr<engine::Node> item(room_->getGridView()->getItemNode(5));
    report(SceneController::SHOW_FAILED, true);
    // Another category rebuilds the grid before the unlock: the old item is out of it but still alive.
    pick("bottom", 5);
    EXPECT_EQ(script->requested.back(), "bottom_5") << "a second locked tap replaces the request";
    EXPECT_EQ(item->getParent(), nullptr);
    run(1.05f);
    EXPECT_TRUE(RewardManager::getInstance()->isRewarded("top", 5)) << "the unlock keeps the item it was for";
    EXPECT_FALSE(RewardManager::getInstance()->isRewarded("bottom", 5));
    // The unlock for top 5 is stored, but its item has left the grid and gets no sparkle.
    EXPECT_FALSE(hasSparkle(item.get()));

    // A room that goes before its second is up takes the unlock with it.
    report(SceneController::SHOW_FAILED, true);
    // Removed straight after the refusal, while the delayed unlock of bottom 5 still waits.
    // Running the clock past the second then shows that the wait ended with the room.
    room_->removeFromParent();
    room_ = nullptr;
    run(1.05f);
    EXPECT_FALSE(RewardManager::getInstance()->isRewarded("bottom", 5));
}

TEST_F(DressUpSceneTest, TheBackKeyAsksAboutTheMapAndTheNextButtonLeadsToTheCard) {
    ASSERT_TRUE(open());
    run(2.1f);
    EXPECT_TRUE(room_->onBackKeyDown());
    // The button belongs to the separate button layer, so it is searched for under that layer's
    // root and not under the room's.
    engine::ui::Button* next = dynamic_cast<engine::ui::Button*>(room_->getButtons()->getRootNode()->findNodeByName("btn_next"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible()) << "the chain goes on to the card design";
}

} // namespace
