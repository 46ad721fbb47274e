/*
 * Checks how list and page views arrange their items, size the inner container and answer touches.
 * Item boxes are measured inside that container; scrolling moves the container, so its position
 * goes negative as later items or pages come into view. Touch tests send a press, moves and a
 * release, then run frames so that coasting or snapping can play out before the result is read.
 * The page tests share one view of three pages and a counter of its events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

using namespace engine;
using namespace engine::ui;
using uitest::TouchType;

namespace {

Layout* cell(float width, float height) {
    Layout* layout = Layout::create();
    layout->setContentSize(Size(width, height));
    return layout;
}

// The box of `node` in its parent.
Rect box(const Node* node) {
    const Size& s = node->getContentSize();
    const Vec2 p = node->getPosition();
    const Vec2& a = node->getAnchorPoint();
    // The anchor offset has to use the scaled size too, or a shrunken item would seem shifted: 100
    // x 80 at scale 0.5 counts as 50 x 40.
    const Size scaled(s.width * node->getScaleX(), s.height * node->getScaleY());
    return Rect(p.x - a.x * scaled.width, p.y - a.y * scaled.height, scaled.width, scaled.height);
}

class ListViewTest : public uitest::UiTest {
protected:
    // The list stands at (100, 100), so a touch point in the scene is a list point plus 100 on
    // each axis.
    ListView* makeList(ScrollView::Direction direction, const Size& size) {
        ListView* list = ListView::create();
        list->setDirection(direction);
        list->setContentSize(size);
        list->setPosition(Vec2(100, 100));
        scene()->addChild(list);
        return list;
    }
};

TEST_F(ListViewTest, ItemsLineUpWithTheMarginAndGravity) {
    struct Case {
        const char* name;
        ScrollView::Direction direction;
        ListView::Gravity gravity;
        std::vector<Rect> expected; // item boxes in the inner container
    };
    // Items 200x100, 150x50 (anchored at its middle) and 100x80 (scaled by 0.5: 50x40); margin 10.
    const Case cases[] = {
        {"vertical centred",
         ScrollView::Direction::VERTICAL,
         ListView::Gravity::CENTER_HORIZONTAL,
         {Rect(0, 200, 200, 100), Rect(25, 140, 150, 50), Rect(75, 90, 50, 40)}},
        {"vertical right",
         ScrollView::Direction::VERTICAL,
         ListView::Gravity::RIGHT,
         {Rect(0, 200, 200, 100), Rect(50, 140, 150, 50), Rect(150, 90, 50, 40)}},
        {"horizontal top",
         ScrollView::Direction::HORIZONTAL,
         ListView::Gravity::TOP,
         {Rect(0, 200, 200, 100), Rect(210, 250, 150, 50), Rect(370, 260, 50, 40)}},
        {"horizontal bottom",
         ScrollView::Direction::HORIZONTAL,
         ListView::Gravity::BOTTOM,
         {Rect(0, 0, 200, 100), Rect(210, 0, 150, 50), Rect(370, 0, 50, 40)}},
    };
    // In the vertical cases items run down from the top of a 300 high container: 300 - 100 = 200,
    // 200 - 10 - 50 = 140, 140 - 10 - 40 = 90. In the horizontal ones they start at 0, at 200 + 10
    // = 210 and at 210 + 150 + 10 = 370. Gravity decides the other axis, such as 200 - 150 = 50
    // for the second item at the right.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListView* list = makeList(c.direction, Size(200, 300));
        list->setItemsMargin(10);
        list->setGravity(c.gravity);
        Layout* second = cell(150, 50);
        // An anchor in the middle shows that the list allows for it: in the centred case the
        // position must be (100, 165) for the box to start at (25, 140).
        second->setAnchorPoint(Vec2(0.5f, 0.5f));
        Layout* third = cell(100, 80);
        third->setScale(0.5f);
        list->pushBackCustomItem(cell(200, 100));
        list->pushBackCustomItem(second);
        list->pushBackCustomItem(third);

        ASSERT_EQ(list->getItems().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(box(list->getItem(static_cast<long>(i))), c.expected[i]) << i;
        const Size inner = list->getInnerContainerSize();
        if (c.direction == ScrollView::Direction::HORIZONTAL) {
            // 200 + 10 + 150 + 10 + 50 = 420, with the third item counted at its scaled width.
            EXPECT_EQ(inner, Size(420, 300));
        } else {
            EXPECT_EQ(inner, Size(200, 300)); // 250 of items: the view's height
        }
        // Each case adds a list at the same place, so the old one leaves the scene first.
        list->removeFromParent();
    }
}

TEST_F(ListViewTest, LongListStartsWithItsFirstItemAtTheTop) {
    ListView* list = makeList(ScrollView::Direction::VERTICAL, Size(200, 300));
    list->setItemsMargin(10);
    for (int i = 0; i < 6; ++i) list->pushBackCustomItem(cell(200, 100));
    // Six items of 100 and five gaps of 10 make 650. To show the top, the container hangs 300 -
    // 650 = -350 below the view's lower edge, and the first item lies at 650 - 100 = 550 inside
    // it.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 650));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -350));
    EXPECT_EQ(box(list->getItem(0)), Rect(0, 550, 200, 100));
    EXPECT_EQ(box(list->getItem(5)), Rect(0, 0, 200, 100));
    list->jumpToBottom();
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(ListViewTest, InsertRemoveAndLookUpItems) {
    ListView* list = makeList(ScrollView::Direction::HORIZONTAL, Size(300, 100));
    Layout* a = cell(100, 100);
    Layout* b = cell(50, 100);
    Layout* c = cell(70, 100);
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(c);
    list->insertCustomItem(b, 1);
    list->pushBackCustomItem(a); // already in: ignored
    EXPECT_EQ(list->getIndex(a), 0);
    EXPECT_EQ(list->getIndex(b), 1);
    EXPECT_EQ(list->getItem(2), c);
    EXPECT_EQ(list->getItem(3), nullptr);
    EXPECT_EQ(list->getItem(-1), nullptr);
    // c moved over for the inserted b: 100 + 50 = 150, with no margin set.
    EXPECT_EQ(box(c).origin, Vec2(150, 0));

    list->removeItem(0);
    EXPECT_EQ(list->getIndex(a), -1);
    EXPECT_EQ(a->getParent(), nullptr);
    // The rest closes up: b starts at 0 and c follows at b's width of 50.
    EXPECT_EQ(box(b).origin, Vec2(0, 0));
    EXPECT_EQ(box(c).origin, Vec2(50, 0));

    c->removeFromParent(); // behind the list's back: no longer an item after the next layout
    list->refreshView();
    EXPECT_EQ(list->getItems().size(), 1u);

    list->pushBackCustomItem(cell(400, 100));
    // Only b and the new cell are left, 50 + 400 = 450. Once the list is empty the container goes
    // back to the view's own width.
    EXPECT_EQ(list->getInnerContainerSize(), Size(450, 100));
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getInnerContainerSize(), Size(300, 100));
}

TEST_F(ListViewTest, DragAcrossAnItemButtonScrollsTheListInsteadOfTapping) {
    ListView* list = makeList(ScrollView::Direction::HORIZONTAL, Size(300, 100));
    uitest::TouchRecorder recorder;
    for (int i = 0; i < 6; ++i) {
        Layout* item = cell(100, 100);
        Button* button = Button::create();
        // Keeps the button at 80 x 80, which leaves a rim of 10 around it in its cell.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(Size(80, 80));
        button->setPosition(Vec2(50, 50));
        button->addTouchEventListener(recorder.callback());
        item->addChild(button);
        list->pushBackCustomItem(item);
    }
    // Starts on the third item's button, which covers x 310 to 390 in the scene, and moves 100 to
    // the left. The list takes the touch over on the way, so the button sees a cancel instead of
    // an end and no tap comes of it.
    drag(Vec2(350, 150), Vec2(250, 150), 5);
    EXPECT_EQ(recorder.phases, (std::vector<TouchType>{TouchType::BEGAN, TouchType::CANCELED}));
    EXPECT_LT(list->getInnerContainerPosition().x, -50.0f);
    frames(10);
    // Beyond -100 the container has gone farther than the finger did, which only motion after the
    // release can explain.
    EXPECT_LT(list->getInnerContainerPosition().x, -100.0f); // still coasting
}

// ---- page view ----

class PageViewTest : public uitest::UiTest {
protected:
    // If the base setup skips the test, pages_ stays null and the body does not run. The listener
    // is added after the pages, so filling the view cannot count as a turn.
    void SetUp() override {
        UiTest::SetUp();
        if (IsSkipped()) return;
        pages_ = PageView::create();
        pages_->setContentSize(Size(400, 300));
        pages_->setPosition(Vec2(0, 100));
        for (int i = 0; i < 3; ++i) pages_->addPage(Layout::create());
        pages_->addEventListener([this](Ref*, PageView::EventType) { ++turns_; });
        scene()->addChild(pages_);
    }

    // Drags slowly enough (the finger rests before letting go) that only the distance counts.
    void slowDrag(float fromX, float toX) {
        // Moves in five even steps with a frame before each: from 300 to 200 the finger passes
        // 280, 260, 240 and 220.
        press(Vec2(fromX, 250));
        for (int i = 1; i <= 5; ++i) {
            frames(1);
            move(Vec2(fromX + (toX - fromX) * static_cast<float>(i) / 5.0f, 250));
        }
        frames(40);
        release(Vec2(toX, 250));
    }
    // Half a second at 60 frames a second, longer than the 0.3 s a page scroll takes.
    void settle() { frames(30); }
    // Page n is in view when this is -400 * n, with the view 400 wide.
    float x() const { return pages_->getInnerContainerPosition().x; }

    PageView* pages_ = nullptr;
    int turns_ = 0;
};

TEST_F(PageViewTest, PagesFillTheViewSideBySide) {
    ASSERT_EQ(pages_->getPages().size(), 3u);
    for (long i = 0; i < 3; ++i) {
        EXPECT_EQ(box(pages_->getPage(i)), Rect(400.0f * static_cast<float>(i), 0, 400, 300));
    }
    EXPECT_EQ(pages_->getInnerContainerSize(), Size(1200, 300));
    pages_->setContentSize(Size(500, 300));
    // Pages take the view's size, so a wider view moves them as well: the third now starts at 2 *
    // 500.
    EXPECT_EQ(box(pages_->getPage(2)), Rect(1000, 0, 500, 300));
}

// The steps build on each other, each starting from the page where the last one ended, so they
// cannot be reordered. A slow drag turns the page past half the width, 200: a distance of 100
// returns to page 0, one of 250 goes on to page 1. A flick of just 100 is enough to turn.
TEST_F(PageViewTest, ReleaseSnapsToTheNearestOrFlickedPage) {
    struct Step {
        const char* name;
        bool flick;
        float fromX, toX;
        long expected;
    };
    const Step steps[] = {
        {"short drag snaps back", false, 300, 200, 0},
        {"past half turns", false, 350, 100, 1},
        {"short flick turns", true, 300, 200, 2},
        {"flick beyond the last stays", true, 300, 200, 2},
        {"flick back", true, 100, 200, 1},
        {"slow drag back past half", false, 50, 300, 0},
    };
    int expectedTurns = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.flick) {
            drag(Vec2(s.fromX, 250), Vec2(s.toX, 250), 5);
        } else {
            slowDrag(s.fromX, s.toX);
        }
        settle();
        EXPECT_EQ(pages_->getCurrentPageIndex(), s.expected);
        EXPECT_FLOAT_EQ(x(), -400.0f * static_cast<float>(s.expected));
        // One event comes for each finished drag, even when the view snaps back to the page it was
        // on, as in the first step.
        EXPECT_EQ(turns_, ++expectedTurns);
    }
}

TEST_F(PageViewTest, PagesChangeFromCode) {
    pages_->scrollToPage(2);
    // The scroll is animated, so right after the call the old page is still the current one.
    EXPECT_EQ(pages_->getCurrentPageIndex(), 0);
    frames(18); // 0.3 s
    EXPECT_EQ(pages_->getCurrentPageIndex(), 2);
    EXPECT_FLOAT_EQ(x(), -800.0f);

    pages_->setCurrentPageIndex(1);
    // Setting the index moves the container at once; no frame runs in between. An index past the
    // end, like 7, stops at the last page.
    EXPECT_FLOAT_EQ(x(), -400.0f);
    pages_->setCurrentPageIndex(7);
    EXPECT_EQ(pages_->getCurrentPageIndex(), 2);
    // Neither the animated scroll nor the direct jumps reached the listener, unlike page turns by
    // touch.
    EXPECT_EQ(turns_, 0);

    pages_->removePageAtIndex(2);
    // The current page was the last and is gone, so the view falls back to the one before it.
    EXPECT_EQ(pages_->getCurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(x(), -400.0f);
    pages_->removeAllPages();
    EXPECT_TRUE(pages_->getPages().empty());
    EXPECT_EQ(pages_->getCurrentPageIndex(), 0);
}

} // namespace
