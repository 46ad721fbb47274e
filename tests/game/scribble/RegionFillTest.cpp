/*
 * Draws small pictures as rows of characters, runs a fill over them and compares the pixels read
 * back. BoundaryFillNode is tested with fills started from one point, Pattern with passes over a
 * whole picture that give the regions they find successive palette entries. A pass runs at once or
 * on a worker; either way the delegate hears of its end only from a later frame, so the tests step
 * frames before they look. Rows count down from the top of the picture while world points count up
 * from its bottom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineArtTestSupport.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "scribble/BoundaryFillNode.h"
#include "scribble/Pattern.h"
#include "scribble/ScribbleUtil.h"

using namespace engine;
using namespace lineart;

namespace {

using Rows = std::vector<std::string>;

class RegionFillTest : public LineArtTest {
protected:
    // EXPECT_TRUE only records a failed load, because the ASSERT macros need a function returning
    // void. A null node is still returned, which is why the table tests assert on it again before
    // using it.
    RefPtr<BoundaryFillNode> fillNode(const Rows& rows) {
        RefPtr<BoundaryFillNode> node(BoundaryFillNode::create(art("art.png", rows)));
        EXPECT_TRUE(node);
        return node;
    }
    // The name lets one test hold two patterns drawn from separate files, as the worker test does
    // with its reference.
    RefPtr<Pattern> pattern(const Rows& rows, const std::string& name = "pattern.png") {
        RefPtr<Pattern> node(Pattern::create(art(name, rows)));
        EXPECT_TRUE(node);
        return node;
    }
    /// The world point at the centre of pixel (x, row) of a node standing at the origin.
    static Vec2 centreOf(const BoundaryFillNode& node, int x, int row) {
        // In a picture 3 pixels high, pixel (1, 0) gives (1.5, 2.5). The halves keep the point
        // away from pixel edges, where rounding could pick a neighbour.
        return Vec2(x + 0.5f, node.getPixelsHigh() - row - 0.5f);
    }
};

TEST_F(RegionFillTest, ScanLineFillFillsTheFourConnectedRegionBoundedByBlack) {
    struct Case {
        const char* what;
        Rows picture;
        // The seed's column and row, then how far a pixel may differ from the boundary colour and
        // still stop the fill.
        int x, row, tolerance;
        Rows expected;
    };
    // In the rows '#' is boundary black, '.' is clear, 'F' is the fill colour and 'g' is black at
    // alpha 254. That one step below 255 is why 'g' is filled over at tolerance 0 but holds as a
    // wall at tolerance 1.
    const Case cases[] = {
        {"one pixel walled in", {"###", "#.#", "###"}, 1, 1, 0, {"###", "#F#", "###"}},
        {"regions touching at a corner stay apart", {".#", "#."}, 0, 0, 0, {"F#", "#."}},
        {"black of alpha 254 is filled over with tolerance 0", {".g."}, 0, 0, 0, {"FFF"}},
        {"and stops the fill with tolerance 1", {".g."}, 0, 0, 1, {"Fg."}},
        {"a seed on the boundary fills only to its left", {"..#.."}, 2, 0, 0, {"FF#.."}},
        {"pixels of the fill colour are passed through", {"F.F#."}, 0, 0, 0, {"FFF#."}},
        {"a one-pixel passage at the right end of a span is followed", {"...", "##.", "..."}, 0, 0, 0,
         {"FFF", "##F", "FFF"}},
        {"and at the left end", {"...", ".##", "..."}, 2, 0, 0, {"FFF", "F##", "FFF"}},
        {"a winding corridor one pixel wide", {"....#", "###.#", "....#", ".####", "....."}, 0, 0, 0,
         {"FFFF#", "###F#", "FFFF#", "F####", "FFFFF"}},
        {"a seed outside the picture fills nothing", {"..", ".."}, 5, 0, 0, {"..", ".."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fill writes into the node's own pixels, so each case starts from a new node.
        RefPtr<BoundaryFillNode> node = fillNode(c.picture);
        ASSERT_TRUE(node);
        node->setBoundaryTolerance(c.tolerance);
        node->fill(kFill, centreOf(*node, c.x, c.row));
        EXPECT_EQ(rowsOf(*node), c.expected);
    }
}

TEST_F(RegionFillTest, RefillingARegionWithItsOwnColourChangesNothingAndEnds) {
    RefPtr<BoundaryFillNode> node = fillNode({"..#..", ".##..", "....."});
    node->fill(kFill, centreOf(*node, 0, 0));
    const Rows once = rowsOf(*node);
    EXPECT_EQ(once, (Rows{"FF#FF", "F##FF", "FFFFF"}));
    // This seed is already filled and belongs to the same region, which joins round the wall
    // through the bottom row. Since a fill passes through its own colour, it needs another way to
    // know where it has been, or it would not end.
    node->fill(kFill, centreOf(*node, 4, 2));
    EXPECT_EQ(rowsOf(*node), once);
}

TEST_F(RegionFillTest, BoundarySeedFillFollowsTheDiagonals) {
    RefPtr<BoundaryFillNode> node = fillNode({".#.", "#.#", "..#"});
    // Takes a pixel column and row, not a world point. All five clear pixels touch only at corners
    // or along the bottom row, so a fill without diagonals would stop after (0, 0).
    node->boundarySeedFill(0, 0, kFill, BoundaryFillNode::kBoundary);
    EXPECT_EQ(rowsOf(*node), (Rows{"F#F", "#F#", "FF#"}));
}

TEST_F(RegionFillTest, PixelAccessOutsideThePictureIsRefused) {
    RefPtr<BoundaryFillNode> node = fillNode({"##", "##"});
    // One step past each of the four edges; 2 is the first invalid index in a 2 x 2 picture.
    const std::pair<int, int> outside[] = {{-1, 0}, {2, 0}, {0, -1}, {0, 2}};
    for (auto [x, row] : outside) {
        node->setPixelColor(x, row, kFill);
        EXPECT_EQ(node->getPixelColor(x, row), gltest::kClear);
        EXPECT_FALSE(node->checkBounds(x, row));
    }
    // In a row-by-row buffer (2, 0) would be the same element as (0, 1), so an unchecked write
    // could show up inside the picture.
    EXPECT_EQ(rowsOf(*node), (Rows{"##", "##"}));
}

TEST_F(RegionFillTest, PicturesWithoutAlphaAreOpaqueAndMissingOnesGiveNoNode) {
    const std::string rgb = scratchFolder() + "rgb.png";
    // Six bytes for 2 x 1 pixels make three per pixel: one black and one white, with no alpha
    // stored.
    const unsigned char pixels[] = {0, 0, 0, 255, 255, 255};
    RefPtr<Image> image = adoptRef(new Image());
    ASSERT_TRUE(image->initWithRawData(pixels, sizeof pixels, 2, 1));
    ASSERT_TRUE(image->saveToFile(rgb, true));
    RefPtr<BoundaryFillNode> node(BoundaryFillNode::create(rgb));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getPixelColor(0, 0), gltest::kBlack);
    EXPECT_EQ(node->getPixelColor(1, 0), gltest::kWhite);
    EXPECT_EQ(node->getSize(), Size(2, 1));

    LogCapture capture;
    EXPECT_EQ(BoundaryFillNode::create(scratchFolder() + "missing.png"), nullptr);
    EXPECT_EQ(Pattern::create(scratchFolder() + "missing.png"), nullptr);
    EXPECT_TRUE(capture.contains("file not found"));
}

TEST_F(RegionFillTest, ThePaletteRunsRedFastestThenGreenThenBlue) {
    const std::vector<Color4B>& palette = Pattern::palette();
    ASSERT_EQ(palette.size(), 117649u);
    // The probes sit on both sides of each carry: red wraps from 48 to 49, green from 2400 to 2401
    // (49 x 49), and 117648 is the last entry. Index 60000 is 24 + 48 x 49 + 24 x 2401, so all
    // three channels are in play.
    for (int k : {0, 1, 48, 49, 2400, 2401, 60000, 117648}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(palette[k], paletteEntry(k));
    }
}

TEST_F(RegionFillTest, APassColoursRegionsInScanOrderFromTheBottomRow) {
    struct Case {
        const char* what;
        Rows picture;
        int regions;
        std::vector<std::pair<std::pair<int, int>, int>> pixels;  // (x, row) and its palette entry, -1: kept
    };
    // The second case shows the order: scanning upwards, row 3 meets the region at column 3 first
    // and gives it entry 0, then row 2 meets the one at column 1 and gives it entry 1, although
    // that one reaches higher.
    const Case cases[] = {
        {"one pixel", {"###", "#.#", "###"}, 1, {{{1, 1}, 0}}},
        {"the lower region first",
         {"#####", "#.###", "#.#.#", "###.#", "#####"},
         2,
         {{{3, 3}, 0}, {{3, 2}, 0}, {{1, 2}, 1}, {{1, 1}, 1}}},
        {"side by side, left to right", {"#####", "#.#.#", "#.#.#", "#####"}, 2, {{{1, 1}, 0}, {{3, 2}, 1}}},
        {"the top row and column 0 seed nothing", {"...", "###", ".#."}, 1, {{{2, 2}, 0}, {{0, 2}, -1}, {{1, 0}, -1}}},
        {"soft edges joined to a region are filled", {"####", "#.g#", "####"}, 1, {{{1, 1}, 0}, {{2, 1}, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<Pattern> node = pattern(c.picture);
        ASSERT_TRUE(node);
        node->fillPattern();
        EXPECT_EQ(node->getRegionCount(), c.regions);
        for (const auto& [at, entry] : c.pixels) {
            SCOPED_TRACE(testing::Message() << at.first << "," << at.second);
            // Pixels are listed as (x, row) but the picture is indexed by row first. A kept pixel
            // must still have the colour of its own character.
            const Color4B expected = entry < 0 ? colorOf(c.picture[at.second][at.first]) : paletteEntry(entry);
            EXPECT_EQ(node->getPixelColor(at.first, at.second), expected);
        }
        // The top row is not scanned, so progress ends one row short of 1: 2/3 for a picture of
        // three rows.
        EXPECT_FLOAT_EQ(node->getProgress(), (c.picture.size() - 1.0f) / c.picture.size());
    }
}

TEST_F(RegionFillTest, AnImmediatePassIsHandedOverAtTheNextFrame) {
    RefPtr<Pattern> node = pattern({"####", "#..#", "####"});
    RecordingDelegate delegate;
    node->setDelegate(&delegate);
    LogCapture capture;
    node->fillPattern();
    // The pass has run, but its end is not reported from inside fillPattern().
    EXPECT_EQ(delegate.ended, 0);
    EXPECT_TRUE(capture.contains("pre fill number 1"));
    EXPECT_TRUE(capture.contains("start"));
    EXPECT_TRUE(capture.contains("middle"));
    step();
    EXPECT_EQ(delegate.ended, 1);
    EXPECT_EQ(delegate.lastPattern, node.get());
    // The line art now shows the region map.
    Sprite* shown = Sprite::createWithTexture(node->getLineArt()->getTexture());
    RefPtr<Image> picture = ScribbleUtil::getInstance()->getImage(shown);
    EXPECT_EQ(gltest::imagePixel(picture.get(), 1, 1), paletteEntry(0));
    EXPECT_EQ(gltest::imagePixel(picture.get(), 0, 0), gltest::kBlack);
    // A second pass finds nothing left to colour.
    node->fillPattern();
    step();
    // The count belongs to the latest pass and is not added up; a pass that colours nothing still
    // reports its end.
    EXPECT_EQ(node->getRegionCount(), 0);
    EXPECT_EQ(delegate.ended, 2);
}

TEST_F(RegionFillTest, TheDelegateHearsTheProgressEveryFrameOnStage) {
    RefPtr<Pattern> node = pattern({"####", "#..#", "####", "####"});
    RecordingDelegate delegate;
    node->setDelegate(&delegate);
    // Progress is reported to the delegate while the node is in the scene; the three frames before
    // a pass each report 0.
    scene()->addChild(node);
    step(3);
    EXPECT_EQ(delegate.percents, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    node->fillPattern();
    step();
    ASSERT_EQ(delegate.percents.size(), 4u);
    // Three of four rows scanned.
    EXPECT_FLOAT_EQ(delegate.percents.back(), 0.75f);
    node->setDelegate(nullptr);
    step();
    EXPECT_EQ(delegate.percents.size(), 4u);
}

TEST_F(RegionFillTest, AWorkerPassOwnsThePixelsUntilItsEndIsHandedOver) {
    const Rows picture = {"######", "#..#.#", "#..#.#", "######"};
    RefPtr<Pattern> reference = pattern(picture, "reference.png");
    // The same picture coloured by an immediate pass is the yardstick for the worker's result.
    reference->fillPattern();
    RefPtr<Pattern> node = pattern(picture);
    RecordingDelegate delegate;
    node->setDelegate(&delegate);

    LogCapture capture;
    node->fillPatternAsync();
    EXPECT_TRUE(node->isLoading());
    EXPECT_TRUE(node->isAsyncFill());
    // Until the hand-over the render thread keeps off the pixels, and a second pass is refused.
    EXPECT_EQ(node->getPixelColor(0, 0), gltest::kClear);
    EXPECT_EQ(node->getPatternImage(), nullptr);
    // Both entry points are refused, each with its own log line, and neither refusal may add a
    // second end report.
    node->fillPatternAsync();
    node->fillPattern();
    EXPECT_EQ(capture.count("a region pass is already running"), 2);

    // How long the worker takes is not fixed, so frames are stepped until the end arrives rather
    // than a set number of times.
    ASSERT_TRUE(stepUntil([&] { return delegate.ended > 0; }));
    EXPECT_FALSE(node->isLoading());
    EXPECT_EQ(delegate.ended, 1);
    EXPECT_EQ(node->getRegionCount(), 2);
    EXPECT_EQ(rowsOf(*node), rowsOf(*reference));
    EXPECT_EQ(node->getPixelColor(1, 1), paletteEntry(0));
    EXPECT_EQ(node->getPixelColor(4, 1), paletteEntry(1));
    RefPtr<Image> map = node->getPatternImage();
    ASSERT_TRUE(map);
    EXPECT_EQ(gltest::imagePixel(map.get(), 4, 2), paletteEntry(1));
    // Further frames must not report the same end again.
    step(5);
    EXPECT_EQ(delegate.ended, 1);
}

TEST_F(RegionFillTest, AWorkerPassKeepsItsNodeAliveUntilTheHandOver) {
    // Taken before the pattern exists, so that any node left over at the end shows as a
    // difference.
    const long before = Node::liveNodeCount();
    RecordingDelegate delegate;
    {
        RefPtr<Pattern> node = pattern({"#####", "#...#", "#####"});
        node->setDelegate(&delegate);
        node->fillPatternAsync();
    }
    LogCapture capture;
    // The autorelease pool lets go at the first frame; the pass's own share holds the node to its end.
    ASSERT_TRUE(stepUntil([&] { return delegate.ended > 0; }));
    // The end is reported while the pass may still hold its share; one more frame lets the node go
    // before the count is compared.
    step();
    EXPECT_TRUE(capture.contains("Pattern::~Pattern()"));
    EXPECT_EQ(Node::liveNodeCount(), before);
}

TEST_F(RegionFillTest, SavedRegionMapsAreRGB) {
    RefPtr<Pattern> node = pattern({"####", "#..#", "####"});
    node->fillPattern();
    const std::string path = scratchFolder() + "map.png";
    ASSERT_TRUE(node->savePattern(path));
    RefPtr<Image> saved = adoptRef(new Image());
    ASSERT_TRUE(saved->initWithImageFile(path));
    EXPECT_EQ(saved->getChannels(), 3);
    // Pixel (1, 1) of a picture 4 wide starts at byte 15 with three channels. Row 1 is the middle
    // of three, so the result does not depend on row order.
    const unsigned char* first = saved->getData() + (1 * 4 + 1) * 3;
    EXPECT_EQ(Color4B(first[0], first[1], first[2], 255), paletteEntry(0));
}

TEST_F(RegionFillTest, AnExhaustedPaletteLeavesTheLastRegionsUnfilled) {
    // 344 x 344 walled-in pixels at odd columns and rows: 118,336 regions, 687 more than there are colours.
    constexpr int kSide = 689;
    const std::string file = writePicture("many.png", kSide, kSide, [](int x, int y) {
        return (x % 2 == 1 && y % 2 == 1) ? gltest::kClear : gltest::kBlack;
    });
    RefPtr<Pattern> node(Pattern::create(file));
    ASSERT_TRUE(node);
    LogCapture capture;
    node->fillPattern();
    EXPECT_EQ(node->getRegionCount(), Pattern::kPaletteSize);
    // One line for the whole pass, not one for each of the 687 regions left over.
    EXPECT_EQ(capture.count("palette exhausted"), 1);
    // Scan order from the bottom: the last colour went to the 117,649th pixel, the next one is untouched.
    const int lastIndex = Pattern::kPaletteSize - 1;
    // Index 117648 is 342 x 344 exactly, so 342 rows of pixels are used up and the last colour
    // starts the next one: row 687 - 684 = 3, column 1. The pixel at (3, 3) and all of row 1 stay
    // clear.
    const int lastRow = kSide - 2 - 2 * (lastIndex / 344);
    const int lastColumn = 1 + 2 * (lastIndex % 344);
    EXPECT_EQ(node->getPixelColor(lastColumn, lastRow), paletteEntry(lastIndex));
    EXPECT_EQ(node->getPixelColor(lastColumn + 2, lastRow), gltest::kClear);
    EXPECT_EQ(node->getPixelColor(1, 1), gltest::kClear);
}

} // namespace
