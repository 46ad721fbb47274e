/*
 * Checks the page turn by setting its progress by hand or running it under the director, then
 * comparing what is drawn. makePage builds a NodeGrid around a four-coloured picture,
 * startWithTarget and update bend the node's grid, and drawn renders the node and reads the screen
 * back. The tests go from the flat start through the curl to the turned-over end, then cover the
 * reversed turn, depth testing and targets that can take no grid. Comparisons use either pixels or
 * the grid's vertices.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "GridTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"
#include "engine/grid/Grid3D.h"
#include "engine/grid/NodeGrid.h"
#include "engine/grid/PageTurn3D.h"
#include "engine/grid/ReverseTime.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace gridtest;

namespace {

// Tiles of 4 x 4 points on the 128 x 96 page; 32 x 24 tiles have 33 x 25 corner points, which is
// why vertices() loops up to and including 32 and 24.
const Size kTiles(32, 24);
// The page: 128 x 96 points with its bottom-left corner at (96, 80); the view's centre is left of it.
constexpr int kLeft = 96, kBottom = 80, kWidth = 128, kHeight = 96;

// The clear colour is black, so a pixel with 8 or more in some colour channel counts as drawn
// page.
bool isBlack(const Color4B& c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

int differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int tolerance = 2) {
    int count = 0;
    // Walks the RGBA pixels that both buffers have, so two empty buffers count as equal.
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        for (int c = 0; c < 4; ++c) {
            if (std::abs(a[i + c] - b[i + c]) > tolerance) {
                ++count;
                break;
            }
        }
    }
    return count;
}

class PageTurnTest : public GridTest {
protected:
    /// A page of four coloured quadrants wrapped in a grid node, the picture a child or the grid's target.
    RefPtr<NodeGrid> makePage(bool asTarget = false) {
        RefPtr<NodeGrid> page(NodeGrid::create());
        // The size has to be set by hand: the grid needs one, and a NodeGrid without it gets no
        // grid.
        page->setContentSize(Size(kWidth, kHeight));
        page->setPosition(kLeft, kBottom);
        RefPtr<Sprite> picture(Sprite::createWithTexture(quadrantTexture(kWidth, kHeight)));
        picture->setAnchorPoint(Vec2(0, 0));
        if (asTarget) {
            page->setTarget(picture);
        } else {
            page->addChild(picture);
        }
        return page;
    }

    std::vector<uint8_t> drawn(Node* node) {
        drawFrame(node);
        return screen();
    }

    static std::vector<GridVertex> vertices(const Grid3D* grid) {
        std::vector<GridVertex> out;
        for (int j = 0; j <= 24; ++j) {
            for (int i = 0; i <= 32; ++i) out.push_back(grid->getVertex(i, j));
        }
        return out;
    }
};

TEST_F(PageTurnTest, AtTimeZeroTheGridDrawsThePictureAsItIs) {
    for (bool asTarget : {false, true}) {
        RefPtr<NodeGrid> page = makePage(asTarget);
        const std::vector<uint8_t> flat = drawn(page);
        // Ten points in from the bottom-left corner is blue and from the top-right corner green,
        // which shows the picture is not flipped.
        EXPECT_EQ(pixelOf(flat, kLeft + 10, kBottom + 10), Color4B(0, 0, 255, 255));
        EXPECT_EQ(pixelOf(flat, kLeft + kWidth - 10, kBottom + kHeight - 10), Color4B(0, 255, 0, 255));

        RefPtr<PageTurn3D> turn(PageTurn3D::create(1.0f, kTiles));
        ASSERT_TRUE(turn);
        turn->startWithTarget(page);
        turn->update(0.0f);
        ASSERT_TRUE(page->getGrid());
        EXPECT_TRUE(page->getGrid()->isActive());
        const std::vector<uint8_t> gridded = drawn(page);
        ASSERT_TRUE(page->getGrid()->getTexture()); // drawn through the grid's picture
        EXPECT_EQ(differences(flat, gridded, 1), 0) << (asTarget ? "target" : "child");
    }
}

TEST_F(PageTurnTest, HalfwayThePageCurlsAndAtTheEndItLiesTurnedOver) {
    RefPtr<NodeGrid> page = makePage();
    const std::vector<uint8_t> flat = drawn(page);
    RefPtr<PageTurn3D> turn(PageTurn3D::create(1.0f, kTiles));
    turn->startWithTarget(page);

    turn->update(0.5f);
    const std::vector<uint8_t> half = drawn(page);
    // The left edge still lies flat; the bottom-right corner has lifted off its place.
    EXPECT_EQ(pixelOf(half, kLeft + 4, kBottom + kHeight / 2),
              pixelOf(flat, kLeft + 4, kBottom + kHeight / 2));
    EXPECT_NE(pixelOf(half, kLeft + kWidth - 4, kBottom + 4), pixelOf(flat, kLeft + kWidth - 4, kBottom + 4));
    // More than an eighth of the page's area, 128 * 96 / 8 = 1536 pixels, must have changed.
    EXPECT_GT(differences(flat, half), kWidth * kHeight / 8);

    turn->update(1.0f);
    const std::vector<uint8_t> end = drawn(page);
    EXPECT_GT(differences(half, end), kWidth * kHeight / 8);
    int pageLeftOnItsPlace = 0, backShown = 0;
    for (int y = 0; y < kViewSize; ++y) {
        for (int x = 0; x < kViewSize; ++x) {
            const Color4B c = pixelOf(end, x, y);
            const bool onPlace = x >= kLeft && x < kLeft + kWidth && y >= kBottom && y < kBottom + kHeight;
            if (onPlace && !isBlack(c)) ++pageLeftOnItsPlace;
            if (!onPlace && !isBlack(c)) {
                ++backShown;
                // The back is shaded: no channel reaches full brightness.
                EXPECT_LT(std::max({c.r, c.g, c.b}), 240) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(pageLeftOnItsPlace, 0);
    EXPECT_GT(backShown, kWidth * kHeight / 4); // lying to the left, face down
}

TEST_F(PageTurnTest, TheReversedTurnMirrorsTheForwardOne) {
    RefPtr<NodeGrid> forwardPage = makePage(), backwardPage = makePage();
    RefPtr<PageTurn3D> forward(PageTurn3D::create(0.45f, kTiles));
    // The reversed action runs on another page than the forward one, so the two can't share a
    // single turn: one turn has one target.
    RefPtr<ActionInterval> backward(forward->reverse());
    ASSERT_TRUE(dynamic_cast<ReverseTime*>(backward.get()));
    EXPECT_FLOAT_EQ(backward->getDuration(), 0.45f);
    forward->startWithTarget(forwardPage);
    backward->startWithTarget(backwardPage);
    // Progress t backwards equals 1 - t forwards; at t = 0.3 both grids stand at 0.7. The vertices
    // are compared without a tolerance.
    for (float t : {0.0f, 0.3f, 0.75f, 1.0f}) {
        forward->update(1.0f - t);
        backward->update(t);
        EXPECT_EQ(vertices(forwardPage->getGrid()), vertices(backwardPage->getGrid())) << t;
    }
    // Pixels too: the reversed turn at its start shows the page turned over.
    backward->update(0.0f);
    forward->update(1.0f);
    EXPECT_EQ(differences(drawn(backwardPage), drawn(forwardPage)), 0);
}

TEST_F(PageTurnTest, AFinishedTurnKeepsItsShapeAndAFlatOneSwitchesTheGridOff) {
    RefPtr<Scene> scene(Scene::create());
    Director* director = Director::getInstance();
    director->runWithScene(scene);
    director->step(1.0f / 60);
    RefPtr<NodeGrid> turned = makePage(), settled = makePage();
    scene->addChild(turned);
    scene->addChild(settled);
    turned->runAction(PageTurn3D::create(0.45f, kTiles));
    settled->runAction(ReverseTime::create(PageTurn3D::create(0.3f, kTiles)));
    // 40 frames are about 0.67 s, enough for both turns: 0.45 s takes 27 frames and 0.3 s takes
    // 18.
    for (int frame = 0; frame < 40; ++frame) director->step(1.0f / 60);
    EXPECT_EQ(turned->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(settled->getNumberOfRunningActions(), 0u);

    ASSERT_TRUE(turned->getGrid());
    EXPECT_TRUE(turned->getGrid()->isActive());
    EXPECT_FALSE(turned->getGrid()->isFlat());
    ASSERT_TRUE(settled->getGrid());
    // The reversed turn ends at progress 0, which is flat, so the grid stays attached but is
    // switched off and the node draws as if it had none.
    EXPECT_FALSE(settled->getGrid()->isActive());
    const std::vector<uint8_t> direct = drawn(makePage());
    EXPECT_EQ(differences(drawn(settled), direct), 0);

    // The next turn of the same size reuses the grid, flattened first.
    Grid3D* grid = turned->getGrid();
    RefPtr<PageTurn3D> again(PageTurn3D::create(0.45f, kTiles));
    again->startWithTarget(turned);
    EXPECT_EQ(turned->getGrid(), grid);
    EXPECT_TRUE(grid->isFlat());
}

TEST_F(PageTurnTest, TheGridIsDrawnWithDepthTestAndTheStateIsRestored) {
    // Four rows of tiles drawn bottom row first. The bottom row is lifted (z 10) over the third row, which
    // is drawn later: only the depth test keeps the lifted row (blue, from the picture's bottom) in front.
    RefPtr<NodeGrid> page = makePage();
    RefPtr<Grid3D> grid(Grid3D::create(Size(1, 4), Rect(0, 0, kWidth, kHeight)));
    ASSERT_TRUE(grid);
    // Rows are 24 points high. Row 0 moves from y 0-24 to 48-72, the place of row 2, whose picture
    // is red on the left.
    grid->setVertex(0, 0, GridVertex(0, 48, 10));
    grid->setVertex(1, 0, GridVertex(kWidth, 48, 10));
    grid->setVertex(0, 1, GridVertex(0, 72, 10));
    grid->setVertex(1, 1, GridVertex(kWidth, 72, 10));
    grid->setActive(true);
    page->setGrid(grid);
    // Both earlier states are tried, so switching the test off after drawing instead of restoring
    // it would show.
    for (bool before : {false, true}) {
        renderer()->setDepthTest(before);
        const std::vector<uint8_t> shown = drawn(page);
        EXPECT_EQ(renderer()->isDepthTestEnabled(), before);
        // y = 54 lies in 48-72, where both rows overlap; blue means the lifted row won, red would
        // mean the later one did.
        const Color4B c = pixelOf(shown, kLeft + 20, kBottom + 54);
        EXPECT_GT(c.b, 200) << before;
        EXPECT_LT(c.r, 40) << before;
    }
    renderer()->setDepthTest(false);
}

TEST_F(PageTurnTest, OnANodeWithoutAGridItDoesNothingButLog) {
    RefPtr<Sprite> plain(Sprite::createWithTexture(quadrantTexture(8, 8)));
    RefPtr<NodeGrid> sizeless(NodeGrid::create());
    // Two ways to have no grid: a node that is not a NodeGrid, and a NodeGrid with no size.
    for (Node* target : {static_cast<Node*>(plain.get()), static_cast<Node*>(sizeless.get())}) {
        LogCapture log;
        RefPtr<PageTurn3D> turn(PageTurn3D::create(1.0f, kTiles));
        turn->startWithTarget(target);
        turn->update(0.5f);
        turn->stop();
        // One line for start, update and stop together, so the failure is not logged again at each
        // step.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(turn->getGrid(), nullptr);
    }
    EXPECT_EQ(sizeless->getGrid(), nullptr);
    EXPECT_EQ(PageTurn3D::create(1.0f, Size(0, 24)), nullptr);
}

} // namespace
