/*
 * Drives a scroll view with simulated touches and timed scrolls, then checks where its content
 * rests, which events it raises and which pixels it paints. The fixture puts one view into the
 * running scene and records its events in a list that all checks of a test share. Most checks read
 * the content's y offset, which runs from -800 at the top end to 0 at the bottom end. Time passes
 * only when a test runs frames, so a position read straight after a drag holds no coasting yet.
 * The last test swaps in a subclass that handles the finger's movement itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;
using uitest::TouchType;

namespace {

using Event = ScrollView::EventType;

// The view covers x 100..400, y 200..600; its content is three views high.
constexpr float kTop = 400.0f - 1200.0f;

class ScrollViewTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A skip raised in the base SetUp leaves only that function, so it is asked about here
        // before the scene is used.
        if (IsSkipped()) return;
        view_ = makeView(ScrollView::create());
    }

    // A template so that a subclass comes back as its own type; the damped test needs that to read
    // its move counter. The scene holds the view, and the caller gets a plain pointer.
    template <typename View>
    View* makeView(View* view) {
        view->setContentSize(Size(300, 400));
        view->setPosition(Vec2(100, 200));
        view->setInnerContainerSize(Size(300, 1200));
        // The listener captures the fixture, and every view made here writes to the same event
        // list.
        view->addEventListener([this](Ref*, Event type) { events_.push_back(type); });
        scene()->addChild(view);
        return view;
    }

    // Grows as the content moves up: -800 shows the top of the content, -400 the middle and 0 the
    // bottom.
    float y() const { return view_->getInnerContainerPosition().y; }
    // Counts since the start of the test or the last clear of the list, so a test with several
    // phases has to clear it or allow for earlier events.
    int count(Event type) const {
        int n = 0;
        for (Event e : events_) n += e == type ? 1 : 0;
        return n;
    }
    // Frames until the view stops scrolling by itself (at most `limit`); returns how many ran.
    int settle(int limit = 600) {
        // A result equal to the limit can mean that the view never came to rest, which is why the
        // coasting test checks for fewer than 600.
        int n = 0;
        while (view_->isAutoScrolling() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    ScrollView* view_ = nullptr;
    std::vector<Event> events_;
};

TEST_F(ScrollViewTest, StartsAtTheTopOfItsContent) {
    EXPECT_FLOAT_EQ(y(), kTop);
}

TEST_F(ScrollViewTest, DragMovesTheContentWhichCoastsAndStops) {
    // 20 points a frame: 1200 points per second upwards.
    drag(Vec2(250, 300), Vec2(250, 400), 5);
    // The release follows the last move without a frame between, so this is the drag alone: 5
    // steps of 20 take y from -800 to -700.
    EXPECT_FLOAT_EQ(y(), kTop + 100.0f);
    EXPECT_TRUE(view_->isAutoScrolling());

    frames(1);
    const float afterOneFrame = y();
    EXPECT_GT(afterOneFrame, kTop + 100.0f);
    const int ran = settle();
    EXPECT_LT(ran, 600);
    const float rest = y();
    EXPECT_GT(rest, afterOneFrame);
    EXPECT_LE(rest, 0.0f);
    // Ten more frames show that the content really rests and does not creep on after the end was
    // reported.
    frames(10);
    EXPECT_FLOAT_EQ(y(), rest);
    EXPECT_EQ(count(Event::AUTOSCROLL_ENDED), 1);
}

TEST_F(ScrollViewTest, FingerThatRestsBeforeLettingGoThrowsNothing) {
    press(Vec2(250, 300));
    frames(1);
    move(Vec2(250, 360));
    // The finger stays still for 40 frames, so the quick 60 point move before them must no longer
    // count towards the release speed.
    frames(40);
    release(Vec2(250, 360));
    EXPECT_FALSE(view_->isAutoScrolling());
    EXPECT_FLOAT_EQ(y(), kTop + 60.0f);
}

TEST_F(ScrollViewTest, EndsHoldWithoutBounceAndSpringBackWithIt) {
    // Dragging down at the top pulls the content beyond its top end.
    drag(Vec2(250, 500), Vec2(250, 400), 4);
    EXPECT_FLOAT_EQ(y(), kTop);
    settle();
    EXPECT_FLOAT_EQ(y(), kTop);

    view_->setBounceEnabled(true);
    // Drops the events of the drag without bounce, so that the count below covers the second drag
    // alone.
    events_.clear();
    drag(Vec2(250, 500), Vec2(250, 400), 4);
    EXPECT_FLOAT_EQ(y(), kTop - 50.0f); // beyond the end the content follows at half speed
    EXPECT_EQ(count(Event::BOUNCE_TOP), 1);
    settle();
    EXPECT_FLOAT_EQ(y(), kTop);

    // A throw towards the bottom end (it would coast 320 points) overshoots it a little, then comes back.
    view_->jumpToPercentVertical(50.0f);
    // The jump leaves y at -400 and the drag adds 100. A coast of 320 from -300 would end at 20,
    // past the end at 0, hence the allowance of up to 40.
    drag(Vec2(250, 300), Vec2(250, 400), 5);
    EXPECT_FLOAT_EQ(y(), -300.0f);
    float furthest = y();
    // Steps by hand instead of calling settle, because the furthest point has to be caught between
    // frames.
    while (view_->isAutoScrolling()) {
        frames(1);
        furthest = std::max(furthest, y());
    }
    EXPECT_GT(furthest, 0.0f);
    EXPECT_LE(furthest, 40.0f);
    EXPECT_FLOAT_EQ(y(), 0.0f);
}

TEST_F(ScrollViewTest, DragStartingOnAButtonCancelsItAndScrolls) {
    Button* button = Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(Size(200, 100));
    button->setPosition(Vec2(150, 1000)); // view point (150, 200): world (250, 400)
    view_->addChild(button);
    uitest::TouchRecorder recorder;
    button->addTouchEventListener(recorder.callback());

    press(Vec2(250, 400));
    frames(1);
    move(Vec2(250, 406)); // within the threshold: still the button's
    EXPECT_FLOAT_EQ(y(), kTop);
    frames(1);
    // Now 20 points from the press, past the threshold: the view takes the touch over and the
    // button gets CANCELED. The later move and the release add no phase to the button's record.
    move(Vec2(250, 420));
    frames(1);
    move(Vec2(250, 440));
    release(Vec2(250, 440));
    EXPECT_EQ(recorder.phases,
              (std::vector<TouchType>{TouchType::BEGAN, TouchType::MOVED, TouchType::CANCELED}));
    EXPECT_GT(y(), kTop);
    EXPECT_FALSE(button->isHighlighted());

    // A tap stays a tap and leaves the content where it is.
    settle();
    recorder.phases.clear();
    const float before = y();
    // The content has scrolled since the first press, so the button's place on screen is asked for
    // again.
    const Vec2 onButton = button->getWorldPosition();
    press(onButton);
    frames(1);
    move(onButton + Vec2(3, 3));
    release(onButton + Vec2(3, 3));
    EXPECT_EQ(recorder.phases,
              (std::vector<TouchType>{TouchType::BEGAN, TouchType::MOVED, TouchType::ENDED}));
    frames(5);
    EXPECT_FLOAT_EQ(y(), before);
}

TEST_F(ScrollViewTest, ClippedChildIsNotHitOutsideTheView) {
    Button* button = Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(Size(200, 100));
    button->setPosition(Vec2(150, 500));
    view_->addChild(button);
    view_->jumpToBottom(); // the button now covers world y 650..750, above the view
    EXPECT_FALSE(button->hitTest(Vec2(250, 700)));
    // The same point hits once clipping is off, which shows that the clip caused the miss and not
    // the button's position.
    view_->setClippingEnabled(false);
    EXPECT_TRUE(button->hitTest(Vec2(250, 700)));
}

TEST_F(ScrollViewTest, JumpsLandExactly) {
    view_->setDirection(ScrollView::Direction::BOTH);
    // The content is now 600 wider and 800 higher than the view, so x runs from 0 to -600 and y
    // from -800 to 0.
    view_->setInnerContainerSize(Size(900, 1200));
    struct Case {
        const char* name;
        void (*jump)(ScrollView*);
        Vec2 expected;
    };
    // The order matters: a jump along one axis keeps the other from the case before. "right" keeps
    // y 0 from "bottom", and "horizontal 25" gives x -600 * 0.25 = -150 while y stays at -400.
    const Case cases[] = {
        {"top left", [](ScrollView* v) { v->jumpToTopLeft(); }, Vec2(0, kTop)},
        {"bottom", [](ScrollView* v) { v->jumpToBottom(); }, Vec2(0, 0)},
        {"right", [](ScrollView* v) { v->jumpToRight(); }, Vec2(-600, 0)},
        {"vertical 50", [](ScrollView* v) { v->jumpToPercentVertical(50); }, Vec2(-600, -400)},
        {"horizontal 25", [](ScrollView* v) { v->jumpToPercentHorizontal(25); }, Vec2(-150, -400)},
        {"both 100", [](ScrollView* v) { v->jumpToPercentBothDirection(Vec2(100, 100)); }, Vec2(-600, 0)},
        {"beyond 100 clamps", [](ScrollView* v) { v->jumpToPercentVertical(150); }, Vec2(-600, 0)},
        {"top", [](ScrollView* v) { v->jumpToTop(); }, Vec2(-600, kTop)},
        {"left", [](ScrollView* v) { v->jumpToLeft(); }, Vec2(0, kTop)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.jump(view_);
        EXPECT_EQ(view_->getInnerContainerPosition(), c.expected);
    }
}

TEST_F(ScrollViewTest, TimedScrollsArriveOnTimeAtConstantOrFallingSpeed) {
    // 25 % is 200 points down from the top; one second is 60 frames.
    view_->scrollToPercentVertical(25, 1.0f, false);
    frames(30);
    EXPECT_NEAR(y(), kTop + 100.0f, 0.5f);
    frames(30);
    EXPECT_FLOAT_EQ(y(), kTop + 200.0f);
    EXPECT_FALSE(view_->isAutoScrolling());
    EXPECT_EQ(count(Event::AUTOSCROLL_ENDED), 1);

    view_->scrollToBottom(1.0f, true);
    frames(30);
    // The way left is 600 points from y -600, so three quarters of it means above -150; constant
    // speed would only have reached -300.
    EXPECT_GT(y(), kTop + 200.0f + 600.0f * 0.75f); // decelerating: most of the way after half the time
    frames(30);
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_EQ(count(Event::SCROLL_TO_BOTTOM), 1);
}

TEST_F(ScrollViewTest, TouchStopsAnAutoScroll) {
    view_->scrollToBottom(2.0f, false);
    // Ten of 120 frames cover about 67 of the 800 points, so the scroll is far from done and only
    // the press can have stopped it.
    frames(10);
    press(Vec2(250, 400));
    const float held = y();
    EXPECT_FALSE(view_->isAutoScrolling());
    frames(10);
    EXPECT_FLOAT_EQ(y(), held);
    release(Vec2(250, 400));
}

TEST_F(ScrollViewTest, ClipsItsContentToItsBox) {
    Layout* content = Layout::create();
    content->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    content->setBackGroundColor(Color3B(255, 0, 0));
    content->setContentSize(Size(300, 1200));
    view_->addChild(content);
    view_->setScrollBarEnabled(false);
    view_->jumpToPercentVertical(50); // the content now reaches from y -200 to 1000 on screen

    // A failed or short read counts as not red, so the checks that expect red also prove that
    // reading works.
    auto red = [this](int x, int y) {
        std::vector<uint8_t> p = view()->readPixels(x, y, 1, 1);
        return p.size() == 4 && p[0] > 200 && p[1] < 50;
    };
    Director::getInstance()->drawScene();
    // The view spans y 200..600: 400 lies inside, 700 above and 100 below, yet the content covers
    // all three.
    EXPECT_TRUE(red(250, 400));
    EXPECT_FALSE(red(250, 700));
    EXPECT_FALSE(red(250, 100));

    view_->setClippingEnabled(false);
    Director::getInstance()->drawScene();
    EXPECT_TRUE(red(250, 700));
}

TEST_F(ScrollViewTest, DrawsAThinScrollBarWhenEnabled) {
    // The bar runs along the right edge, x 392..396 in the view; at the top end it starts 4 points down.
    auto lit = [this](int x, int y) {
        std::vector<uint8_t> p = view()->readPixels(x, y, 1, 1);
        return p.size() == 4 && (p[0] > 8 || p[1] > 8 || p[2] > 8);
    };
    Director::getInstance()->drawScene();
    // The bar starts at y 596 and is about 130 points long, as the view shows 400 of 1200 points.
    // So 550 lies on it and 300 well below it.
    EXPECT_TRUE(lit(394, 550));
    EXPECT_FALSE(lit(394, 300)); // a third of the track long: nothing near the bottom
    EXPECT_FALSE(lit(380, 550));
    view_->setScrollBarEnabled(false);
    Director::getInstance()->drawScene();
    EXPECT_FALSE(lit(394, 550));
}

TEST_F(ScrollViewTest, LayoutTypeArrangesTheContent) {
    Layout* a = Layout::create();
    a->setContentSize(Size(300, 100));
    Layout* b = Layout::create();
    b->setContentSize(Size(300, 100));
    view_->addChild(a);
    view_->addChild(b);
    view_->setLayoutType(Layout::Type::VERTICAL);
    Director::getInstance()->drawScene();
    // Positions are in the inner container, 1200 high: the first child's top touches its top edge
    // at 1200 - 100, and the second follows directly below.
    EXPECT_EQ(a->getPosition(), Vec2(0, 1100));
    EXPECT_EQ(b->getPosition(), Vec2(0, 1000));
    EXPECT_EQ(view_->getInnerContainer()->getPosition(), Vec2(0, kTop));
}

// A view with its own damped drag, as a game would write one: half the finger's step.
class DampedScrollView : public ScrollView {
public:
    // The view is autoreleased, so it has to be added to a parent, as makeView does, to outlive
    // the current pool.
    static DampedScrollView* create() {
        auto* view = new DampedScrollView();
        view->init();
        view->autorelease();
        return view;
    }
    int moves = 0;

protected:
    void handleMoveLogic(Touch* touch) override {
        Vec2 current, previous;
        // Without usable points the step is dropped and not counted in moves.
        if (!calculateCurrAndPrevTouchPoints(touch, &current, &previous)) return;
        const Vec2 step = (current - previous) / (isOutOfBoundary() ? 8.0f : 2.0f);
        scrollChildren(step);
        // The throw is fed the same damped step that moved the content, so the release speed fits
        // what was seen: a finger step of 20 gives 10 here.
        gatherTouchMove(step);
        ++moves;
    }
};

TEST_F(ScrollViewTest, DerivedMoveLogicDrivesTheDragAndTheThrow) {
    // The fixture's own view covers the same area and would compete for the touches. Pointing
    // view_ at the new one lets y() and settle() follow it.
    view_->removeFromParent();
    DampedScrollView* damped = makeView(DampedScrollView::create());
    view_ = damped;
    drag(Vec2(250, 300), Vec2(250, 400), 5);
    EXPECT_EQ(damped->moves, 5);
    EXPECT_FLOAT_EQ(y(), kTop + 50.0f);
    EXPECT_TRUE(damped->isAutoScrolling());
    settle();
    EXPECT_GT(y(), kTop + 50.0f);
}

} // namespace
