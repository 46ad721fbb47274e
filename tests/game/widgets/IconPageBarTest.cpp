/*
 * Builds button bars over generated pictures and checks where their buttons stand, when a press
 * counts and how the bar slides in. A category name picks the button set, and displayUI runs after
 * the setters and before the bar joins the scene. Presses arrive through the callback into a
 * vector owned by the fixture, so a test can compare the whole sequence of button numbers. A press
 * also writes a tool name into the GameData singleton, which the base fixture resets before the
 * next test.
 */
#include "widgets/IconPageBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/helper/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PageView.h"
#include "game/widgets/WidgetTestSupport.h"

using engine::Size;
using engine::Vec2;

namespace {

class IconPageBarTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The base SetUp can skip the test and return before the resource root is in place, so no
        // picture may be written then.
        if (IsSkipped()) return;
        for (const char* name : {"btn_color", "btn_diaolian", "btn_decorate"}) picture(std::string("bag2/") + name + ".png", 110, 110);
        for (const char* name : {"1_card", "2_format", "3_tiezhi", "4_pen", "5_card_set"}) {
            picture(std::string("card/") + name + ".png", 110, 110);
        }
    }

    // The scenes' bar: their width x 150, one page. It stands with its centre line at x 320 so that its
    // buttons are on the screen.
    IconPageBar* makeBar(const std::string& func, int pages = 1) {
        IconPageBar* bar = IconPageBar::create();
        bar->setFuncName(func);
        bar->setIsRunAnimation(true);
        bar->setPagCount(pages);
        bar->setContentSize(Size(640, 150));
        bar->setIconSize(Size(110, 110));
        bar->setPosition(320, 100);
        bar->toolCallback = [this](int button) { presses_.push_back(button); };
        bar->displayUI();
        scene()->addChild(bar);
        step();
        return bar;
    }
    // Buttons are tagged from 1, left to right. Page 0 has to exist, so this does not suit a bar
    // made with no pages.
    static engine::Node* button(IconPageBar* bar, int k) {
        return bar->getPageView()->getPage(0)->getChildByTag(k);
    }

    std::vector<int> presses_;
};

TEST_F(IconPageBarTest, ButtonsStandAtQuartersOrSixthsOfTheWidth) {
    struct Case {
        const char* func;
        std::vector<int> xs;
        std::vector<std::string> names;
    };
    // Three buttons divide 640 by four (160, 320, 480), five divide it by six. The sixths lose
    // their fraction: 640 / 6 = 106.67 gives 106 and 5 * 640 / 6 = 533.33 gives 533.
    const std::vector<Case> cases = {
        {"bag2", {160, 320, 480}, {"pattern", "diaolian", "deco"}},
        {"card", {106, 213, 320, 426, 533}, {"card", "format", "tiezhi", "signatur", "set"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.func);
        IconPageBar* bar = makeBar(c.func);
        engine::ui::Widget* page = bar->getPageView()->getPage(0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getChildrenCount(), c.xs.size());
        for (std::size_t k = 1; k <= c.xs.size(); ++k) {
            engine::Node* b = button(bar, static_cast<int>(k));
            ASSERT_NE(b, nullptr) << k;
            EXPECT_EQ(b->getPosition(), Vec2(static_cast<float>(c.xs[k - 1]), 0)) << k;
            EXPECT_EQ(b->getName(), c.names[k - 1]);
            EXPECT_EQ(b->getLocalZOrder(), 2);
        }
        EXPECT_FALSE(bar->getPageView()->isClippingEnabled());
        bar->removeFromParent();
    }
    EXPECT_TRUE(makeBar("bag2", 0)->getPageView()->getPages().empty()) << "no pages, no buttons";
}

TEST_F(IconPageBarTest, APressActsWhenTheFingerGoesDownAndTheGuardAbsorbsTheRest) {
    IconPageBar* bar = makeBar("bag2");
    const Vec2 first = centreOf(button(bar, 1)), second = centreOf(button(bar, 2)), third = centreOf(button(bar, 3));

    began(1, first);
    EXPECT_EQ(presses_, std::vector<int>{1}) << "on the way down";
    EXPECT_EQ(GameData::getInstance()->getBagToolName(), "pattern");
    EXPECT_TRUE(bar->isScheduled(IconPageBar::kGuardKey));
    step(5);
    ended(1, first);
    tap(second);
    EXPECT_EQ(presses_, std::vector<int>{1}) << "the release and a second button within 0.3 s do nothing";
    runFor(0.3f);
    EXPECT_FALSE(bar->isScheduled(IconPageBar::kGuardKey));

    began(1, third);
    // 0.35 s outlasts the 0.3 s guard, so the small move counts as a second press of button 3 and
    // starts the guard again. The release right after it is absorbed, which leaves two threes and
    // not three.
    runFor(0.35f);
    moved(1, third + Vec2(3, 0));
    ended(1, third + Vec2(3, 0));
    EXPECT_EQ(presses_, (std::vector<int>{1, 3, 3})) << "a press held past the guard acts again on its next event";
    EXPECT_EQ(bar->getSelectedButton(), 3);
    EXPECT_EQ(GameData::getInstance()->getBagToolName(), "deco");
}

TEST_F(IconPageBarTest, EnteringSlidesToTheInPoint) {
    IconPageBar* bar = makeBar("bag2");
    bar->setPosition(0, -150);
    bar->setInPoint(Vec2(0, 0));
    bar->viewEnter();
    // The slide is caught part way at 0.15 s, has arrived by 0.35 s, and gets another 0.2 s before
    // the check that no action is left running.
    runFor(0.15f);
    EXPECT_GT(bar->getPositionY(), -150.0f);
    EXPECT_LT(bar->getPositionY(), 0.0f);
    runFor(0.2f);
    EXPECT_EQ(bar->getPosition(), Vec2(0, 0));
    runFor(0.2f);
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

} // namespace
