#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LineArtTestSupport.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "scribble/ColoringLineFrameNode.h"
#include "scribble/ColoringLineFrameTouchNode.h"
#include "scribble/FillNode.h"
#include "scribble/ScribbleLineFrameNode.h"
#include "scribble/ScribbleWireframeNode.h"

using namespace engine;
using namespace lineart;
using scribbletest::at;
using scribbletest::snapshot;
using scribbletest::squareBrush;
using gltest::kBlack;
using gltest::kClear;
using gltest::kGreen;
using gltest::kRed;

namespace {

// A 32 x 32 line art split by a black outline at column 16: the left region, the outline, the right region.
constexpr int kSide = 32;
const Vec2 kLeft(5.5f, 5.5f);
const Vec2 kOnLine(16.5f, 5.5f);
const Vec2 kRight(25.5f, 20.5f);

// Canvases whose picture coordinates are world coordinates, painted with a brush wider than the canvas.
class LineFrameCanvasTest : public LineArtTest {
protected:
    void SetUp() override {
        LineArtTest::SetUp();
        if (IsSkipped()) return;
        split_ = writePicture("split.png", kSide, kSide, [](int x, int) { return x == 16 ? kBlack : kClear; });
    }
    template <typename Canvas>
    RefPtr<Canvas> make(int side = kSide) {
        RefPtr<Canvas> node(Canvas::create(Size(side, side)));
        EXPECT_TRUE(node);
        node->setPosition(side / 2.0f, side / 2.0f);
        node->getScribble()->setBrush(squareBrush(2 * side));
        node->useTarget(Color4F(kGreen));
        return node;
    }
    /// Which parts of the split picture (at `offset` on the canvas) hold `color`: 'L' the left region, '|'
    /// the outline, 'R' the right region, '-' where they do not.
    static std::string painted(RenderTexture* canvas, Color4B color = kGreen, int offset = 0) {
        RefPtr<Image> image = snapshot(canvas);
        std::string parts;
        parts += at(image.get(), offset + 5, offset + 5) == color ? 'L' : '-';
        parts += at(image.get(), offset + 16, offset + 5) == color ? '|' : '-';
        parts += at(image.get(), offset + 25, offset + 20) == color ? 'R' : '-';
        return parts;
    }
    template <typename Canvas>
    bool waitForMap(Canvas& node, RecordingDelegate& delegate) {
        node.setDelegate(&delegate);
        return stepUntil([&] { return delegate.ended > 0; });
    }

    std::string split_;
};

TEST_F(LineFrameCanvasTest, APlainLineArtIsItsOwnRegionMap) {
    // The ground reads as transparent and the outline as black; either way only outline pixels take paint.
    for (Vec2 point : {kLeft, kOnLine}) {
        SCOPED_TRACE(point.x);
        RefPtr<ScribbleLineFrameNode> node = make<ScribbleLineFrameNode>();
        RecordingDelegate delegate;
        node->setDelegate(&delegate);
        ASSERT_TRUE(node->setPattern(split_, false, 0));
        EXPECT_EQ(delegate.ended, 1);
        LogCapture capture;
        node->paint(point);
        EXPECT_TRUE(capture.contains(point.x == kLeft.x ? "lTouchedColor 0 0 0 0" : "lTouchedColor 0 0 0 255"));
        EXPECT_EQ(painted(node->getCanvas()), "-|-");
    }
}

TEST_F(LineFrameCanvasTest, EachTouchPaintsTheRegionUnderItOnceTheMapIsMade) {
    RefPtr<ScribbleLineFrameNode> node = make<ScribbleLineFrameNode>();
    ASSERT_TRUE(node->setPattern(split_, true, 0));
    // While the map is being made nothing is painted.
    node->paint(kLeft);
    node->paint(kLeft, kRight);
    EXPECT_EQ(painted(node->getCanvas()), "---");

    RecordingDelegate delegate;
    ASSERT_TRUE(waitForMap(*node, delegate));
    node->paint(kLeft);
    EXPECT_EQ(painted(node->getCanvas()), "L--");
    // A stroke keeps to the region of the touch's first point, wherever it goes.
    node->useTarget(Color4F(kRed));
    node->paint(kRight, kRight + Vec2(4, 0));
    EXPECT_EQ(painted(node->getCanvas(), kRed), "L--");
    node->paint(kRight);
    EXPECT_EQ(painted(node->getCanvas(), kRed), "L-R");
}

TEST_F(LineFrameCanvasTest, PointsOffThePictureAreIgnored) {
    // A 48-point canvas round the 32-point picture: its margin lies on the canvas but off the picture.
    RefPtr<ScribbleLineFrameNode> node = make<ScribbleLineFrameNode>(48);
    ASSERT_TRUE(node->setPattern(split_, false, 0));
    LogCapture capture;
    for (Vec2 point : {Vec2(4, 24), Vec2(44, 24), Vec2(24, 4), Vec2(24, 44), Vec2(-100, 24)}) node->paint(point);
    EXPECT_FALSE(capture.contains("lTouchedColor"));
    EXPECT_EQ(at(snapshot(node->getCanvas()).get(), 24, 24), kClear);
    node->paint(Vec2(8 + kLeft.x, 8 + kLeft.y));
    EXPECT_EQ(painted(node->getCanvas(), kGreen, 8), "-|-");
}

TEST_F(LineFrameCanvasTest, ANewPatternReplacesTheOldOne) {
    RefPtr<ScribbleLineFrameNode> node = make<ScribbleLineFrameNode>();
    ASSERT_TRUE(node->setPattern(split_, false, 0));
    RefPtr<Pattern> first(node->getPatternNode());
    ASSERT_TRUE(node->setPattern(split_, false, 0));
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getDelegate(), nullptr);
    EXPECT_EQ(node->getPatternNode()->getParent(), node.get());
    EXPECT_FALSE(node->getPatternNode()->isVisible());
    // A line art that does not load keeps the pattern there is.
    Pattern* kept = node->getPatternNode();
    EXPECT_FALSE(node->setPattern(scratchFolder() + "none.png", false, 0));
    EXPECT_EQ(node->getPatternNode(), kept);
}

// The writable folder for the length of a test.
struct WritableFolder {
    explicit WritableFolder(const std::string& folder) : previous(FileUtils::getInstance()->getWritablePath()) {
        FileUtils::getInstance()->setWritablePath(folder);
    }
    ~WritableFolder() { FileUtils::getInstance()->setWritablePath(previous); }
    std::string previous;
};

TEST_F(LineFrameCanvasTest, TheDebugViewShowsTheRegionMapAndSavesIt) {
    WritableFolder writable(scratchFolder());
    RefPtr<ScribbleLineFrameNode> node = make<ScribbleLineFrameNode>();
    Sprite* frame = Sprite::createWithTexture(squareBrush(4));
    node->setLineFrame(frame, Vec2(3, 3));
    ASSERT_TRUE(node->setPattern(split_, true, 0));
    RecordingDelegate delegate;
    ASSERT_TRUE(waitForMap(*node, delegate));
    node->paint(kLeft);

    node->debugPattern(false);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(node->getPatternNode()->isVisible());
    EXPECT_EQ(painted(node->getCanvas()), "L--");

    node->debugPattern(true);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(node->getPatternNode()->isVisible());
    EXPECT_EQ(painted(node->getCanvas()), "---");

    // With the debug view on, the next map is written out when it is made.
    ASSERT_TRUE(node->setPattern(split_, true, 0));
    delegate.ended = 0;
    ASSERT_TRUE(stepUntil([&] { return delegate.ended > 0; }));
    EXPECT_TRUE(std::filesystem::exists(scratchFolder() + "pattern_debug.png"));
}

TEST_F(LineFrameCanvasTest, ALineFrameIsReplacedByTheNext) {
    RefPtr<ScribbleLineFrameNode> node = make<ScribbleLineFrameNode>();
    Sprite* first = Sprite::createWithTexture(squareBrush(4));
    Sprite* second = Sprite::createWithTexture(squareBrush(4));
    node->setLineFrame(first, Vec2(1, 2));
    node->setLineFrame(second, Vec2(3, 4));
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), node.get());
    EXPECT_EQ(second->getPosition(), Vec2(3, 4));
    node->setLineFrame(nullptr, Vec2());
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(node->getLineFrame(), nullptr);
}

TEST_F(LineFrameCanvasTest, ACanvasGoneBeforeItsMapIsMadeHearsNothing) {
    RecordingDelegate delegate;
    {
        RefPtr<ScribbleLineFrameNode> canvas = make<ScribbleLineFrameNode>();
        canvas->setDelegate(&delegate);
        ASSERT_TRUE(canvas->setPattern(split_, true, 0));
        RefPtr<ColoringLineFrameNode> coloring(ColoringLineFrameNode::create(split_));
        ASSERT_TRUE(coloring);
        coloring->setDelegate(&delegate);
        ASSERT_TRUE(coloring->setPattern(split_, 0));
    }
    // Both owners go now, whether or not their passes have ended yet.
    AutoreleasePool::current()->clear();
    LogCapture capture;
    ASSERT_TRUE(stepUntil([&] { return capture.count("Pattern::~Pattern()") == 2; }));
    EXPECT_EQ(delegate.ended, 0);
}

TEST_F(LineFrameCanvasTest, AWireframePicksTheRegionUnderAPointOfTheDrawing) {
    const std::string regions =
        writePicture("regions.png", kSide, kSide, [](int x, int) { return x < 16 ? kRegionA : kRegionB; });
    RefPtr<ScribbleWireframeNode> node = make<ScribbleWireframeNode>();
    ASSERT_TRUE(node->setPattern(regions));
    // The drawing lies over the canvas picture, so its coordinates are the region picture's pixels.
    Node* wireframe = Node::create();
    wireframe->setContentSize(Size(kSide, kSide));
    node->setWireframe(wireframe, Vec2(-kSide / 2.0f, -kSide / 2.0f));
    EXPECT_EQ(node->getPatternColor(kLeft), kRegionA);
    EXPECT_EQ(node->getPatternColor(kRight), kRegionB);
    node->setPatternColor(kRight);
    node->paint(kRight);
    RefPtr<Image> image = snapshot(node->getCanvas());
    EXPECT_EQ(at(image.get(), 25, 20), kGreen);
    EXPECT_EQ(at(image.get(), 5, 5), kClear);

    Node* next = Node::create();
    node->setWireframe(next, Vec2());
    EXPECT_EQ(wireframe->getParent(), nullptr);
    node->setWireframe(nullptr, Vec2());
    EXPECT_EQ(node->getPatternColor(kLeft), kClear);
}

TEST_F(LineFrameCanvasTest, AFillNodeFillsATappedRegionRedOnceItsMapIsMade) {
    RefPtr<FillNode> node = make<FillNode>();
    ASSERT_TRUE(node->setPattern(split_, true, 0));
    ColoringLineFrameNode* coloring = node->getColoringNode();
    ASSERT_NE(coloring, nullptr);
    EXPECT_FALSE(coloring->coloring(kLeft));

    RecordingDelegate delegate;
    ASSERT_TRUE(waitForMap(*node, delegate));
    EXPECT_TRUE(coloring->coloring(kLeft));
    EXPECT_EQ(painted(node->getCanvas(), kRed), "L--");
    // Brush strokes land on the same picture.
    node->paint(kRight);
    EXPECT_EQ(painted(node->getCanvas(), kGreen), "--R");
    EXPECT_EQ(painted(node->getCanvas(), kRed), "L--");
}

TEST_F(LineFrameCanvasTest, ALineArtColouringNodeFillsTapsOnceItsMapIsMade) {
    const Vec2 origin(100, 200);
    RefPtr<ColoringLineFrameTouchNode> node(ColoringLineFrameTouchNode::create(split_));
    ASSERT_TRUE(node);
    node->setPosition(origin);
    node->setStartColor(kRed);
    scene()->addChild(node);
    listenBehind();
    ASSERT_TRUE(node->setPattern(split_, 0));
    tap(origin + kLeft);
    EXPECT_EQ(reachedBehind_, 1);

    RecordingDelegate delegate;
    ASSERT_TRUE(waitForMap(*node, delegate));
    EXPECT_EQ(delegate.lastPattern, node->getPatternNode());
    tap(origin + kLeft);
    EXPECT_EQ(reachedBehind_, 1);
    EXPECT_EQ(painted(node->getCanvas(), kRed), "L--");
    // The ground touching the corners is outside the drawing once that is asked for.
    node->setIgnoreOutOfLineframe(true);
    tap(origin + kRight);
    EXPECT_EQ(reachedBehind_, 2);
}

} // namespace
