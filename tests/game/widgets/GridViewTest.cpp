/*
 * Checks the grid's layout, touch handling, scrolling, paging and clipping by feeding it touches
 * and frames and reading positions, offsets and pixels. Touch tests mostly start from tallGrid,
 * whose layout is finished by one step, then send began, moved and ended and advance frame by
 * frame, since glides, springs and scroll requests progress only with frames. Item clicks of every
 * grid made by makeGrid land in the fixture's taps_. The clip tests build their grids apart from
 * the running scene and draw or measure them directly.
 */
#include "widgets/GridView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/draw/LayerColor.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "game/widgets/WidgetTestSupport.h"
#include "widgets/Adapter.h"

using engine::Size;
using engine::Vec2;

namespace {

// The nodes carry just a size, which is all the layout needs; their positions and anchors come
// from the grid.
engine::Vector<engine::Node*> plainItems(const std::vector<Size>& sizes) {
    engine::Vector<engine::Node*> items;
    for (const Size& size : sizes) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(size);
        items.pushBack(node);
    }
    return items;
}

engine::Vector<engine::Node*> sameItems(int count, const Size& size) {
    // Parentheses matter here: they ask for count copies of size, and the cast avoids mixing a
    // signed count with the vector's unsigned one.
    return plainItems(std::vector<Size>(static_cast<std::size_t>(count), size));
}

// The grid's window in these tests covers x 220..420 and y 330..630, items 200 x 100 with 10 between; at
// rest item i (from 1) is centred on y = 690 - 110 i.
constexpr float kItemStep = 110.0f;
// Item 1 is at 690 - 110 = 580, half an item below the window's top edge of 630; item 2 is at 470
// and item 3 at 360. Item 5 would be at 140, below the window, so it cannot be touched without
// scrolling.
Vec2 restingCentreOf(int item) { return Vec2(320.0f, 690.0f - kItemStep * static_cast<float>(item)); }

class GridViewTest : public widgettest::WidgetTest {
protected:
    GridView* makeGrid(const Size& view, GridView::Direction direction, int count, float vSpace) {
        GridView* grid = GridView::create(view);
        grid->setPosition(320.0f, 480.0f);
        scene()->addChild(grid);
        grid->setDirection(direction, count);
        grid->setVSpace(vSpace);
        // All grids of a test share this list, so tests that build several grids in a loop clear
        // it for each case.
        grid->setOnItemClick([this](GridView*, long index) { taps_.push_back(index); });
        return grid;
    }
    // The tall grid of the touch tests: five items, an adapter for the pressed look, laid out.
    GridView* tallGrid(int items = 5) {
        GridView* grid = makeGrid(Size(200, 300), GridView::VERTICAL, 1, 10.0f);
        auto* adapter = new Adapter(grid);
        adapter->autorelease();
        // Five items of 100 with four gaps of 10 make 540 points of content in a window of 300,
        // which leaves 240 points to scroll.
        adapter->addDatas(sameItems(items, Size(200, 100)));
        step();
        return grid;
    }
    // At rest this is 300, the window's height. It grows as the content moves up, reaching 540 at
    // the far end of a five-item grid, and falls below 300 when the start is pulled down.
    float y(const GridView* grid) const { return grid->getContainer()->getPositionY(); }

    std::vector<long> taps_;
};

// Centres are in the container's coordinates, with y counted up from the content's bottom.
// maxOffset is positive for vertical grids and negative for horizontal ones, because content moves
// up in the first and left in the second.
struct LayoutCase {
    const char* name;
    GridView::Direction direction;
    int count;
    Size view;
    float hSpace, vSpace;
    float margins[4];  // top, left, right, bottom
    std::vector<Size> items;
    Size content;
    std::vector<Vec2> centres;
    float maxOffset;
};

TEST_F(GridViewTest, LaysItemsOutInRowsAndColumns) {
    // In the short column, 3 x 80 + 2 x 10 = 260 is less than 300, so the content keeps the
    // window's height and the first centre is 300 - 40 = 260. In the two-column case the rows are
    // 60, 50 and 30 high, and with two gaps that gives 160. Item 1, 50 high, hangs from the row's
    // top at 160 - 25 = 135, while the taller item 2 is at 130.
    const std::vector<LayoutCase> cases = {
        {"one column, shorter than the window", GridView::VERTICAL, 1, Size(200, 300), 0, 10, {0, 0, 0, 0},
         {Size(100, 80), Size(100, 80), Size(100, 80)}, Size(200, 300), {{50, 260}, {50, 170}, {50, 80}}, 0},
        {"one column, taller than the window", GridView::VERTICAL, 1, Size(200, 300), 0, 10, {0, 0, 0, 0},
         std::vector<Size>(5, Size(200, 100)), Size(200, 540),
         {{100, 490}, {100, 380}, {100, 270}, {100, 160}, {100, 50}}, 240},
        {"two columns row by row, rows as tall as their tallest", GridView::VERTICAL, 2, Size(250, 100), 5, 10,
         {0, 0, 0, 0}, {Size(100, 50), Size(100, 60), Size(80, 40), Size(100, 50), Size(90, 30)}, Size(250, 160),
         {{50, 135}, {155, 130}, {40, 70}, {135, 65}, {45, 15}}, 60},
        {"two rows column by column", GridView::HORIZONTAL, 2, Size(100, 100), 10, 5, {0, 0, 0, 0},
         std::vector<Size>(3, Size(60, 40)), Size(130, 100), {{30, 80}, {30, 35}, {100, 80}}, -30},
        {"margins", GridView::VERTICAL, 1, Size(100, 100), 0, 0, {7, 3, 2, 5}, {Size(50, 20)}, Size(100, 100),
         {{28, 83}}, 0},
    };
    // The horizontal case is 60 + 10 + 60 = 130 wide in a window of 100, hence the offset of -30.
    // With margins, the left 3 gives x = 3 + 25 = 28 and the top 7 gives y = 100 - 7 - 10 = 83.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        GridView* grid = makeGrid(c.view, c.direction, c.count, c.vSpace);
        grid->setHSpace(c.hSpace);
        grid->setMargins(c.margins[0], c.margins[1], c.margins[2], c.margins[3]);
        grid->addGridChildren(plainItems(c.items));
        step();
        EXPECT_EQ(grid->getContainer()->getContentSize(), c.content);
        EXPECT_FLOAT_EQ(grid->getMaxOffset(), c.maxOffset);
        for (std::size_t i = 0; i < c.centres.size(); ++i) {
            engine::Node* item = grid->getItemNode(static_cast<long>(i) + 1);
            EXPECT_EQ(item->getPosition(), c.centres[i]) << "item " << i + 1;
            EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));
        }
        // Item numbers run from 1 to the count, and both neighbours of that range give null.
        EXPECT_EQ(grid->getItemNode(0), nullptr);
        EXPECT_EQ(grid->getItemNode(static_cast<long>(c.items.size()) + 1), nullptr);
        // Each case's grid leaves the scene before the next one is added at the same place.
        grid->removeFromParent();
    }
}

TEST_F(GridViewTest, ATapIsATouchThatTravelsAtMostTenPoints) {
    struct Case {
        const char* name;
        int item;
        float travel;
        std::vector<long> taps;
    };
    // The limit itself still counts as a tap: 10.0 reports item 2 and 10.5 reports nothing.
    const std::vector<Case> cases = {
        {"still finger on the third item", 3, 0.0f, {3}},
        {"exactly ten points", 2, 10.0f, {2}},
        {"ten and a half points", 2, 10.5f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        taps_.clear();
        GridView* grid = tallGrid();
        engine::Node* item = grid->getItemNode(c.item);
        const Vec2 at = restingCentreOf(c.item);
        began(1, at);
        EXPECT_EQ(item->getOpacity(), Adapter::kPressedOpacity) << "pressed items dim";
        moved(1, at + Vec2(0, c.travel));
        ended(1, at + Vec2(0, c.travel));
        EXPECT_EQ(taps_, c.taps);
        // The dimming ends with the touch whether or not it became a tap.
        EXPECT_EQ(item->getOpacity(), 255);
        grid->removeFromParent();
    }
}

TEST_F(GridViewTest, TouchesOutsideTheWindowReachTheListenersBelow) {
    tallGrid();
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The count goes up before the comparison, so the listener claims every touch that gets to it
    // and counts it once.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below > 0; };
    // A listener asked before the grid would have counted the first tap too, so the zero below
    // also shows the order.
    scene()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    tap(Vec2(320, 480));
    EXPECT_EQ(below, 0) << "the grid swallows what it claims";
    // The window ends at y 330 and x 220, so this point is 10 below it and the next one is a
    // single point to its left.
    tap(Vec2(320, 320));
    tap(Vec2(219, 480));
    EXPECT_EQ(below, 2);
    // The tap at y 480 falls on item 2, which spans 420 to 520; the two taps outside add nothing.
    EXPECT_TRUE(taps_.size() == 1u && taps_[0] == 2);
}

TEST_F(GridViewTest, AFlickGlidesOnShrinkingByATenthEveryFrame) {
    GridView* grid = tallGrid();
    began(1, Vec2(320, 400));
    // The one move of 20 points is both the shift of the content and the speed the glide starts
    // from.
    moved(1, Vec2(320, 420));
    ended(1, Vec2(320, 420));
    ASSERT_FLOAT_EQ(y(grid), 320.0f);
    float speed = 20.0f, expected = 320.0f;
    int frames = 0;
    // Speed shrinks before it is added: the first frame adds 18, the next 16.2. After 28 frames it
    // is still about 1.05 and after 29 about 0.94, so the last step is under a point. The whole
    // glide covers about 171.5 points and stops near 491.5, short of the end at 540, so no spring
    // disturbs the sums.
    while (speed > 1.0f) {
        speed *= 0.9f;
        expected += speed;
        step();
        ++frames;
        ASSERT_NEAR(y(grid), expected, 1e-3) << "frame " << frames;
    }
    EXPECT_EQ(frames, 29);
    step(10);
    EXPECT_NEAR(y(grid), expected, 1e-3) << "the glide ends once the speed is at most a point a frame";
    EXPECT_FALSE(grid->isAutoScrolling());
}

TEST_F(GridViewTest, ContentPulledPastAnEndSpringsBackAtConstantSpeed) {
    // Two items fill less than the window: the content has nowhere to go and always comes back.
    GridView* grid = tallGrid(2);
    began(1, Vec2(320, 500));
    moved(1, Vec2(320, 470));
    moved(1, Vec2(320, 440));
    // Without this move of zero length the last movement would be 30 points and the lift would
    // start a glide.
    moved(1, Vec2(320, 440));  // the finger rests before it lifts: no glide
    ended(1, Vec2(320, 440));
    // The pull of 60 points is followed in full: 300 - 60 = 240.
    ASSERT_FLOAT_EQ(y(grid), 240.0f);
    float last = y(grid);
    std::vector<float> steps;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        ASSERT_LE(y(grid), 300.0f + 1e-3f) << "no overshoot";
        steps.push_back(y(grid) - last);
        last = y(grid);
    }
    EXPECT_NEAR(y(grid), 300.0f, 1e-3);
    EXPECT_FALSE(grid->isAutoScrolling());
    // After the first frame (the glide's end check starts the spring again) every step is the same until
    // the last: the spring takes 0.3 s, 18 frames.
    int moving = 0;
    // The first frame moves once, then the restarted spring takes its 18 frames, which makes 19.
    // Frames after the arrival add nothing and are not counted.
    for (float s : steps) moving += s > 1e-4f ? 1 : 0;
    EXPECT_EQ(moving, 19);
    // The first step is left out of the comparison because the restarted spring spreads a shorter
    // way over the same time, so its steps are smaller.
    EXPECT_NEAR(steps[1], steps[10], 1e-3);
}

TEST_F(GridViewTest, ADragThatLeavesTheWindowStopsAndSpringsBackAtOnce) {
    GridView* grid = tallGrid();
    began(1, Vec2(320, 500));
    moved(1, Vec2(320, 450));
    ASSERT_FLOAT_EQ(y(grid), 250.0f);
    EXPECT_FALSE(grid->isAutoScrolling());
    // The point is 30 below the window's lower edge of 330. Had the content followed the finger,
    // it would now be at 100 instead of 250.
    moved(1, Vec2(320, 300));
    EXPECT_FLOAT_EQ(y(grid), 250.0f) << "outside the window the content stays";
    EXPECT_TRUE(grid->isAutoScrolling()) << "and the spring starts while the finger is still down";
    // Half a second is longer than the spring's 0.3 s, and the finger stays down throughout.
    runFor(0.5f);
    EXPECT_NEAR(y(grid), 300.0f, 1e-3);
    ended(1, Vec2(320, 300));
}

TEST_F(GridViewTest, ScrollRequestsRunAFewFramesLater) {
    GridView* grid = tallGrid();
    // 240 points in 0.3 s at 60 frames a second is about 13.33 points a frame.
    const float perFrame = 240.0f / 0.3f / 60.0f;

    // The second argument asks for a jump to the opposite end first, so the content has the full
    // 240 points to travel even though it already rests at the start.
    grid->scrollToLeftAndTop(0.3f, true);
    step(2);
    EXPECT_FLOAT_EQ(grid->getContentOffset(), 0.0f) << "a first request waits two frames";
    step();
    EXPECT_NEAR(grid->getContentOffset(), 240.0f - perFrame, 1e-3) << "jumped to the end, then one step back";
    // One step was taken in the frame of the jump, and 17 more complete the 18 frames of 0.3 s.
    step(17);
    EXPECT_NEAR(grid->getContentOffset(), 0.0f, 1e-3) << "at the start 0.3 s after the jump";
    step();
    EXPECT_FALSE(grid->isAutoScrolling());
    EXPECT_NEAR(grid->getContentOffset(), 0.0f, 1e-3);

    // Without the jump the scroll sets out from where the content is, so the offset rises from 0.
    grid->scrollToRightAndBottom(0.3f, false);
    step();
    EXPECT_NEAR(grid->getContentOffset(), 0.0f, 1e-3);
    step();
    EXPECT_NEAR(grid->getContentOffset(), perFrame, 1e-3) << "a later request runs in its second frame";
}

TEST_F(GridViewTest, ALaterRequestReplacesAWaitingOne) {
    GridView* grid = tallGrid();
    grid->scrollToRightAndBottom(0.0f, true);
    grid->scrollToLeftAndTop(0.3f, true);
    step(3);
    // The first request would have put the content at 240 at once. The offset of about 226.67 is
    // the second request's jump and first step, at the same frame as if it had been alone.
    EXPECT_NEAR(grid->getContentOffset(), 240.0f - 240.0f / 18.0f, 1e-3);
    runFor(0.3f);
    EXPECT_NEAR(grid->getContentOffset(), 0.0f, 1e-3);
}

TEST_F(GridViewTest, AScrollOfNoDurationLandsAtOnce) {
    GridView* grid = tallGrid();
    // A duration of zero or less cannot divide the distance into steps. The content has to land on
    // 240 directly, and the check for NaN guards against a position spoiled by such a division.
    for (float seconds : {0.0f, -1.0f}) {
        // The second round starts from the beginning again, otherwise it would already be at the
        // end it scrolls to.
        grid->setContentOffset(0.0f);
        grid->scrollToRightAndBottom(seconds, false);
        step(3);
        EXPECT_FLOAT_EQ(grid->getContentOffset(), 240.0f) << seconds;
        EXPECT_FALSE(grid->isAutoScrolling());
        EXPECT_FALSE(std::isnan(grid->getContainer()->getPositionY()));
    }
}

TEST_F(GridViewTest, PagingSnapsToTheNearerPage) {
    struct Case {
        float drag;
        float rest;
    };
    // With pages of 100 points the border is at half a page: 49 points fall back to 0, and exactly
    // 50 go on to the next page at -100.
    for (const Case& c : {Case{-60.0f, -100.0f}, Case{-30.0f, 0.0f}, Case{-50.0f, -100.0f}, Case{-49.0f, 0.0f}}) {
        SCOPED_TRACE(c.drag);
        GridView* grid = makeGrid(Size(100, 100), GridView::HORIZONTAL, 1, 0.0f);
        grid->setPagingEnabled(true);
        // The glide's end check would snap again from a position that is no longer whole.
        grid->setGlideEnabled(false);
        grid->addGridChildren(sameItems(10, Size(100, 100)));
        step();
        // The window covers x 270 to 370. Starting near its right edge keeps even the longest
        // drag, to 305, inside it, so the release does the snapping and not the finger leaving the
        // window.
        began(1, Vec2(365, 480));
        moved(1, Vec2(365 + c.drag, 480));
        moved(1, Vec2(365 + c.drag, 480));  // a resting finger: no glide
        ended(1, Vec2(365 + c.drag, 480));
        runFor(0.5f);
        EXPECT_NEAR(grid->getContainer()->getPositionX(), c.rest, 1e-3);
        grid->removeFromParent();
    }
}

TEST_F(GridViewTest, PagingWithoutAPageSizeDoesNotSnap) {
    // The page of a vertical grid is its height, here half a point, and there are no items. The
    // touch at y 480 is the window's centre, so it still hits the grid.
    GridView* grid = makeGrid(Size(100, 0.5f), GridView::VERTICAL, 1, 0.0f);
    grid->setPagingEnabled(true);
    step();
    began(1, Vec2(320, 480));
    moved(1, Vec2(320, 480));
    ended(1, Vec2(320, 480));
    step(3);
    // The release must neither start a snap nor move the content.
    EXPECT_FALSE(grid->isAutoScrolling());
    EXPECT_FLOAT_EQ(grid->getContentOffset(), 0.0f);
}

TEST_F(GridViewTest, AnItemRemovedUnderTheFingerIsNoLongerTapped) {
    // Both ways of taking items away are covered: one item by itself, and the whole set replaced
    // while the finger is down.
    for (bool wholeSet : {false, true}) {
        SCOPED_TRACE(wholeSet ? "setDatas" : "removeItem");
        taps_.clear();
        GridView* grid = tallGrid();
        // The reference keeps the removed node alive, so its opacity and parent can be read
        // afterwards.
        engine::RefPtr<engine::Node> pressed = grid->getItemNode(2);
        began(1, restingCentreOf(2));
        if (wholeSet) {
            // The new set also has a second item, so a tap matched by index or place alone would
            // be reported for a node that was never pressed.
            grid->getAdapter()->setDatas(sameItems(2, Size(200, 100)));
        } else {
            grid->removeItem(pressed.get());
        }
        ended(1, restingCentreOf(2));
        EXPECT_TRUE(taps_.empty());
        EXPECT_EQ(pressed->getOpacity(), 255) << "the removed item does not stay dimmed";
        EXPECT_EQ(pressed->getParent(), nullptr);
        grid->removeFromParent();
    }
}

TEST_F(GridViewTest, SettingTheSameAdapterAgainKeepsIt) {
    GridView* grid = tallGrid();
    // The test's own reference keeps the object readable during the call, so a change of the count
    // shows up as a failed comparison.
    engine::RefPtr<Adapter> adapter = grid->getAdapter();
    const unsigned int references = adapter->getReferenceCount();
    grid->setAdapter(adapter.get());
    EXPECT_EQ(adapter->getReferenceCount(), references);
    // With this reference gone the grid has to keep the adapter alive by itself, and reading the
    // count after a frame checks that it does.
    adapter.reset();
    step();
    EXPECT_EQ(grid->getAdapter()->getCount(), 5);
}

TEST_F(GridViewTest, EachGridReportsTheStartOfItsOwnAutomaticScrolls) {
    GridView* first = tallGrid();
    GridView* second = tallGrid();
    // The second window now covers y -10 to 290 and the first 330 to 630, so the touch at 480
    // concerns the first grid alone.
    second->setPosition(320, 140);
    std::vector<int> firstStates, secondStates;
    first->setScrollCallback([&](GridView::ScrollState s, float) { firstStates.push_back(s); });
    second->setScrollCallback([&](GridView::ScrollState s, float) { secondStates.push_back(s); });

    first->scrollToRightAndBottom(0.3f, false);
    // The request waits two frames, so after four the scroll has begun and is far from its 18th
    // step when the touch interrupts it.
    step(4);
    began(1, Vec2(320, 480));  // stops the first grid's scroll half way
    ended(1, Vec2(320, 480));
    second->scrollToRightAndBottom(0.3f, false);
    step(3);
    ASSERT_FALSE(firstStates.empty());
    EXPECT_EQ(firstStates.front(), GridView::AUTO_SCROLL_BEGAN);
    // A scroll cut short in one grid must not use up the other's report, which would happen if
    // both shared one record of the scrolling state.
    ASSERT_FALSE(secondStates.empty());
    EXPECT_EQ(secondStates.front(), GridView::AUTO_SCROLL_BEGAN);
}

// ---- the clip ----

class GridClipTest : public GridViewTest {
protected:
    // A grid whose only item is a red block `height` tall: without the clip it would run far below the window.
    GridView* redGrid(const Size& view, const Vec2& centre, float height) {
        GridView* grid = GridView::create(view);
        grid->setPosition(centre);
        // The block is as wide as the window and hangs from its top edge, so content taller than
        // the window runs out below.
        grid->addGridChild(engine::LayerColor::create(gltest::kRed, view.width, height));
        return grid;
    }
};

TEST_F(GridClipTest, DrawsOnlyInsideItsWindow) {
    engine::RefPtr<engine::Node> root = engine::Node::create();
    root->addChild(redGrid(Size(200, 200), Vec2(300, 300), 400));
    drawFrame(root);
    // The window covers 200 to 400 on both axes, while the red block reaches from y 400 down to 0.
    // The second pixel is just inside the corner, and the two black ones lie on the block but
    // below the window.
    EXPECT_COLOR_NEAR(pixel(300, 300), gltest::kRed);
    EXPECT_COLOR_NEAR(pixel(201, 201), gltest::kRed);
    EXPECT_COLOR_NEAR(pixel(300, 190), gltest::kBlack) << "content below the window";
    EXPECT_COLOR_NEAR(pixel(300, 50), gltest::kBlack);
}

TEST_F(GridClipTest, InsideAClipItDrawsOnlyWhereBothWindowsMeet) {
    struct Case {
        const char* name;
        Size clip;
        Vec2 gridCentre;
        std::vector<std::pair<Vec2, engine::Color4B>> pixels;
    };
    // In the first case the clip covers 100 to 300 and the grid's window 200 to 400, so red may
    // show from 200 to 300 on both axes. In the second the clip ends at y 350 and the window
    // starts at 400. They share x 400 to 450 but no height, so nothing of the grid may show.
    const std::vector<Case> cases = {
        {"overlapping windows", Size(200, 200), Vec2(300, 300),
         {{{250, 250}, gltest::kRed},
          {{350, 250}, gltest::kBlack},    // the grid's window, outside the clip around it
          {{250, 150}, gltest::kBlack},    // the clip, outside the grid's window
          {{120, 120}, gltest::kBlue}}},   // drawn after the grid: the outer clip is back
        {"windows apart", Size(350, 250), Vec2(500, 500),
         {{{425, 200}, gltest::kBlack},    // inside the outer clip, where the content runs
          {{500, 500}, gltest::kBlack},
          {{120, 120}, gltest::kBlue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ui::Layout* clip = engine::ui::Layout::create();
        clip->setContentSize(c.clip);
        clip->setPosition(Vec2(100, 100));
        clip->setClippingEnabled(true);
        // The grid is a child of the clip at (100, 100), so that corner is subtracted to place the
        // grid's centre in world coordinates. At 800 tall the block runs below both windows and
        // covers the pixels expected to stay black.
        GridView* grid = redGrid(Size(200, 200), c.gridCentre - Vec2(100, 100), 800);
        clip->addChild(grid);
        auto* after = engine::LayerColor::create(gltest::kBlue, 40, 40);
        after->setPosition(10, 10);
        // The higher z order draws this square after the grid. It covers 110 to 150 on both axes
        // and shows blue at (120, 120) only if the outer clip is in force again.
        clip->addChild(after, 5);
        engine::RefPtr<engine::Node> root = engine::Node::create();
        root->addChild(clip);
        drawFrame(root);
        for (const auto& [at, color] : c.pixels) {
            EXPECT_COLOR_NEAR(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), color) << at.x << "," << at.y;
        }
        EXPECT_FALSE(renderer()->isScissorEnabled()) << "the clips are closed after the frame";
    }
}

TEST_F(GridClipTest, TheWindowFollowsTheScaleOfTheGridAndItsParents) {
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    // The negative y scale turns the grid upside down, so its lower edge in local space becomes
    // the upper one in the world. The window has to be given with a positive height all the same.
    parent->setScale(2.0f, -0.5f);
    GridView* grid = GridView::create(Size(100, 100));
    grid->setPosition(50, -200);
    parent->addChild(grid);
    const engine::Rect window = grid->getViewRect();
    EXPECT_FLOAT_EQ(window.size.width, 200.0f);
    EXPECT_FLOAT_EQ(window.size.height, 50.0f);
    // The bottom-left corner lands at (0, 125) in the world; the flipped y axis puts the window below it.
    EXPECT_FLOAT_EQ(window.origin.x, 0.0f);
    // Locally the grid spans y -250 to -150. Times -0.5 this becomes 125 and 75, so the origin is
    // the smaller value and the height is 50.
    EXPECT_FLOAT_EQ(window.origin.y, 75.0f);
}

} // namespace
