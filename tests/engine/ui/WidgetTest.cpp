/*
 * Checks how widgets take touches, decide whether a point hits them, toggle and are looked up by
 * name or tag. Most tests place a button in the middle of the screen, send it a press, moves and a
 * release, and compare the recorded phases with an exact list. The hit tests ask the widget
 * directly and vary what its ancestors hide or clip. Recorders and counters are locals captured by
 * reference, so a widget must get no more touches once they are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"

using namespace engine;
using namespace engine::ui;
using uitest::TouchType;

namespace {

class WidgetTest : public uitest::UiTest {
protected:
    // A 100x60 button without pictures, centred on `center` in `parent` (the scene when null).
    Button* addButton(const Vec2& center, Node* parent = nullptr) {
        Button* button = Button::create();
        // A button without pictures would otherwise take the size 0x0 and ignore the one given
        // below, and no touch could hit it.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(Size(100, 60));
        // The position is in the parent's space. Around the middle of the screen the button covers
        // x 270..370 and y 450..510.
        button->setPosition(center);
        (parent ? parent : scene())->addChild(button);
        return button;
    }

    // The middle of the 640x960 screen.
    const Vec2 center{320, 480};
};

// One touch from press to end: the moves are sent in order, then the touch ends at the release
// point, by a cancel from outside if the flag is set and by a normal release otherwise.
struct PhaseCase {
    const char* name;
    std::vector<Vec2> moves;
    Vec2 release;
    bool cancelled;
    std::vector<TouchType> expected;
};

TEST_F(WidgetTest, TouchCallbackGetsEveryPhaseAndEndsOnlyInside) {
    // The button reaches to x 370 and y 510, so the first point lies on it and the second well off
    // it.
    const Vec2 inside(330, 490), outside(500, 700);
    const std::vector<PhaseCase> cases = {
        {"released inside", {inside}, inside, false, {TouchType::BEGAN, TouchType::MOVED, TouchType::ENDED}},
        {"released outside",
         {outside},
         outside,
         false,
         {TouchType::BEGAN, TouchType::MOVED, TouchType::CANCELED}},
        {"out and back in",
         {outside, inside},
         inside,
         false,
         {TouchType::BEGAN, TouchType::MOVED, TouchType::MOVED, TouchType::ENDED}},
        {"released outside without moving", {}, outside, false, {TouchType::BEGAN, TouchType::CANCELED}},
        {"cancelled by the host", {}, inside, true, {TouchType::BEGAN, TouchType::CANCELED}},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Button* button = addButton(center);
        uitest::TouchRecorder recorder;
        int clicks = 0;
        button->addTouchEventListener(recorder.callback());
        button->addClickEventListener([&clicks](Ref*) { ++clicks; });

        press(center);
        EXPECT_TRUE(button->isHighlighted());
        // With no moves the release point alone decides: the case "released outside without
        // moving" must still end in CANCELED.
        for (const Vec2& p : c.moves) move(p);
        if (c.cancelled) {
            cancel(c.release);
        } else {
            release(c.release);
        }
        EXPECT_EQ(recorder.phases, c.expected);
        // A click is due exactly when the touch ended inside, so it is read off the last expected
        // phase; the expected list must therefore never be empty.
        EXPECT_EQ(clicks, c.expected.back() == TouchType::ENDED ? 1 : 0);
        EXPECT_FALSE(button->isHighlighted());
        // The next case puts its button on the same spot, and this one's callbacks refer to locals
        // that end with the loop body.
        button->removeFromParent();
    }
}

TEST_F(WidgetTest, HighlightFollowsTheFingerInAndOut) {
    Button* button = addButton(center);
    press(center);
    move(Vec2(600, 900));
    // Leaving the button drops the highlight but not the touch: coming back lights it again
    // without a new press.
    EXPECT_FALSE(button->isHighlighted());
    move(center);
    EXPECT_TRUE(button->isHighlighted());
    // Ends the touch, so that none is left open when the test finishes.
    release(center);
}

TEST_F(WidgetTest, DisabledOrHiddenWidgetsTakeNoTouch) {
    struct Case {
        const char* name;
        void (*spoil)(Button* button, Layout* panel);
    };
    // Each entry spoils one thing, on the button itself or on the panel that holds it, and either
    // must be enough to keep the touch away.
    const Case cases[] = {
        {"disabled", [](Button* b, Layout*) { b->setEnabled(false); }},
        {"touch off", [](Button* b, Layout*) { b->setTouchEnabled(false); }},
        {"panel disabled", [](Button*, Layout* p) { p->setEnabled(false); }},
        {"panel hidden", [](Button*, Layout* p) { p->setVisible(false); }},
        {"hidden", [](Button* b, Layout*) { b->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout* panel = Layout::create();
        // The panel lies at the origin and fills the screen, so the button's position in it is
        // also its place on screen.
        panel->setContentSize(Size(640, 960));
        scene()->addChild(panel);
        Button* button = addButton(center, panel);
        uitest::TouchRecorder recorder;
        button->addTouchEventListener(recorder.callback());
        // Done after the listener is attached, so an empty record comes from the spoiled state and
        // not from a missing listener.
        c.spoil(button, panel);

        press(center);
        move(center + Vec2(2, 2));
        release(center + Vec2(2, 2));
        EXPECT_TRUE(recorder.phases.empty());
        // Takes the button along, which leaves the scene empty for the next case.
        panel->removeFromParent();
    }
}

TEST_F(WidgetTest, ReenabledButtonTakesTouchesAgain) {
    Button* button = addButton(center);
    uitest::TouchRecorder recorder;
    button->addTouchEventListener(recorder.callback());
    button->setEnabled(false);
    // Disabling also takes the bright look away.
    EXPECT_FALSE(button->isBright());
    button->setEnabled(true);
    press(center);
    release(center);
    // There is no MOVED, as the finger was lifted where it was pressed.
    EXPECT_EQ(recorder.phases, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));
}

TEST_F(WidgetTest, ButtonTakenAwayAndBroughtBackTakesTouchesAgain) {
    // Removal cleans the node up, which drops its listener; coming back on stage must restore it.
    RefPtr<Button> button = addButton(center);
    uitest::TouchRecorder recorder;
    button->addTouchEventListener(recorder.callback());
    // The scene lets go of the button here; the RefPtr above keeps it alive until it is added
    // again.
    button->removeFromParent();
    scene()->addChild(button.get());
    press(center);
    release(center);
    EXPECT_EQ(recorder.phases, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));
}

TEST_F(WidgetTest, FrontWidgetSwallowsUnlessToldNotTo) {
    Button* back = addButton(center);
    // Added later on the same spot, so it lies in front and is offered the touch first.
    Button* front = addButton(center);
    uitest::TouchRecorder backLog, frontLog;
    back->addTouchEventListener(backLog.callback());
    front->addTouchEventListener(frontLog.callback());

    press(center);
    release(center);
    EXPECT_EQ(frontLog.phases.size(), 2u);
    EXPECT_TRUE(backLog.phases.empty());

    front->setSwallowTouches(false);
    press(center);
    release(center);
    // The count runs on over both taps, two phases each: the front button keeps getting its own
    // touches when it lets them through.
    EXPECT_EQ(frontLog.phases.size(), 4u);
    EXPECT_EQ(backLog.phases, (std::vector<TouchType>{TouchType::BEGAN, TouchType::ENDED}));
}

TEST_F(WidgetTest, CallbackMayRemoveTheButton) {
    Button* button = addButton(center);
    int ended = 0;
    button->addTouchEventListener([&ended](Ref* sender, TouchType type) {
        // Removal waits for the last phase; removing the button on BEGAN would cut the touch
        // short.
        if (type != TouchType::ENDED) return;
        ++ended;
        // The scene's hold on the button ends in the middle of its own callback, so the touch
        // handling must cope with that. The test does not use its pointer afterwards.
        static_cast<Node*>(sender)->removeFromParent();
    });
    press(center);
    release(center);
    // One more frame shows that nothing still refers to the removed button.
    frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

// ---- hit tests ----

TEST_F(WidgetTest, HitTestHonoursAncestorVisibility) {
    // Two plain nodes stand between the scene and the button, so the check has to climb through
    // ancestors that are not widgets.
    Node* outer = Node::create();
    Node* inner = Node::create();
    scene()->addChild(outer);
    outer->addChild(inner);
    Button* button = addButton(center, inner);

    EXPECT_TRUE(button->hitTest(center));
    // The button ends at x 370, 20 points short of this one.
    EXPECT_FALSE(button->hitTest(Vec2(390, 480)));
    outer->setVisible(false);
    EXPECT_FALSE(button->hitTest(center));
    // The outer node is shown again, so the next miss is down to the inner one alone.
    outer->setVisible(true);
    inner->setVisible(false);
    EXPECT_FALSE(button->hitTest(center));
}

TEST_F(WidgetTest, HitTestHonoursClippingAncestors) {
    // The panel covers x 300..400; the button reaches from 270 to 370.
    Layout* panel = Layout::create();
    panel->setContentSize(Size(100, 960));
    panel->setPosition(Vec2(300, 0));
    scene()->addChild(panel);
    // The plain node keeps the panel from being the direct parent, so the clip must be found
    // further up.
    Node* plain = Node::create();
    panel->addChild(plain);
    // 20 points into a panel at x 300 puts the middle at 320.
    Button* button = addButton(Vec2(20, 480), plain);

    // Both points lie on the button, but only 340 is also inside the panel.
    const Vec2 clippedAway(285, 480), shown(340, 480);
    EXPECT_TRUE(button->hitTest(clippedAway));
    panel->setClippingEnabled(true);
    EXPECT_FALSE(button->hitTest(clippedAway));
    EXPECT_TRUE(button->hitTest(shown));

    uitest::TouchRecorder recorder;
    button->addTouchEventListener(recorder.callback());
    // A real touch has to respect the clip as well, not just a direct question to hitTest.
    press(clippedAway);
    release(clippedAway);
    EXPECT_TRUE(recorder.phases.empty());

    // A stencil clipper counts too: its stencil box is 300..330 here.
    ClippingNode* clipper = ClippingNode::create(Sprite::create());
    clipper->getStencil()->setContentSize(Size(30, 960));
    // Makes the box start at the clipper's origin; anchored in its middle it would span 285..315
    // instead.
    clipper->getStencil()->setAnchorPoint(Vec2::ZERO);
    clipper->setPosition(Vec2(300, 0));
    scene()->addChild(clipper);
    Button* clipped = addButton(Vec2(20, 480), clipper);
    EXPECT_TRUE(clipped->hitTest(Vec2(310, 480)));
    // The button itself reaches to 370, so only the stencil can rule this point out.
    EXPECT_FALSE(clipped->hitTest(Vec2(340, 480)));
}

// ---- check boxes ----

TEST_F(WidgetTest, CheckBoxTapsToggleAndSettingInCodeIsSilent) {
    CheckBox* box = CheckBox::create();
    box->ignoreContentAdaptWithSize(false);
    box->setContentSize(Size(80, 80));
    box->setPosition(center);
    scene()->addChild(box);
    std::vector<std::string> log;
    box->addEventListener([&log](Ref*, CheckBox::EventType type) {
        log.push_back(type == CheckBox::EventType::SELECTED ? "selected" : "unselected");
    });
    box->addTouchEventListener([&log](Ref*, TouchType type) {
        if (type == TouchType::ENDED) log.push_back("ended");
    });

    press(center);
    release(center);
    EXPECT_TRUE(box->isSelected());
    press(center);
    release(center);
    EXPECT_FALSE(box->isSelected());
    // The touch phase is reported before the change of selection, so a touch listener still runs
    // first on each tap.
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "selected", "ended", "unselected"}));

    log.clear();
    box->setSelected(true);
    box->setSelected(false);
    press(center);
    // Let go outside the box, the touch is cancelled: no toggle, and no "ended" from the touch
    // listener.
    release(Vec2(600, 900));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(box->isSelected());
}

// ---- lookups ----

TEST_F(WidgetTest, SeekWidgetByNameFindsTheFirstWidgetDepthFirst) {
    Layout* root = Layout::create();
    Node* plain = Node::create();
    // Same name and first in line, but not a widget, so the search has to pass over it.
    plain->setName("target");
    root->addChild(plain);
    Layout* group = Layout::create();
    root->addChild(group);
    Button* deep = Button::create();
    deep->setName("target");
    deep->setTag(7);
    group->addChild(deep);
    Button* later = Button::create();
    later->setName("target");
    // Nearer to the root than the deep button but behind its group, so a search level by level
    // would return this one.
    root->addChild(later);

    EXPECT_EQ(Helper::seekWidgetByName(root, "target"), deep);
    EXPECT_EQ(Helper::seekWidgetByTag(root, 7), deep);
    EXPECT_EQ(Helper::seekWidgetByName(root, "none"), nullptr);
    // A missing root gives a null result, the same answer as a name that is not found.
    EXPECT_EQ(Helper::seekWidgetByName(nullptr, "target"), nullptr);
}

} // namespace
