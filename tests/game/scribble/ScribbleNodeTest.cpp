/*
 * Drives ScribbleNode from the outside: it picks a brush and a target by file or sprite, paints,
 * and reads the canvas back as an image. A stamp takes its shape from the brush and its colour
 * from the target, so both are set before painting at a point. Points given to paint() are world
 * points, while target positions and image reads count from the canvas's bottom-left corner; with
 * the node at the origin, world (0, 0) is canvas (32, 32). Painting a file or sprite needs neither
 * brush nor target, but waits for the next drawing.
 */
#include <gtest/gtest.h>

#include "ScribbleTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/TextureCache.h"
#include "scribble/ScribbleNode.h"

using namespace engine;
using namespace scribbletest;

namespace {

// The canvas stands at the origin: its picture spans the world's (-32..32, -32..32).
using ScribbleNodeTest = CanvasTest;

TEST_F(ScribbleNodeTest, TheCanvasIsARenderTextureOfWholePointsCentredOnTheNode) {
    RefPtr<ScribbleNode> node(ScribbleNode::create(Size(40.7f, 20.2f)));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getCanvas()->getParent(), node.get());
    // The picture drops the fractions, 40.7 x 20.2 becoming 40 x 20, while the node's content size
    // keeps them.
    EXPECT_EQ(node->getCanvas()->getFrameBuffer()->getWidth(), 40);
    EXPECT_EQ(node->getCanvas()->getFrameBuffer()->getHeight(), 20);
    EXPECT_EQ(node->getContentSize(), Size(40.7f, 20.2f));
    EXPECT_COLOR_NEAR(at(snapshot(node->getCanvas()).get(), 5, 5), kClear);

    // Shown centred on the node's position.
    node->getCanvas()->clear(1, 0, 0, 1);
    node->setPosition(100, 200);
    drawFrame(node.get());
    // Centred on (100, 200), the 40 x 20 picture covers x 80 to 120 and y 190 to 210. The first
    // two probes lie just inside opposite corners, the third just past the right edge.
    EXPECT_COLOR_NEAR(pixel(81, 191), kRed);
    EXPECT_COLOR_NEAR(pixel(119, 209), kRed);
    EXPECT_COLOR_NEAR(pixel(121, 200), kBlack);

    LogCapture log;
    EXPECT_EQ(ScribbleNode::create(Size(0, 10)), nullptr);
}

TEST_F(ScribbleNodeTest, UseBrushLoadsThePictureWarnsEveryTimeAndKeepsTheBrushOnFailure) {
    const std::string dot = writePicture("dot.png", 12, 6, kWhite);
    LogCapture log;
    ASSERT_TRUE(node_->useBrush(dot, Scribble::kBrushTypeFade));
    // The brush sprite stays the same object and only its texture changes, so this pointer is used
    // for the checks further down.
    Sprite* brush = node_->getScribble()->getBrush();
    Texture2D* loaded = brush->getTexture();
    EXPECT_EQ(loaded, TextureCache::getInstance()->addImage(dot)) << "scale 1: the cached picture itself";
    EXPECT_EQ(brush->getContentSize(), Size(12, 6));
    EXPECT_EQ(node_->getScribble()->getBrushType(), Scribble::kBrushTypeFade);

    EXPECT_FALSE(node_->useBrush("", Scribble::kBrushTypeClear));
    // Both failing calls ask for the clear type. A failed load must leave the type alone as well
    // as the texture, so fade is expected below.
    EXPECT_FALSE(node_->useBrush(scratchFolder() + "missing.png", Scribble::kBrushTypeClear));
    EXPECT_TRUE(log.contains("brush is null"));
    EXPECT_EQ(brush->getTexture(), loaded);
    EXPECT_EQ(node_->getScribble()->getBrushType(), Scribble::kBrushTypeFade);
    // One warning for each of the three calls that named a picture, the two failures included.
    EXPECT_EQ(log.count("Warning: Dot use this function frequently"), 3);

    EXPECT_TRUE(node_->useBrush(Scribble::kBrushTypeBlend));
    EXPECT_EQ(node_->getScribble()->getBrushType(), Scribble::kBrushTypeBlend);
    EXPECT_EQ(brush->getTexture(), loaded);
}

TEST_F(ScribbleNodeTest, AScaleMoreThanAThousandthFromOneDrawsAScaledCopy) {
    // The picture is 600 wide so that a tiny scale shows in whole points: 600 x 1.002 is 601.2,
    // cut to 601, while the height of 10 does not change. 1.0005 is within a thousandth of 1 and
    // keeps the cached texture.
    const std::string wide = writePicture("wide.png", 600, 10, kWhite);
    Texture2D* cached = TextureCache::getInstance()->addImage(wide);
    ASSERT_TRUE(node_->useBrush(wide, Scribble::kBrushTypeNormal, 1.0005f));
    EXPECT_EQ(node_->getScribble()->getBrush()->getTexture(), cached);
    ASSERT_TRUE(node_->useBrush(wide, Scribble::kBrushTypeNormal, 1.002f));
    EXPECT_NE(node_->getScribble()->getBrush()->getTexture(), cached);
    EXPECT_EQ(node_->getScribble()->getBrush()->getContentSize(), Size(601, 10));
}

// A brush opaque in its top half only, doubled: the copy must stamp upright.
TEST_F(ScribbleNodeTest, AScaledBrushStampsUpright) {
    const std::string half = writePicture("half.png", 4, 4, [](int, int y) { return y < 2 ? kWhite : kClear; });
    ASSERT_TRUE(node_->useBrush(half, Scribble::kBrushTypeNormal, 2.0f));
    EXPECT_EQ(node_->getScribble()->getBrush()->getContentSize(), Size(8, 8));
    node_->useTarget(writePicture("red.png", kSize, kSize, kRed));
    node_->paint(Vec2(0, 0));  // the canvas centre: the node stands at the origin
    RefPtr<Image> image = canvas();
    // The doubled brush covers rows 28 to 35 of the canvas, counted from the bottom. Its opaque
    // half belongs in 32 to 35, so a copy turned upside down would swap these two results.
    EXPECT_COLOR_NEAR(at(image.get(), 32, 34), kRed);
    EXPECT_COLOR_NEAR(at(image.get(), 32, 29), kClear);
}

TEST_F(ScribbleNodeTest, TargetsAreAddedOnceByNameAndMovedOnlyWhenAPositionIsGiven) {
    const std::string red = writePicture("red.png", 16, 16, kRed);
    ASSERT_TRUE(node_->useTarget(red, Vec2(10, 20)));
    Sprite* target = node_->getScribble()->getTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->getPosition(), Vec2(10, 20));
    ASSERT_TRUE(node_->useTarget(red));
    EXPECT_EQ(node_->getScribble()->getTarget(), target);
    EXPECT_EQ(target->getPosition(), Vec2(10, 20)) << "a name already added keeps its place";
    // For a name already known, addTarget() succeeds but ignores the position; only useTarget()
    // with a position moves the sprite.
    ASSERT_TRUE(node_->addTarget(red, Vec2(1, 1)));
    EXPECT_EQ(target->getPosition(), Vec2(10, 20));
    ASSERT_TRUE(node_->useTarget(red, Vec2(40, 30)));
    EXPECT_EQ(target->getPosition(), Vec2(40, 30));

    const std::string blue = writePicture("blue.png", 16, 16, kBlue);
    ASSERT_TRUE(node_->addTarget(blue));
    EXPECT_EQ(node_->getScribble()->getTarget(), target) << "adding does not choose";
    ASSERT_TRUE(node_->useTarget(blue));
    EXPECT_EQ(node_->getScribble()->getTarget()->getPosition(), Vec2(32, 32)) << "added at the canvas centre";

    LogCapture log;
    // Each failing call below returns false and must leave the blue target chosen.
    Sprite* before = node_->getScribble()->getTarget();
    EXPECT_FALSE(node_->useTarget(scratchFolder() + "missing.png"));
    EXPECT_FALSE(node_->useTarget(scratchFolder() + "missing.png", Vec2(3, 3)));
    // The cast selects the overload that takes a sprite.
    EXPECT_FALSE(node_->useTarget(static_cast<Sprite*>(nullptr)));
    EXPECT_EQ(node_->getScribble()->getTarget(), before);
    EXPECT_TRUE(log.contains("missing.png"));
}

TEST_F(ScribbleNodeTest, PaintingAFileLandsBottomLeftOnTheOriginWithTheNextDrawing) {
    node_->paint(writePicture("bar.png", 16, 8, kRed));
    EXPECT_COLOR_NEAR(at(canvas().get(), 0, 0), kClear) << "not drawn at once";
    // Drawing a frame, even with no node, carries out the waiting paint.
    drawFrame(nullptr);
    RefPtr<Image> image = canvas();
    // The 16 x 8 picture fills columns 0 to 15 and rows 0 to 7; the probes are its far corners and
    // the first pixels beyond them.
    EXPECT_COLOR_NEAR(at(image.get(), 0, 0), kRed);
    EXPECT_COLOR_NEAR(at(image.get(), 15, 7), kRed);
    EXPECT_COLOR_NEAR(at(image.get(), 16, 0), kClear);
    EXPECT_COLOR_NEAR(at(image.get(), 0, 8), kClear);

    // A sprite is drawn at its own place, and a stamp made after it lands over it.
    Sprite* square = spriteAt(gltest::solidTexture(8, 8, kBlue), 40, 40);
    node_->paint(square);
    node_->getScribble()->setBrush(squareBrush(2));
    node_->useTarget(spriteAt(gltest::solidTexture(kSize, kSize, kGreen), 32, 32));
    // Canvas point (40, 40) given as a world point. The 2-point stamp falls within the blue
    // square, which spans 36 to 43, so green at the centre and blue at (37, 37) show that the
    // sprite was drawn first.
    node_->paint(Vec2(40 - 32, 40 - 32));
    image = canvas();
    EXPECT_COLOR_NEAR(at(image.get(), 37, 37), kBlue);
    EXPECT_COLOR_NEAR(at(image.get(), 40, 40), kGreen);
}

TEST_F(ScribbleNodeTest, ResetCanvasClearsItAndShowsItOpaqueInWhite) {
    node_->getCanvas()->clear(1, 1, 0, 1);
    Sprite* picture = node_->getCanvas()->getSprite();
    // Faded and tinted black beforehand, so that the reset has something to undo in the sprite as
    // well as in the pixels.
    picture->setOpacity(40);
    picture->setColor(Color3B(0, 0, 0));
    EXPECT_TRUE(node_->resetCanvas());
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_EQ(picture->getColor(), Color3B::WHITE);
    EXPECT_COLOR_NEAR(at(canvas().get(), 10, 10), kClear);
}

// The ironing step: the drape is both brush and target; one stamp at the world origin, made while the canvas
// still stands there, copies it; the canvas picture is 50 points shorter, so the drape's top and bottom
// 25 points are cut off.
TEST_F(ScribbleNodeTest, OneStampOfThePictureThroughItselfCopiesItIntoTheCanvas) {
    const std::string drape = writePicture("drape.png", 40, 90, [](int, int y) {
        return y < 45 ? Color4B(255, 0, 0, 255) : Color4B(0, 0, 255, 128);
    });
    RefPtr<ScribbleNode> node(ScribbleNode::create(Size(40, 40)));
    ASSERT_TRUE(node->useBrush(drape, Scribble::kBrushTypeNormal));
    ASSERT_TRUE(node->useTarget(drape));
    node->setBrushSolid(true, 1.0f);
    node->paint(Vec2(0, 0));
    RefPtr<Image> copy = snapshot(node->getCanvas());
    // The canvas shows the drape's rows 25 to 64. The colour changes at row 45, which puts red in
    // canvas rows 20 to 39 and blue in 0 to 19.
    EXPECT_COLOR_NEAR(at(copy.get(), 20, 39), kRed);
    EXPECT_COLOR_NEAR(at(copy.get(), 20, 21), kRed);
    // Blue at alpha 128 is stored premultiplied. The drape is brush and target at once, yet its
    // alpha counts only once; counted twice it would leave about 64.
    EXPECT_COLOR_NEAR(at(copy.get(), 20, 19), Color4B(0, 0, 128, 128));
    EXPECT_COLOR_NEAR(at(copy.get(), 0, 0), Color4B(0, 0, 128, 128));

    // The fade brush then multiplies what it passes over by the drape's alpha there.
    ASSERT_TRUE(node->useBrush(writePicture("sponge.png", 8, 8, kWhite), Scribble::kBrushTypeFade));
    // The canvas centre is (20, 20) here, so this stamp lands on (20, 10) in the blue half and the
    // next on (20, 30) in the red. The drape is still the target: its alpha of 128 takes 128 down
    // to 64, and 255 leaves red as it was.
    node->paint(Vec2(0, -10));
    node->paint(Vec2(0, 10));
    copy = snapshot(node->getCanvas());
    EXPECT_COLOR_NEAR(at(copy.get(), 20, 10), Color4B(0, 0, 64, 64));
    EXPECT_COLOR_NEAR(at(copy.get(), 20, 30), kRed) << "an opaque drape stays";
}

} // namespace
