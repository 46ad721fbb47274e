/*
 * Checks PageViewer, which lays items out on pages 640 wide and turns them by swipe or by call. A
 * touch either taps an item or drags the pages, and the release decides whether to turn or slide
 * back; the turn then runs over later frames, so tests step before reading positions. Page numbers
 * passed to addItem, setPage and scrollToPage, and those given to page callbacks, start at 1,
 * while getCurPageIndex and the item callback count from 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PeripheryTestSupport.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "widgets/periphery/PageViewer.h"

using namespace engine;
using namespace gltest;
using periphery_test::framesFor;

namespace {

// The viewer is 640 wide and 200 high, centred at (320, 480): world y 380..580. Items stand on the page's
// bottom (world y 380..480); y 550 is an empty part of every page.
constexpr float kWidth = 640.0f;
constexpr float kEmptyY = 550.0f;

class PageViewerTest : public periphery_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        if (IsSkipped()) return;
        viewer_ = PageViewer::create(200);
        ASSERT_NE(viewer_, nullptr);
        viewer_->setPosition(320, 480);
        viewer_->pageCallback = [this](int page) { pageCalls_.push_back(page); };
        scene()->addChild(viewer_);
    }

    Sprite* item(Color4B color = kRed) { return Sprite::createWithTexture(solidTexture(100, 100, color)); }
    // An item added without a page number gets a new page, so this makes `count` pages of one
    // item.
    void pages(int count) {
        for (int i = 0; i < count; ++i) viewer_->addItem(item());
        step();
    }
    // Takes an index from 0. The current page stands at x 0 and its neighbours one width to either
    // side.
    float pageX(int index) const {
        return viewer_->getPages().at(static_cast<std::size_t>(index))->getPositionX();
    }
    /// Drags an empty part of the viewer by `dx` in four moves and lets go.
    void swipe(float dx) { drag(Vec2(320, kEmptyY), Vec2(320 + dx, kEmptyY), 4); }
    std::string dot(const std::string& name, Color4B color) { return writePicture(name, 20, 10, color); }

    PageViewer* viewer_ = nullptr;
    std::vector<int> pageCalls_;
};

TEST_F(PageViewerTest, ItemsOfAPageAreSpreadEvenly) {
    Sprite* a = item();
    Sprite* b = item();
    Sprite* c = item();
    viewer_->addItem(a);
    viewer_->addItem(b, 1);
    viewer_->addItem(c, 1);
    EXPECT_EQ(viewer_->getPageCount(), 1);
    // Each item is centred in its share of the width: with three items the shares are 640 / 3 wide
    // and the centres about 106.7, 320 and 533.3.
    EXPECT_FLOAT_EQ(a->getPositionX(), kWidth / 6);
    EXPECT_FLOAT_EQ(b->getPositionX(), kWidth / 2);
    EXPECT_FLOAT_EQ(c->getPositionX(), kWidth * 5 / 6);
    EXPECT_EQ(a->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(a->getPositionY(), 0);
    // Also moves items that were placed before the call.
    viewer_->setItemBaseline(30);
    EXPECT_EQ(c->getPosition(), Vec2(kWidth * 5 / 6, 30));

    // A page number beyond the last makes a page of its own.
    viewer_->addItem(item(), 5);
    EXPECT_EQ(viewer_->getPageCount(), 2);
    // getItem counts pages and items from 1 and gives null outside them, 0 included;
    // getPageItemIndex below takes and returns numbers from 0, with -1 for an item that is not on
    // that page.
    EXPECT_EQ(viewer_->getItem(1, 2), b);
    EXPECT_EQ(viewer_->getItem(1, 4), nullptr);
    EXPECT_EQ(viewer_->getItem(3, 1), nullptr);
    EXPECT_EQ(viewer_->getItem(0, 1), nullptr);
    EXPECT_EQ(viewer_->getPageItems(1).size(), 3u);
    EXPECT_TRUE(viewer_->getPageItems(9).empty());
    EXPECT_EQ(viewer_->getPageItemIndex(0, c), 2);
    EXPECT_EQ(viewer_->getPageItemIndex(1, c), -1);
}

TEST_F(PageViewerTest, PageNumbersBelowOneCountAsOne) {
    pages(3);
    viewer_->addItem(item(), 0);
    viewer_->addItem(item(), -4);
    EXPECT_EQ(viewer_->getPageCount(), 3);
    // The page's own item plus the two added with 0 and -4.
    EXPECT_EQ(viewer_->getPageItems(1).size(), 3u);

    viewer_->setPage(3);
    step();
    EXPECT_EQ(pageX(2), 0);
    viewer_->setPage(0);
    step();
    EXPECT_EQ(viewer_->getCurPageIndex(), 0);
    EXPECT_EQ(pageX(0), 0);
    EXPECT_EQ(pageX(1), kWidth);
    viewer_->setPage(9); // beyond the last: the last
    step();
    EXPECT_EQ(viewer_->getCurPageIndex(), 2);
}

TEST_F(PageViewerTest, SinglePageNeverMoves) {
    pages(1);
    began(1, Vec2(320, kEmptyY));
    moved(1, Vec2(200, kEmptyY));
    EXPECT_EQ(pageX(0), 0);
    ended(1, Vec2(200, kEmptyY));
    step(framesFor(0.2f));
    EXPECT_EQ(pageX(0), 0);
    EXPECT_TRUE(pageCalls_.empty());
}

// A tenth of 640 is 64 points: 0.11 pulls 70.4 and turns, 0.09 pulls 57.6 and slides back. At
// either end there is no page to turn to, so even 0.3 slides back without a call.
TEST_F(PageViewerTest, ReleaseTurnsAtATenthOfTheWidth) {
    struct Case {
        const char* name;
        int startPage;
        float dx;
        int endIndex;
        std::vector<int> calls;
    } cases[] = {
        {"pulled 0.11 left", 1, -0.11f * kWidth, 1, {2}},
        {"pulled 0.09 left", 1, -0.09f * kWidth, 0, {}},
        {"pulled 0.11 right", 2, 0.11f * kWidth, 0, {1}},
        {"last page pulled left", 3, -0.3f * kWidth, 2, {}},
        {"first page pulled right", 1, 0.3f * kWidth, 0, {}},
    };
    pages(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viewer_->setPage(c.startPage);
        step();
        // Drops anything reported while the start page was set, so only the swipe's calls are
        // compared.
        pageCalls_.clear();
        swipe(c.dx);
        // Read before any further frame is stepped: the page is reported on release, not when the
        // turn has finished.
        EXPECT_EQ(pageCalls_, c.calls);
        step(framesFor(0.2f));
        EXPECT_EQ(viewer_->getCurPageIndex(), c.endIndex);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(pageX(i), (i - c.endIndex) * kWidth, 0.01f) << i;
    }
}

TEST_F(PageViewerTest, TurnTakesAFifthOfASecond) {
    pages(2);
    swipe(-0.5f * kWidth);
    step(6);
    // The swipe leaves the second page at x 320, so after 6 frames it must be under way but not
    // there yet; after 14 it has arrived.
    EXPECT_LT(pageX(1), 0.5f * kWidth);
    EXPECT_GT(pageX(1), 0.0f);
    step(8);
    EXPECT_NEAR(pageX(1), 0.0f, 0.01f);
}

TEST_F(PageViewerTest, FirstPageCannotBePulledRightOfTheEdge) {
    pages(2);
    began(1, Vec2(300, kEmptyY));
    moved(1, Vec2(400, kEmptyY));
    EXPECT_EQ(pageX(0), 0);
    moved(1, Vec2(100, kEmptyY));
    // Each move adds its distance from the previous one: 400 to 100 is -300, though the finger is
    // only 200 left of its start. The 100 points refused at the edge are not made up for.
    EXPECT_EQ(pageX(0), -300);
    ended(1, Vec2(100, kEmptyY));
}

TEST_F(PageViewerTest, TapOnAnItemDimsItAndReportsIt) {
    Sprite* first = item();
    Sprite* second = item(kGreen);
    viewer_->addItem(item());
    viewer_->addItem(first);
    viewer_->addItem(second, 2);
    step();
    viewer_->setPage(2);
    step();
    std::vector<int> taps;
    Node* tapped = nullptr;
    viewer_->itemCallback = [&](Node* node, int page, int index) {
        tapped = node;
        taps = {page, index};
    };
    // Page 2 holds `first` at x 160 and `second` at x 480 (world y 380..480).
    began(1, Vec2(480, 420));
    // Half of 255, rounded down, while the finger is on the item; the release restores it.
    EXPECT_EQ(second->getOpacity(), 127);
    moved(1, Vec2(485, 425)); // a small move keeps the tap
    ended(1, Vec2(485, 425));
    EXPECT_EQ(second->getOpacity(), 255);
    EXPECT_EQ(tapped, second);
    // Second page and second item, both counted from 0.
    EXPECT_EQ(taps, (std::vector<int>{1, 1}));
    EXPECT_EQ(behindBegan(), 0);
}

TEST_F(PageViewerTest, SidewaysMoveCancelsTheTapAndDrags) {
    Sprite* only = item();
    viewer_->addItem(only);
    viewer_->addItem(item());
    step();
    int taps = 0;
    viewer_->itemCallback = [&](Node*, int, int) { ++taps; };
    began(1, Vec2(320, 420));
    EXPECT_EQ(only->getOpacity(), 127);
    moved(1, Vec2(309, 420)); // 11 points in one step: let go, and this move drags already
    EXPECT_EQ(only->getOpacity(), 255);
    EXPECT_EQ(pageX(0), -11);
    moved(1, Vec2(280, 420));
    EXPECT_EQ(pageX(0), -40);
    ended(1, Vec2(280, 420));
    EXPECT_EQ(taps, 0);
    step(framesFor(0.2f));
    // 40 points is less than the 64 needed to turn, so the page slides back.
    EXPECT_NEAR(pageX(0), 0, 0.01f);
}

TEST_F(PageViewerTest, TapOnAnEmptyPartIsClaimedAndSnapsBack) {
    pages(2);
    tap(Vec2(320, kEmptyY));
    tap(Vec2(320, 300)); // below the viewer
    // Only the tap below the viewer went through; the one on the empty part was claimed though it
    // hit no item.
    EXPECT_EQ(behindBegan(), 1);
}

TEST_F(PageViewerTest, LockedOrHiddenTakesNoTouch) {
    pages(2);
    viewer_->setTouchLock(true);
    tap(Vec2(320, kEmptyY));
    viewer_->setTouchLock(false);
    Node* holder = Node::create();
    scene()->addChild(holder);
    // The extra reference keeps the viewer alive between leaving the scene and joining `holder`;
    // it is given back once the new parent holds it.
    viewer_->retain();
    viewer_->removeFromParentAndCleanup(false);
    holder->addChild(viewer_);
    viewer_->release();
    // The viewer itself stays visible, so this shows that a hidden ancestor is enough to refuse
    // touches.
    holder->setVisible(false);
    tap(Vec2(320, kEmptyY));
    EXPECT_EQ(behindBegan(), 2);
}

TEST_F(PageViewerTest, DotsStandCentredAndMarkTheCurrentPage) {
    pages(3);
    viewer_->setIndicate(dot("dot.png", kWhite), dot("dot_on.png", kRed));
    // The repeated call must replace the first set of dots, or six would be found below instead of
    // three.
    viewer_->setIndicate(dot("dot.png", kWhite), dot("dot_on.png", kRed));
    step();
    std::vector<Node*> dots;
    for (Node* child : viewer_->getChildren()) {
        if (child->getTag() == 1000) dots.push_back(child);
    }
    ASSERT_EQ(dots.size(), 3u);
    // Dots stand 40 apart around the middle, x 320. Each carries tag 1000 and has a child with tag
    // 1001 that is visible only for the current page.
    EXPECT_EQ(dots[0]->getPosition(), Vec2(280, 5));
    EXPECT_EQ(dots[1]->getPosition(), Vec2(320, 5));
    EXPECT_EQ(dots[2]->getPosition(), Vec2(360, 5));
    auto marked = [&] {
        std::vector<bool> on;
        for (Node* d : dots) on.push_back(d->getChildByTag(1001)->isVisible());
        return on;
    };
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));
    swipe(-0.3f * kWidth);
    step(framesFor(0.2f));
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));

    // A page added later brings its dot along.
    viewer_->addItem(item());
    step();
    int count = 0;
    for (Node* child : viewer_->getChildren()) count += child->getTag() == 1000 ? 1 : 0;
    EXPECT_EQ(count, 4);
}

TEST_F(PageViewerTest, MissingDotPicturesAreLogged) {
    pages(2);
    LogCapture log;
    const std::string missing = scratchFolder() + "none.png";
    viewer_->setIndicate(missing, missing);
    // Without the plain picture no dots are made, and the failure is logged once.
    EXPECT_EQ(log.count("not found img:" + missing), 1);
    EXPECT_EQ(viewer_->getChildByTag(1000), nullptr);

    log.clear();
    viewer_->setIndicate(dot("dot.png", kWhite), missing);
    // With only the marking picture missing, the two pages still get their dots, each with a 1001
    // child, and two lines are logged.
    EXPECT_EQ(log.count("not found img:" + missing), 2);
    ASSERT_NE(viewer_->getChildByTag(1000), nullptr);
    EXPECT_NE(viewer_->getChildByTag(1000)->getChildByTag(1001), nullptr);
}

TEST_F(PageViewerTest, TimedScrollCallsBackAfterItsDuration) {
    pages(3);
    std::vector<int> done;
    viewer_->scrollToPage(3, 0.5f, [&](int page) { done.push_back(page); });
    step(framesFor(0.25f));
    EXPECT_TRUE(done.empty());
    EXPECT_GT(pageX(2), 0);
    step(framesFor(0.3f));
    EXPECT_EQ(done, (std::vector<int>{3}));
    EXPECT_NEAR(pageX(2), 0, 0.01f);
    // A scroll by call reports to its own callback only, not to pageCallback.
    EXPECT_TRUE(pageCalls_.empty());

    viewer_->scrollToPage(1, 0, [&](int page) { done.push_back(page); });
    // A duration of 0 calls back before scrollToPage returns, with no frame stepped.
    EXPECT_EQ(done, (std::vector<int>{3, 1}));
    step();
    EXPECT_EQ(pageX(0), 0);

    // Out of range or a negative duration: nothing.
    viewer_->scrollToPage(4, 0, [&](int page) { done.push_back(page); });
    viewer_->scrollToPage(0, 0, [&](int page) { done.push_back(page); });
    viewer_->scrollToPage(2, -1, [&](int page) { done.push_back(page); });
    EXPECT_EQ(done.size(), 2u);
}

TEST_F(PageViewerTest, WidgetItemsLeaveTheirTouchesToTheViewer) {
    ui::Widget* widget = ui::Widget::create();
    widget->setTouchEnabled(true);
    viewer_->addItem(widget);
    // addItem switches the widget's own touch handling off, even though it was on before.
    EXPECT_FALSE(widget->isTouchEnabled());
}

TEST_F(PageViewerTest, ItemConfigOnlyEmptiesTheList) {
    Vector<Node*> nodes;
    nodes.pushBack(Node::create());
    LogCapture log;
    viewer_->loadItemConfig("no_such_config.plist", nodes);
    // The caller's list is emptied even though the file was not found.
    EXPECT_TRUE(nodes.empty());
    EXPECT_TRUE(log.contains("file not found: no_such_config.plist"));
}

} // namespace
