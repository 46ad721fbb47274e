/*
 * Tests the paged tray of tools: how a touch is split between turning pages and dragging a tool,
 * how pages follow the finger and snap, and how tools and dots are laid out. buildTray() replaces
 * the tray, registers its tools with the manager and steps a frame for the layout. Results are
 * read from the page positions, from the list of reported page turns and from the journal, which
 * shows whether a tool was picked or used. Tests that swipe step enough frames for the snap before
 * they look at the final page.
 */
#include "tool/ToolPageControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"

using engine::Vec2;
using tooltest::journal;

namespace {

using Lines = std::vector<std::string>;

// The tray stands at the bottom of the screen, covering world (0..640, 0..200). Each page carries one tool
// centred at x 320 with its bottom at y 20: its normal picture covers (300..340, 20..60).
const Vec2 kOnTool(320, 40);
// On the tray but beside the tool's picture, so a touch here can turn pages without picking a
// tool.
const Vec2 kOnTray(100, 150);
constexpr int kSnapFrames = 15; // over the 0.2 s snap

class ToolPageControlTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        if (IsSkipped()) return;
        recordCallbacks();
    }

    /// A fresh tray of `pages` pages with one recording tool each; a previous tray and its tools go.
    void buildTray(int pages) {
        // Only a later call in the same test finds a tray to remove. clear(true) also detaches the
        // manager, and a detached manager takes no tools, so it has to be registered on the layer
        // again.
        if (tray_) {
            tray_->removeFromParent();
            manager()->clear(true);
            manager()->registerManager(layer(), 0);
        }
        tray_ = ToolPageControl::create(200);
        tray_->setPosition(320, 100);
        tray_->setMarginBottom(20);
        tray_->setPageChaneCallback([this](int page) { turns_.push_back(page); });
        layer()->addChild(tray_, 10);
        // Pages count from 0 in addTool, but from 1 in getTool, setPage, scrollToPage and pageX.
        for (int page = 0; page < pages; ++page) {
            Tool* tool = newTool();
            tray_->addTool(tool, page);
            manager()->registerTool(tool);
        }
        step(1); // the tray lays itself out before it is drawn
        // Registering wrote a "Default" line for each tool, so both lists are emptied for the
        // test's own touches.
        journal().clear();
        turns_.clear();
    }
    // A page in view stands at x 0 and its neighbours one tray width of 640 away: with page 3 in
    // view, page 1 is at -1280.
    float pageX(int page) const { return tray_->getPages().at(page - 1)->getPositionX(); }

    ToolPageControl* tray_ = nullptr;
    std::vector<int> turns_;
};

// The slope decides once the finger is past ten points: up to and including 45 degrees is a swipe,
// steeper is a drag. A single page leaves nothing to turn, so even a flat move drags. A swipe ends
// the pick at once, hence "After" right behind "Before".
TEST_F(ToolPageControlTest, TheFirstMoveOverTenPointsTellsADragFromASwipe) {
    const Lines drag = {"Before", "logic down", "begin", "Using"};
    const Lines swipe = {"Before", "After"};
    struct Case {
        const char* what;
        int pages;
        Vec2 delta;
        Lines expected;
    };
    const Case cases[] = {
        {"one page: a flat move drags", 1, Vec2(15, 0), drag},
        {"a flat move swipes", 2, Vec2(15, 5), swipe},
        {"a flat move to the left swipes", 2, Vec2(-15, -5), swipe},
        {"exactly 45 degrees swipes", 2, Vec2(10, 10), swipe},
        {"a steep move drags", 2, Vec2(5, 15), drag},
        {"a steep move downwards drags", 2, Vec2(-5, -15), drag},
        {"a straight vertical move drags", 2, Vec2(0, 11), drag},
    };
    for (const Case& c : cases) {
        buildTray(c.pages);
        began(1, kOnTool);
        moved(1, kOnTool + Vec2(c.delta.x * 0.4f, c.delta.y * 0.4f)); // under 10 points: undecided
        // The length of the move counts, not its larger part: (10, 10) is about 14.1 points long,
        // though neither part is over ten.
        moved(1, kOnTool + c.delta);
        EXPECT_EQ(journal(), c.expected) << c.what;
        ended(1, kOnTool + c.delta);
        step(kSnapFrames);
        // A turn needs 64 points, a tenth of 640, so these short swipes fall back to page 1, and
        // the drags do not move the pages at all.
        EXPECT_EQ(tray_->getCurPageIndex(), 1) << c.what;
    }
}

// The same flat move swipes in the table above. Here 20 still frames put the tool in use first, so
// the move goes straight to the logic and no longer has a choice to make.
TEST_F(ToolPageControlTest, AToolHeldForTheRestTimeIsDraggedEvenByAFlatMove) {
    buildTray(2);
    began(1, kOnTool);
    step(20);
    moved(1, kOnTool + Vec2(15, 0));
    EXPECT_EQ(journal(), (Lines{"Before", "logic down", "Using", "begin", "logic move", "move"}));
    ended(1, kOnTool + Vec2(15, 0));
    EXPECT_EQ(pageX(1), 0.0f) << "the pages never moved";
}

TEST_F(ToolPageControlTest, PullingUpThirtyPointsDuringASwipeTakesTheToolOut) {
    buildTray(2);
    began(1, kOnTool);
    moved(1, kOnTool + Vec2(-15, 0));
    moved(1, kOnTool + Vec2(-45, 10));
    // The 15 points that decided the swipe are not made up for: the finger is at -45, the pages at
    // -45 + 15 = -30.
    EXPECT_FLOAT_EQ(pageX(1), -30.0f) << "the swipe moves the pages";
    moved(1, kOnTool + Vec2(-45, 20));
    // At 30 points above the start the swipe is given up. The tool is not in use yet, so the
    // journal does not change here.
    moved(1, kOnTool + Vec2(-45, 30));
    EXPECT_EQ(journal(), (Lines{"Before", "After"}));
    // 15 frames last 0.25 s, longer than the snap but shorter than the 0.3 s rest time, so the use
    // further down comes from the move and not from the timer.
    step(kSnapFrames);
    EXPECT_NEAR(pageX(1), 0.0f, 1e-3f) << "the pages snap back";
    // Another 15 points up pass the limit of ten and start the use. No second "Before" is run for
    // it.
    moved(1, kOnTool + Vec2(-45, 45));
    EXPECT_EQ(journal(), (Lines{"Before", "After", "logic down", "begin", "Using"})) << "and the tool is in use";
    ended(1, kOnTool + Vec2(-45, 45));
    EXPECT_TRUE(turns_.empty());
}

TEST_F(ToolPageControlTest, ReleasingASwipeTurnsThePageOnlyPastATenthOfTheWidth) {
    struct Case {
        const char* what;
        int startPage;
        float dx;
        int endPage;
        std::vector<int> turns;
    };
    const Case cases[] = {
        {"70 points left turns to page 2", 1, -70, 2, {2}},
        {"60 points left snaps back", 1, -60, 1, {}},
        {"pulling the first page right moves nothing", 1, 100, 1, {}},
        {"70 points right on page 2 turns back to page 1", 2, 70, 1, {1}},
        {"on the last page there is no next page", 2, -100, 2, {}},
    };
    for (const Case& c : cases) {
        buildTray(2);
        // setPage itself must not report a turn, as the expected lists hold only what the release
        // causes.
        tray_->setPage(c.startPage);
        step(1);
        began(1, kOnTray);
        moved(1, kOnTray + Vec2(c.dx, 0));
        // Checked while the finger is still down, because after the release the snap would bring
        // the page to 0 anyway.
        if (c.startPage == 1 && c.dx > 0) {
            EXPECT_EQ(pageX(1), 0.0f) << c.what;
        }
        ended(1, kOnTray + Vec2(c.dx, 0));
        step(kSnapFrames);
        EXPECT_FALSE(tray_->isAutoScrolling()) << c.what;
        EXPECT_EQ(tray_->getCurPageIndex(), c.endPage) << c.what;
        EXPECT_NEAR(pageX(c.endPage), 0.0f, 1e-3f) << c.what << ": the snap ends with the page at x = 0";
        EXPECT_EQ(turns_, c.turns) << c.what;
        EXPECT_TRUE(journal().empty()) << c.what << ": no tool was touched";
    }
}

TEST_F(ToolPageControlTest, TheLastPageCanBePulledLeftUntilItsRightEdgeReachesTheLeftBorder) {
    buildTray(2);
    tray_->setPage(2);
    step(1);
    began(1, kOnTray);
    // Beside the tools the first move counts in full, unlike a swipe that begins on a tool and
    // loses its deciding move.
    moved(1, kOnTray + Vec2(-300, 0));
    EXPECT_FLOAT_EQ(pageX(2), -300.0f);
    moved(1, kOnTray + Vec2(-900, 0));
    // The finger asks for -900, but the page is held one tray width to the left, at -640.
    EXPECT_FLOAT_EQ(pageX(2), -640.0f);
    EXPECT_FLOAT_EQ(pageX(1), -1280.0f);
    ended(1, kOnTray + Vec2(-900, 0));
    step(kSnapFrames);
    EXPECT_NEAR(pageX(2), 0.0f, 1e-3f);
}

TEST_F(ToolPageControlTest, ASnapLastsTwoTenthsOfASecondWhateverItsLength) {
    buildTray(3);
    tray_->scrollToPage(3, true);
    // The turn is reported as the scroll starts, before any frame has passed.
    EXPECT_EQ(turns_, (std::vector<int>{3}));
    // Six frames are half of the snap, so page 3 has gone from 1280 to 640, two widths of travel
    // in the time that one would take. The seven frames below bring the total to 13, one over the
    // 12 of 0.2 s.
    step(6);
    EXPECT_NEAR(pageX(3), 640.0f, 1.0f) << "half way after 0.1 s";
    step(7);
    EXPECT_NEAR(pageX(3), 0.0f, 1e-3f);
    EXPECT_NEAR(pageX(1), -1280.0f, 1e-3f);
    tray_->scrollToPage(4, true);
    tray_->scrollToPage(0, true);
    EXPECT_EQ(turns_, (std::vector<int>{3})) << "pages out of range are ignored";
}

TEST_F(ToolPageControlTest, ToolsShareTheirPageInEqualCellsAndPagesOpenInOrder) {
    buildTray(1);
    Tool* second = newTool();
    Tool* third = newTool();
    tray_->addTool(second, 0);
    tray_->addTool(third, 5); // past the last page: one new page, whatever the gap
    EXPECT_EQ(tray_->getPageCount(), 2);
    EXPECT_EQ(tray_->getTool(1, 2), second);
    EXPECT_EQ(tray_->getTool(2, 1), third);
    EXPECT_EQ(tray_->getTool(3, 1), nullptr);
    EXPECT_EQ(tray_->getTool(1, 3), nullptr);
    // Two tools split the 640 points into cells of 320 with centres at 160 and 480. With the
    // anchor at the bottom centre, y is the bottom margin of 20.
    EXPECT_EQ(tray_->getTool(1, 1)->getPosition(), Vec2(160, 20));
    EXPECT_EQ(second->getPosition(), Vec2(480, 20));
    EXPECT_EQ(second->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_TRUE(tray_->isScrollable());
}

TEST_F(ToolPageControlTest, DotsShowTheCurrentPageAndAreMadeOncePerPage) {
    buildTray(3);
    engine::LogCapture log;
    // The missing picture must leave no dots behind: the count of 3 below covers this call and the
    // two good ones.
    tray_->setIndicate("no_such_dot.png", "");
    EXPECT_TRUE(log.contains("not found img:no_such_dot.png"));
    const std::string normal = writePicture("dot.png", 10, 10, gltest::kWhite);
    const std::string selected = writePicture("dot_on.png", 10, 10, gltest::kRed);
    tray_->setIndicate(normal, selected);
    tray_->setIndicate(normal, selected);
    int dots = 0;
    std::vector<float> xs;
    for (engine::Node* child : tray_->getChildren()) {
        if (child->getTag() != ToolPageControl::kDotTag) continue;
        ++dots;
        xs.push_back(child->getPositionX());
    }
    EXPECT_EQ(dots, 3);
    EXPECT_EQ(xs, (std::vector<float>{290, 320, 350})) << "10-point dots 20 points apart, centred";
    tray_->scrollToPage(2, false);
    step(kSnapFrames);
    std::vector<bool> shown;
    for (engine::Node* child : tray_->getChildren()) {
        if (child->getTag() == ToolPageControl::kDotTag) {
            // The selected picture is a child of its dot, and its visibility alone marks the
            // current page.
            shown.push_back(child->getChildByTag(ToolPageControl::kSelectedDotTag)->isVisible());
        }
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

} // namespace
