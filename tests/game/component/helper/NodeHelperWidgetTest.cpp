/*
 * Checks how NodeHelper and UtilSet find widgets by name, wire touch callbacks, change margins and
 * load widget files. A fixture builds one fixed widget tree, and the tests tap known points of it;
 * a recording callback turns what arrives into strings such as "btn_ok:0", which are compared with
 * the expected list. The margin tests drive one button through its layout parameter, with and
 * without a timed action. The last test follows a finger through overlapping nodes to see which
 * one gets the touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelperTestSupport.h"
#include "component/helper/NodeHelper.h"
#include "component/helper/UtilSet.h"
#include "engine/action/ActionInterval.h"
#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutParameter.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace helpertest;
using Phase = ui::Widget::TouchEventType;

namespace {

NodeHelper* helper() {
    return NodeHelper::getInstance();
}

// Makes a named, touchable widget of fixed size under parent. With the anchor at the bottom left,
// a widget placed at (200, 0) covers x 200 to 300 and y 0 to 50, so a test can tap its centre at
// (250, 25). Changing the size or anchor here moves the hit areas that the tap points below rely
// on.
template <typename T>
T* widget(const std::string& name, Vec2 position, Node* parent) {
    T* w = T::create();
    w->setName(name);
    w->ignoreContentAdaptWithSize(false);
    w->setContentSize(Size(100, 50));
    w->setAnchorPoint(Vec2(0, 0));
    w->setPosition(position);
    w->setTouchEnabled(true);
    parent->addChild(w);
    return w;
}

// A panel with a button, an image, a check box, a text and a plain node, and a button inside a panel.
class WidgetLookupTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        root_ = box(Vec2(0, 0), Size(640, 960));
        panel_ = widget<ui::Layout>("panel", Vec2(0, 0), root_);
        // widget() has just given the panel 100x50 and switched touch on; both are undone here so
        // that the panel spans the root and leaves touches to its children.
        panel_->setContentSize(Size(640, 960));
        panel_->setTouchEnabled(false);
        ok_ = widget<ui::Button>("btn_ok", Vec2(0, 0), panel_);
        picture_ = widget<ui::ImageView>("pic", Vec2(200, 0), panel_);
        check_ = widget<ui::CheckBox>("check", Vec2(400, 0), panel_);
        label_ = widget<ui::Text>("label", Vec2(0, 200), panel_);
        plain_ = box(Vec2(0, 400), Size(100, 50), panel_);
        plain_->setName("plain");
        inner_ = widget<ui::Layout>("inner", Vec2(0, 600), root_);
        inner_->setTouchEnabled(false);
        nested_ = widget<ui::Button>("nested", Vec2(0, 0), inner_);
    }

    /// A touch callback that records (sender's name, phase).
    ui::Widget::TouchCallback recorder() {
        // The lambda keeps a bare pointer to the fixture, so it may run only while the test object
        // lives. Phases are stored as numbers: 0 began, 1 moved, 2 ended, 3 cancelled.
        return [this](Ref* sender, Phase phase) {
            seen_.push_back(static_cast<Node*>(sender)->getName() + ":" +
                            std::to_string(static_cast<int>(phase)));
        };
    }

    Node* root_ = nullptr;
    ui::Layout* panel_ = nullptr;
    ui::Button* ok_ = nullptr;
    ui::ImageView* picture_ = nullptr;
    ui::CheckBox* check_ = nullptr;
    ui::Text* label_ = nullptr;
    Node* plain_ = nullptr;
    ui::Layout* inner_ = nullptr;
    ui::Button* nested_ = nullptr;
    std::vector<std::string> seen_;
};

TEST_F(WidgetLookupTest, FindsTheFirstWidgetByNameAndWiresIt) {
    EXPECT_EQ(helper()->findViewByName(root_, "btn_ok", recorder()), ok_);
    tap(Vec2(50, 25));
    EXPECT_EQ(seen_, (std::vector<std::string>{"btn_ok:0", "btn_ok:2"}));

    EXPECT_EQ(helper()->findViewByName(root_, "panel"), panel_);
    EXPECT_EQ(helper()->findViewByName(root_, "missing"), nullptr);
    EXPECT_EQ(helper()->findViewByName(nullptr, "btn_ok"), nullptr);

    // A plain node of that name is no widget: nothing is found and nothing is wired.
    EXPECT_EQ(helper()->findViewByName(root_, "plain", recorder()), nullptr);
}

TEST_F(WidgetLookupTest, TypedLookupsCastOrGiveNull) {
    EXPECT_EQ(helper()->findViewByName<ui::Button>(root_, "btn_ok"), ok_);
    EXPECT_EQ(helper()->findViewByName<ui::CheckBox>(root_, "check"), check_);
    EXPECT_EQ(helper()->findViewByName<ui::Text>(root_, "label"), label_);
    // The name matches but the type does not, so the typed lookup answers null instead of a
    // wrongly cast pointer.
    EXPECT_EQ(helper()->findViewByName<ui::Button>(root_, "pic"), nullptr);
    EXPECT_EQ(helper()->findViewByName<ui::Text>(root_, "check"), nullptr);

    // The utility set's only lookup is for buttons; a widget of another kind still gets the callback.
    UtilSet* util = UtilSet::getInstance();
    EXPECT_EQ(util->findViewByName(root_, "btn_ok"), ok_);
    EXPECT_EQ(util->findViewByName(root_, "pic", recorder()), nullptr);
    tap(Vec2(250, 25));
    EXPECT_EQ(seen_, (std::vector<std::string>{"pic:0", "pic:2"}));
}

TEST_F(WidgetLookupTest, WiringWalksDownToTheFirstWidgetOrButton) {
    // Widgets: the panel and the inner panel take the callback; the buttons inside them are not visited.
    helper()->setWidgetsEvent(root_, recorder());
    tap(Vec2(50, 625)); // the nested button inside the inner panel
    tap(Vec2(50, 25));  // the button inside the panel
    EXPECT_TRUE(seen_.empty());

    // Buttons: the walk passes through panels and plain nodes and wires every button it meets.
    helper()->setButtonsEvent(root_, recorder());
    tap(Vec2(50, 625));
    tap(Vec2(50, 25));
    tap(Vec2(250, 25)); // the image view is no button
    EXPECT_EQ(seen_, (std::vector<std::string>{"nested:0", "nested:2", "btn_ok:0", "btn_ok:2"}));

    helper()->setButtonsEvent(nullptr, recorder());
}

TEST_F(WidgetLookupTest, AddWidgetEventNeedsTheName) {
    helper()->addWidgetEvent(panel_, "check", recorder());
    tap(Vec2(450, 25));
    EXPECT_EQ(seen_.front(), "check:0");
    LogCapture log;
    helper()->addWidgetEvent(panel_, "nothing", recorder());
    EXPECT_TRUE(log.contains("no widget named nothing"));
}

TEST_F(WidgetLookupTest, MarginsAreSetAddedAndKept) {
    const float keep = NodeHelper::kKeepMargin;
    EXPECT_EQ(ok_->getLayoutParameter(), nullptr);
    helper()->widgetMarginTo(ok_, 10, 20, 30, 40);
    ASSERT_NE(ok_->getLayoutParameter(), nullptr) << "made on first use";
    EXPECT_EQ(ok_->getLayoutParameter()->getMargin(), ui::Margin(10, 20, 30, 40));
    // kKeepMargin marks a side to leave alone: of 10, 20, 30, 40 only the second value changes, to
    // 5. In widgetMarginBy the same marker means adding nothing: 10+1, 5, 30-2, 40+3 gives 11, 5,
    // 28, 43.
    helper()->widgetMarginTo(ok_, keep, 5, keep, keep);
    EXPECT_EQ(ok_->getLayoutParameter()->getMargin(), ui::Margin(10, 5, 30, 40));
    helper()->widgetMarginBy(ok_, 1, keep, -2, 3);
    EXPECT_EQ(ok_->getLayoutParameter()->getMargin(), ui::Margin(11, 5, 28, 43));
}

TEST_F(WidgetLookupTest, MoveByMovesThenKeepsTheMarginsInStep) {
    helper()->widgetMarginTo(ok_, 10, 10, 10, 10);
    ok_->setPosition(100, 100);

    // Timed: the margins change only when the move has ended.
    RefPtr<ActionInterval> move = helper()->widgetMoveBy(ok_, 0.5f, Vec2(20, -30));
    ok_->runAction(move.get());
    step(15);
    EXPECT_EQ(ok_->getLayoutParameter()->getMargin(), ui::Margin(10, 10, 10, 10));
    step(20);
    EXPECT_NEAR(ok_->getPositionX(), 120, 1e-3);
    EXPECT_NEAR(ok_->getPositionY(), 70, 1e-3);
    // Left and bottom take the offset, right and top its negative: 10+20=30 and 10-30=-20, then
    // 10-20=-10 and 10+30=40. The order in Margin is left, top, right, bottom.
    EXPECT_EQ(ok_->getLayoutParameter()->getMargin(), ui::Margin(30, 40, -10, -20));

    // Immediate: moved and re-margined at once; the action moves nothing more.
    ok_->setPosition(120, 70);
    // A duration of 0 applies the offset inside the call, which still returns an action, so a
    // caller can run the result without asking which case it was. The opposite offset brings the
    // position back to (100, 100) and the margins back to 10.
    RefPtr<ActionInterval> now = helper()->widgetMoveBy(ok_, 0.0f, Vec2(-20, 30));
    EXPECT_EQ(ok_->getPosition(), Vec2(100, 100));
    EXPECT_EQ(ok_->getLayoutParameter()->getMargin(), ui::Margin(10, 10, 10, 10));
    ok_->runAction(now.get());
    step(5);
    EXPECT_EQ(ok_->getPosition(), Vec2(100, 100));
    EXPECT_EQ(ok_->getLayoutParameter()->getMargin(), ui::Margin(10, 10, 10, 10));
    EXPECT_EQ(helper()->widgetMoveBy(nullptr, 1.0f, Vec2(1, 1)), nullptr);
}

TEST(NodeHelperWidgetFileTest, LoadsOlderWidgetFiles) {
    test::TempDir dir;
    std::string good = dir.write("decorate.json", R"({
      "format": "widgets",
      "root": {"type": "Layout", "name": "panel", "size": [640, 960],
               "children": [{"type": "Button", "name": "btn_next", "position": [540, 120]}]}
    })");
    RefPtr<ui::Widget> panel = helper()->loadWidgetFromJson(good);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getName(), "panel");
    EXPECT_NE(helper()->findViewByName<ui::Button>(panel.get(), "btn_next"), nullptr);

    LogCapture log;
    // The text stops right after the root key, so the file exists but does not parse. The two
    // kinds of failure must give different messages, once each.
    std::string broken = dir.write("broken.json", R"({"format": "widgets", "root": )");
    EXPECT_EQ(helper()->loadWidgetFromJson(broken), nullptr);
    EXPECT_EQ(UtilSet::getInstance()->loadWidgetFromJson(dir.path() + "missing.json"), nullptr);
    EXPECT_EQ(log.count("layout file broken: "), 1);
    EXPECT_EQ(log.count("layout file not found: "), 1);
}

// ---- the utility set's node events ----

using UtilNodeEventTest = SceneTest;

// Sends one finger through two overlapping nodes. The node added later lies on top and gets the
// touch first, and since UtilSet's events swallow it, the lower one hears nothing.
TEST_F(UtilNodeEventTest, AlwaysSwallowsAndReportsWidgetPhases) {
    UtilSet* util = UtilSet::getInstance();
    Node* below = box(Vec2(0, 0), Size(200, 200));
    Node* above = box(Vec2(0, 0), Size(100, 100));
    std::vector<int> belowPhases, abovePhases;
    util->addNodeEvent(below, nullptr, [&](Node*, Phase p) { belowPhases.push_back(static_cast<int>(p)); });
    util->addNodeMoveEvent(above, nullptr, [&](Node* n, Phase p) {
        EXPECT_EQ(n, above);
        abovePhases.push_back(static_cast<int>(p));
    });

    began(1, Vec2(50, 50));
    moved(1, Vec2(60, 40));
    ended(1, Vec2(60, 40));
    EXPECT_EQ(abovePhases, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(belowPhases.empty()) << "swallowed by the node on top";
    EXPECT_EQ(above->getPosition(), Vec2(10, -10)) << "the move node followed the finger";

    // After the drag the upper node covers x 10 to 110 and y -10 to 90, so (50, 50) is still
    // inside it; hiding it is what lets the second touch fall through.
    above->setVisible(false);
    began(2, Vec2(50, 50));
    cancelled(2, Vec2(50, 50));
    EXPECT_EQ(belowPhases, (std::vector<int>{0, 3}));
    EXPECT_EQ(behindBegan_, 0);
    // (300, 300) lies outside the 200x200 node, so nothing swallows the tap and the listener
    // behind is reached.
    tap(Vec2(300, 300));
    EXPECT_EQ(behindBegan_, 1);
}

} // namespace
