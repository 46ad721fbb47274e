/*
 * Exercises the layer of corner buttons on an otherwise empty scene: clicks, popups, the settings
 * drawer, the sound switch and the cross-promotion button. The fixture adds the layer and notes
 * the name of each button whose touch ends, while the base fixture records the sounds. Popups are
 * reached through PopDialog's open dialog, which is shared, so a test must close one before it
 * taps the next corner button. The sound tests go through the settings store and CMAudioUtil, and
 * there the order is store first, then loading the switches, then building the layer.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "framework/CMAudioUtil.h"
#include "framework/PopDialog.h"
#include "framework/UIButtonLayer.h"
#include "game/scene/MapTestSupport.h"
#include "platform/moregame/VMQMoreGameButton.h"

namespace {

class UIButtonLayerTest : public gametest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        if (IsSkipped()) return;
        // An empty scene leaves the layer's buttons as the ones a search by name can find.
        start(engine::Scene::create());
        buttons_ = addButtons();
        ASSERT_NE(buttons_, nullptr);
    }

    // Needs a running scene, which takes the layer as its child. Gives null when the layout cannot
    // be loaded. The delegate adds a name only when a touch ends, so one tap adds one name
    // although it has several phases.
    UIButtonLayer* addButtons() {
        UIButtonLayer* layer = UIButtonLayer::create(UIButtonLayer::kLayoutFile, false);
        if (layer == nullptr) return nullptr;
        layer->setDelegate([this](engine::Ref* sender, UIButtonLayer::TouchType type) {
            if (type == UIButtonLayer::TouchType::ENDED)
                delegated_ += static_cast<engine::Node*>(sender)->getName();
            return true;
        });
        running()->addChild(layer);
        frame();
        return layer;
    }
    // Finds the box even while the drawer is folded and findVisible would give null. The result is
    // null too when the node is not a check box.
    engine::ui::CheckBox* box(const char* name) const {
        return dynamic_cast<engine::ui::CheckBox*>(buttons_->getRootNode()->findNodeByName(name));
    }
    // The question is a picture, not text, so it is told by its texture. Null means no dialog is
    // open or it has no image called "text".
    engine::Texture2D* question() const {
        PopDialog* open = PopDialog::getOpenDialog();
        auto* text = open ? dynamic_cast<engine::ui::ImageView*>(open->getRootNode()->findNodeByName("text"))
                          : nullptr;
        return text ? text->getRenderer()->getTexture() : nullptr;
    }
    // The cache gives the same texture for the same name, which is what makes comparing pointers
    // with question() work.
    static engine::Texture2D* picture(const char* name) {
        return engine::TextureCache::getInstance()->addImage(name);
    }
    // The tap toggles, so this unfolds only a folded drawer. The 0.4 s let it finish moving before
    // a test looks for the buttons inside.
    void unfold() {
        tapVisible("btn_unfold");
        runFor(0.4f);
    }

    UIButtonLayer* buttons_ = nullptr;
    std::string delegated_;
};

// Each corner button clicks exactly once (the layout carries no second click for them) and does its part.
TEST_F(UIButtonLayerTest, EachCornerButtonClicksOnceAndDoesItsPart) {
    struct Case {
        const char* button;
        const char* dialogRoot; // the layout the popup comes from, or null for none
        const char* questionPicture;
    };
    const Case cases[] = {
        {"btn_home", "popup", "ui/studio_ui/popup/text2.png"},
        {"btn_map", "popup", "ui/studio_ui/popup/text1.png"},
        {"btn_rate", "popup_rate", nullptr},
        {"btn_more", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        clearSounds();
        // Names are appended, so without this the second round would read "btn_homebtn_map".
        delegated_.clear();
        tapVisible(c.button);
        frame();
        EXPECT_EQ(countEffect(kClick), 1);
        EXPECT_EQ(delegated_, c.button);
        PopDialog* open = PopDialog::getOpenDialog();
        if (c.dialogRoot == nullptr) {
            EXPECT_EQ(open, nullptr);
            continue;
        }
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->getRootNode()->getName(), c.dialogRoot);
        if (c.questionPicture != nullptr) {
            EXPECT_EQ(question(), picture(c.questionPicture));
        }
        // Closed here so that the next corner button can be tapped and the next round does not see
        // this dialog as its own.
        PopDialog::clearDialog();
    }
    clearSounds();
    tapVisible("btn_next");
    EXPECT_EQ(countEffect(kClick), 1) << "only the layout's own click: the layer gives next no action";
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
}

TEST_F(UIButtonLayerTest, TheRatePromptsYesRatesAndItsNoOnlyCloses) {
    // One capture spans both halves, so "no" has to come first: once "rateUs" is in the log it
    // stays there and the check for its absence could not pass.
    engine::LogCapture log;
    tapVisible("btn_rate");
    runFor(0.5f);
    tapNode(PopDialog::getOpenDialog()->getRootNode()->findNodeByName("btn_no"));
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    EXPECT_FALSE(log.contains("rateUs"));

    tapVisible("btn_rate");
    runFor(0.5f);
    ASSERT_NE(PopDialog::getOpenDialog(), nullptr);
    tapNode(PopDialog::getOpenDialog()->getRootNode()->findNodeByName("btn_yes"));
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    EXPECT_TRUE(log.contains("rateUs")) << "the store rating was asked for (no Java side here)";
}

TEST_F(UIButtonLayerTest, TheDrawerUnfoldsWithTheSwitchAndFoldsAgain) {
    int opened = 0;
    // The count follows unfolding alone: 1 after the first, unchanged by closing, 2 after the
    // second.
    buttons_->setSettingOpenCallback([&opened] { ++opened; });
    EXPECT_FALSE(buttons_->isSettingOpen());
    EXPECT_EQ(findVisible("btn_music"), nullptr) << "folded at creation";

    unfold();
    EXPECT_TRUE(buttons_->isSettingOpen());
    EXPECT_EQ(opened, 1);
    EXPECT_NE(findVisible("btn_music"), nullptr);

    buttons_->playEnterAction();
    runFor(0.8f);
    EXPECT_TRUE(buttons_->isSettingOpen()) << "the enter action only plays";

    buttons_->closeSetting();
    runFor(0.4f);
    EXPECT_FALSE(buttons_->isSettingOpen());
    // Closing from code must clear the box as well, since the next tap on it is expected to unfold
    // the drawer again.
    EXPECT_FALSE(box("btn_unfold")->isSelected());
    EXPECT_EQ(findVisible("btn_music"), nullptr);
    // Closing a drawer that is already closed must leave it closed, not toggle it.
    buttons_->closeSetting();
    EXPECT_FALSE(buttons_->isSettingOpen());

    unfold();
    tapVisible("btn_unfold");
    runFor(0.4f);
    EXPECT_FALSE(buttons_->isSettingOpen());
    EXPECT_EQ(opened, 2);
}

// The switch shows "off" while the master or the voice switch is off; a tap toggles the master, and the
// store keeps it for the next launch.
TEST_F(UIButtonLayerTest, TheSoundSwitchShowsTheStoredStateAndKeepsItsChange) {
    // shownOff is the opposite of "both switches on", while allAudioAfterTap is simply the
    // opposite of allAudio: the tap never touches the voice switch.
    struct Case {
        bool allAudio;
        bool voice;
        bool shownOff;
        bool allAudioAfterTap;
    };
    const Case cases[] = {
        {true, true, false, false},
        {false, true, true, true},
        {true, false, true, false},
    };
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Read once up front, because each simulated launch below reopens the store from this same
    // file.
    const std::string file = store->getFilePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "all " << c.allAudio << " voice " << c.voice);
        // The old layer goes first so that a search by name cannot find its buttons. Until
        // addButtons runs again, buttons_ must not be used.
        buttons_->removeFromParent();
        store->setBoolForKey("AllAudio", c.allAudio);
        store->setBoolForKey("VoiceAudio", c.voice);
        store->flush();
        CMAudioUtil::getInstance()->loadAudioConfig();
        buttons_ = addButtons();
        EXPECT_EQ(box("btn_music")->isSelected(), c.shownOff);

        unfold();
        tapVisible("btn_music");
        frame();
        EXPECT_EQ(CMAudioUtil::getInstance()->isAllAudioOn(), c.allAudioAfterTap);
        // The box flips whatever the switches say. With master on and voice off it starts as off,
        // and the tap turns the master off too, yet the box now shows on.
        EXPECT_EQ(box("btn_music")->isSelected(), !c.shownOff) << "the box itself flips";

        // The next launch: the store read back from its file, the switches from the store.
        engine::UserDefault::resetForTesting(file);
        CMAudioUtil::getInstance()->loadAudioConfig();
        EXPECT_EQ(CMAudioUtil::getInstance()->isAllAudioOn(), c.allAudioAfterTap);
        buttons_->removeFromParent();
        buttons_ = addButtons();
        // After the relaunch the box follows the stored switches again. For master on and voice
        // off the tap left both off, so the box is back to off: !(false && false) is true.
        EXPECT_EQ(box("btn_music")->isSelected(), !(c.allAudioAfterTap && c.voice));
    }
}

TEST_F(UIButtonLayerTest, TurningSoundOffStillClicksAndTurningItOnIsSilent) {
    unfold();
    // Drops the click made by unfolding the drawer, which would otherwise be counted with the tap
    // below.
    clearSounds();
    tapVisible("btn_music");
    EXPECT_FALSE(CMAudioUtil::getInstance()->isAllAudioOn());
    EXPECT_EQ(countEffect(kClick), 1);
    clearSounds();
    tapVisible("btn_music");
    EXPECT_TRUE(CMAudioUtil::getInstance()->isAllAudioOn());
    // Both counts follow the state before the tap: sound was on for the first, which clicks, and
    // off for this one, which does not.
    EXPECT_EQ(countEffect(kClick), 0);
}

TEST_F(UIButtonLayerTest, TheSmallCrossPromotionButtonSitsInTheMiddleOfBtnMore) {
    engine::Node* holder = buttons_->getRootNode()->findNodeByName("btn_more");
    ASSERT_NE(holder, nullptr);
    VMQMoreGameButton* more = nullptr;
    for (engine::Node* child : holder->getChildren()) {
        if (auto* found = dynamic_cast<VMQMoreGameButton*>(child)) more = found;
    }
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isSmall());
    // The expected place is the holder's centre moved down by 2 points: a holder of 100 x 80 would
    // give (50, 38).
    const engine::Size& size = holder->getContentSize();
    EXPECT_EQ(more->getPosition(), engine::Vec2(size.width * 0.5f, size.height * 0.5f - 2.0f));
}

TEST_F(UIButtonLayerTest, TheLayerNeverTakesTheBackKeyAndAMissingLayoutGivesNoLayer) {
    EXPECT_FALSE(buttons_->onBackKeyDown());
    engine::LogCapture quiet;
    EXPECT_EQ(UIButtonLayer::create("ui/no_such_file.csb", true), nullptr);
}

} // namespace
