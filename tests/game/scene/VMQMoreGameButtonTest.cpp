/*
 * Tests the full-size cross-promotion button: its pictures, its rotating icon, its touches and its
 * reaction to a new download. The fixture writes the pictures to files and scripts their paths as
 * the platform service's answers, which has to happen before a button is created. Each test then
 * shows the button on a scene, steps time and compares textures, scales and tints. The mask
 * picture decides whether there is an icon at all, so a test that wants one writes the mask first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/draw/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchInput.h"
#include "game/scene/CoverFixture.h"
#include "platform/moregame/VMQMoreGameButton.h"

namespace {

constexpr const char* kMask = "content/moregames/moregame_mask.png";
// Both the button's position and the point where the tests touch it.
const engine::Vec2 kPlace(300.0f, 300.0f);

// The full button on a plain scene, with the service's pictures written to files and scripted as its answers.
class MoreGameButtonTest : public covertest::CoverFixture {
protected:
    void SetUp() override {
        CoverFixture::SetUp();
        if (IsSkipped()) return;
        first_ = writePicture("promo/first.png", 160, 160, 10);
        for (int n = 0; n < 3; ++n)
            icons_.push_back(writePicture("promo/icon_" + std::to_string(n) + ".png", 80, 80, 60 + 40 * n));
        button_ = writePicture("promo/button.png", 206, 284);
        standins::script("MoreGamesJni.getFirstAppIconPath", first_);
        standins::script("MoreGamesJni.getButtonImagePath", button_);
        // The index is static and outlives a button, so it is set again for every test. With 1,
        // the first change shows the second icon of the list.
        VMQMoreGameButton::setIconIndex(1);
    }

    // Whatever the button should find, such as the mask or a list of icons, must be in place
    // before this call. The scene owns the button, so the returned pointer is good only while that
    // scene lives.
    VMQMoreGameButton* showFullButton() {
        engine::Scene* scene = engine::Scene::create();
        VMQMoreGameButton* button = VMQMoreGameButton::create(false);
        button->setPosition(kPlace);
        button->setClickCall([this](VMQMoreGameButton*) { ++clicks_; });
        scene->addChild(button);
        start(scene);
        runFor(0.3f); // pictures read on the next frame, then the icon's pop-in
        return button;
    }

    // One finger through the same input, so that its phases belong to one touch.
    void touch(void (engine::TouchInput::*phase)(int, const int[], const engine::Vec2[]),
               const engine::Vec2& at) {
        const int ids[] = {1};
        const engine::Vec2 points[] = {at};
        (input_.*phase)(1, ids, points);
    }

    engine::TouchInput input_{engine::Director::getInstance()->getEventDispatcher()};

    std::string first_;
    std::vector<std::string> icons_;
    std::string button_;
    int clicks_ = 0;
};

// With three icons listed and the index starting at 1, the changes show 1, 2, then wrap to 0. With
// a single icon, index 1 already wraps to 0, so it shows each time.
struct IconListCase {
    const char* name;
    int listed;             // how many of the three icons the service lists
    std::vector<int> shown; // every 7 s: an index into the icons, or -1 for the first-app icon
};

class MoreGameIconOrderTest : public MoreGameButtonTest,
                              public ::testing::WithParamInterface<IconListCase> {};

TEST_P(MoreGameIconOrderTest, IconsChangeEverySevenSecondsFromTheSecondListed) {
    writePicture(kMask, 160, 160);
    // The service's answer is one string of paths joined by commas, with no comma before the
    // first.
    std::string list;
    for (int n = 0; n < GetParam().listed; ++n)
        list += (n > 0 ? "," : "") + icons_[static_cast<std::size_t>(n)];
    standins::script("MoreGamesJni.getIconsPath", list);

    VMQMoreGameButton* button = showFullButton();
    // The same sprite is kept through every change and only its texture and scale are replaced, so
    // the pointer can be taken once.
    engine::Sprite* icon = button->getIconSprite();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(icon->getTexture(), picture(first_));
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1.0f);

    for (int shown : GetParam().shown) {
        // The 0.3 s already run in showFullButton put these checks at about 7.3, 14.3 and 21.3 s,
        // a little after each change.
        runFor(VMQMoreGameButton::kIconInterval);
        const std::string& expected = shown < 0 ? first_ : icons_[static_cast<std::size_t>(shown)];
        EXPECT_EQ(icon->getTexture(), picture(expected)) << "expected " << expected;
        // The first-app picture is 160 wide and is shown at scale 1; a listed icon is 80 wide and
        // needs 160 / 80 = 2.
        EXPECT_FLOAT_EQ(icon->getScaleX(), shown < 0 ? 1.0f : 2.0f); // always 160 points wide
    }
}

// Three icons are followed for five changes to see the wrap and the second round; the shorter
// lists must repeat the same picture.
INSTANTIATE_TEST_SUITE_P(Lists, MoreGameIconOrderTest,
                         ::testing::Values(IconListCase{"three", 3, {1, 2, 0, 1, 2}},
                                           IconListCase{"one", 1, {0, 0, 0}},
                                           IconListCase{"none", 0, {-1, -1, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// No mask is written here, so the button must do without the icon, its holder and the clipping
// node, yet keep its own picture and its click.
TEST_F(MoreGameButtonTest, WithoutTheMaskTheButtonShowsAndWorksWithoutAnIcon) {
    engine::LogCapture log;
    VMQMoreGameButton* button = showFullButton();
    EXPECT_TRUE(log.contains("Can not find moregames/moregame_mask.png"));
    EXPECT_EQ(button->getIconSprite(), nullptr);
    EXPECT_EQ(button->getMaskHolder(), nullptr);
    for (engine::Node* child : button->getChildren())
        EXPECT_EQ(dynamic_cast<engine::ClippingNode*>(child), nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getTexture(), picture(button_));

    // A full interval passes with no icon sprite to change, and the button must still answer the
    // tap that follows.
    runFor(VMQMoreGameButton::kIconInterval); // nothing to change
    tapNode(button);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(MoreGameButtonTest, APressTintsAndOnlyAReleaseOnTheButtonClicks) {
    writePicture(kMask, 160, 160);
    VMQMoreGameButton* button = showFullButton();
    ASSERT_NE(button->getIconSprite(), nullptr);
    const engine::Vec2 outside(20.0f, 20.0f);
    // How a press ends: the phase to send, where it is sent and the clicks expected. The cancelled
    // row ends on the button itself, which shows that the phase matters as well as the place.
    struct Press {
        const char* name;
        void (engine::TouchInput::*end)(int, const int[], const engine::Vec2[]);
        engine::Vec2 endAt;
        int clicks;
    };
    for (const Press& press : {Press{"release outside", &engine::TouchInput::touchesEnded, outside, 0},
                               Press{"cancelled", &engine::TouchInput::touchesCancelled, kPlace, 0},
                               Press{"release on it", &engine::TouchInput::touchesEnded, kPlace, 1}}) {
        SCOPED_TRACE(press.name);
        clicks_ = 0;
        touch(&engine::TouchInput::touchesBegan, kPlace);
        // Checked before any frame is run: the tint must come with the touch itself, on the button
        // and its icon alike.
        EXPECT_EQ(button->getColor(), engine::Color3B::GRAY);
        EXPECT_EQ(button->getIconSprite()->getColor(), engine::Color3B::GRAY);
        frame();
        touch(press.end, press.endAt);
        EXPECT_EQ(clicks_, press.clicks);
        // The tint must go after every kind of ending, including those that do not click.
        EXPECT_EQ(button->getColor(), engine::Color3B::WHITE);
        EXPECT_EQ(button->getIconSprite()->getColor(), engine::Color3B::WHITE);
        frame();
    }
}

TEST_F(MoreGameButtonTest, ANewDownloadChangesThePicturesWithoutReplayingTheEntrance) {
    writePicture(kMask, 160, 160);
    VMQMoreGameButton* button = showFullButton();
    // The entrance must be over before the download arrives, or the scale checks at the end would
    // prove nothing.
    ASSERT_TRUE(button->isIconShown());
    const std::string newer = writePicture("promo/button2.png", 103, 142);
    // The new path is scripted before the callback, so that the button finds it when it asks
    // again.
    standins::script("MoreGamesJni.getButtonImagePath", newer);

    standins::callVoid(services_.back(), "nativeMoreGamesIconDownloaded", "()V");
    EXPECT_EQ(button->getTexture(), picture(button_)) << "read on the next frame";
    frame();
    frame();
    EXPECT_EQ(button->getTexture(), picture(newer));
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    // Looked at after only two frames on purpose: a restarted pop-in would still be well below 1,
    // whereas after 0.3 s it would have ended and gone unnoticed.
    EXPECT_FLOAT_EQ(button->getIconSprite()->getScaleX(), 1.0f) << "no second pop-in from 0";
}

TEST_F(MoreGameButtonTest, WithoutPicturesItStaysHiddenAndClaimsNoTouch) {
    standins::scriptNull("MoreGamesJni.getButtonImagePath");
    VMQMoreGameButton* button = showFullButton();
    EXPECT_FALSE(button->isVisible());
    // The tap lands where the button would be. The white colour afterwards shows that the press
    // was not taken either, not just that no click came of it.
    tap(kPlace);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(button->getColor(), engine::Color3B::WHITE);
}

} // namespace
