/*
 * Checks sprites by drawing them and reading the frame back. A test builds a small texture of
 * known colours, places a sprite, passes it or a root node to drawFrame and compares pixel() with
 * the expected colour; some tests look at sizes, quad colours, batch counts or log lines instead.
 * Screen coordinates start at the bottom left with y pointing up, while texture rectangles and
 * texel callbacks count y from the top of the picture. Probes keep off quadrant borders and sprite
 * edges, so rounding there does not decide a result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

using namespace engine;
using namespace drawtest;

namespace {

class SpriteTest : public GLTest {};

// A screen position and the colour it must show; expecting the background colour means the sprite
// must not reach that far.
struct Probe {
    int x, y;
    Color4B expected;
};

// `place` runs before the sprite joins its root, so it sets up the sprite's own state alone.
struct PlacementCase {
    const char* name;
    std::function<void(Sprite*)> place;
    std::vector<Probe> probes;
};

// A 20x20 quadrant picture: each case checks where its corners land on screen.
TEST_F(SpriteTest, LandsWherePositionAnchorRotationScaleAndFlipsPutIt) {
    const Color4B bg = kBlack;
    const std::vector<PlacementCase> cases = {
        {"anchor middle",
         [](Sprite* s) { s->setPosition(100, 100); },
         {{92, 108, kRed}, {108, 108, kGreen}, {92, 92, kBlue}, {108, 92, kWhite}, {111, 100, bg}, {100, 89, bg}}},
        {"bottom-left anchor, scale 2",
         [](Sprite* s) {
             // The box grows from the lower left corner: 200 + 20 * 2 = 240 across and 300 + 20 *
             // 2 = 340 up. The probes at 241, 341 and 199 therefore fall just outside it.
             s->setAnchorPoint(Vec2(0, 0));
             s->setPosition(200, 300);
             s->setScale(2.0f);
         },
         {{205, 335, kRed}, {235, 335, kGreen}, {205, 305, kBlue}, {235, 305, kWhite}, {241, 320, bg},
          {220, 341, bg}, {199, 320, bg}}},
        {"rotated 90 degrees clockwise",
         [](Sprite* s) {
             // The sprite turns about its anchor, here the centre, so the box stays 290..310 on
             // both axes and just the quadrants change place: red's offset (-5, 5) becomes (5, 5).
             s->setPosition(300, 300);
             s->setRotation(90.0f);
         },
         // Clockwise: the top-left quadrant moves to the top-right.
         {{305, 305, kRed}, {305, 295, kGreen}, {295, 305, kBlue}, {295, 295, kWhite}}},
        {"flipped in x and y",
         [](Sprite* s) {
             // Flipping both axes moves each quadrant to the diagonally opposite corner, while the
             // box itself stays where the anchor puts it.
             s->setPosition(400, 400);
             s->setFlippedX(true);
             s->setFlippedY(true);
         },
         {{392, 408, kWhite}, {408, 408, kBlue}, {392, 392, kGreen}, {408, 392, kRed}}},
        {"anchor top-right, scale x 1.5 and y 0.5",
         [](Sprite* s) {
             // With this anchor the sprite extends left and down from its position: 20 * 1.5 = 30
             // wide and 20 * 0.5 = 10 high, with the quadrants meeting at (485, 495).
             s->setAnchorPoint(Vec2(1, 1));
             s->setPosition(500, 500);
             s->setScale(1.5f, 0.5f);
         },
         // Covers x 470..500, y 490..500.
         {{475, 497, kRed}, {495, 497, kGreen}, {475, 492, kBlue}, {495, 492, kWhite}, {469, 495, bg},
          {485, 489, bg}, {485, 501, bg}}},
    };
    RefPtr<Texture2D> texture = quadrantTexture(20, 20);
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new root for each case keeps the previous case's sprite out of the frame.
        RefPtr<Node> root(Node::create());
        Sprite* sprite = Sprite::createWithTexture(texture);
        c.place(sprite);
        root->addChild(sprite);
        drawFrame(root);
        for (const Probe& p : c.probes) EXPECT_COLOR_NEAR(pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

TEST_F(SpriteTest, ContentSizeComesFromThePictureOrTheRect) {
    RefPtr<Texture2D> texture = quadrantTexture(20, 10);
    RefPtr<Sprite> whole(Sprite::createWithTexture(texture));
    EXPECT_EQ(whole->getContentSize(), Size(20, 10));
    // In texels, x 10..20 and y 0..5 from the top: the green quadrant of the 20x10 picture.
    RefPtr<Sprite> part(Sprite::createWithTexture(texture, Rect(10, 0, 10, 5)));
    EXPECT_EQ(part->getContentSize(), Size(10, 5));
    // Only the top-right quadrant of the picture shows.
    part->setAnchorPoint(Vec2(0, 0));
    // The part covers x 50..60 and y 50..55. If the whole picture were squeezed into that box,
    // (52, 52) would be blue; if it were drawn at full size, (61, 52) would not be black.
    part->setPosition(50, 50);
    drawFrame(part);
    EXPECT_COLOR_NEAR(pixel(52, 52), kGreen);
    EXPECT_COLOR_NEAR(pixel(58, 53), kGreen);
    EXPECT_COLOR_NEAR(pixel(61, 52), kBlack);
}

TEST_F(SpriteTest, RotatedAtlasFrameShowsUpright) {
    // The frame is 10x20 upright and stored turned 90 degrees clockwise as 20x10: its top-left quadrant (red)
    // sits at the stored top-right, its bottom-left (blue) at the stored top-left.
    RefPtr<Texture2D> atlas = makeTexture(20, 10, [](int x, int y) {
        // y < 5 is the upper half as stored. The clockwise turn also takes the upright top-right
        // (green) to the bottom right and the upright bottom-right (white) to the bottom left.
        bool left = x < 10, top = y < 5;
        if (top) return left ? kBlue : kRed;
        return left ? kWhite : kGreen;
    });
    // The rectangle carries the upright size 10x20 although the region takes 20x10 texels; the
    // `true` flag says that the stored sides are swapped.
    RefPtr<SpriteFrame> frame(SpriteFrame::createWithTexture(atlas, Rect(0, 0, 10, 20), true, Vec2(), Size(10, 20)));
    RefPtr<Sprite> sprite(Sprite::createWithSpriteFrame(frame));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    // The sprite covers x 100..110 and y 100..120, so a quadrant is 5 wide and 10 high. Without
    // turning the frame back, the top left would show blue instead of red.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(100, 100);
    drawFrame(sprite);
    EXPECT_COLOR_NEAR(pixel(102, 117), kRed);
    EXPECT_COLOR_NEAR(pixel(108, 117), kGreen);
    EXPECT_COLOR_NEAR(pixel(102, 102), kBlue);
    EXPECT_COLOR_NEAR(pixel(108, 102), kWhite);
}

TEST_F(SpriteTest, TrimmedFrameKeepsItsPlaceInTheUntrimmedBox) {
    RefPtr<Texture2D> texture = solidTexture(10, 10, kRed);
    // A 10x10 trim of a 30x30 original, its centre 10 points right of and 10 above the original's centre.
    RefPtr<SpriteFrame> frame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 10, 10), false, Vec2(10, 10),
                                                             Size(30, 30)));
    RefPtr<Sprite> sprite(Sprite::createWithSpriteFrame(frame));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
    // The untrimmed box spans 100..130 with its centre at 115. Adding the offset of 10 puts the
    // trim's centre at 125, so red covers 120..130 on both axes, and (115, 115) lies in the box
    // but in its empty part.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(100, 100);
    drawFrame(sprite);
    EXPECT_COLOR_NEAR(pixel(125, 125), kRed);
    EXPECT_COLOR_NEAR(pixel(115, 115), kBlack);
    // Mirroring negates the x offset: 115 - 10 = 105, so red now covers x 100..110, while y stays
    // 120..130.
    sprite->setFlippedX(true);
    drawFrame(sprite);
    EXPECT_COLOR_NEAR(pixel(105, 125), kRed) << "the trim mirrors with the picture";
    EXPECT_COLOR_NEAR(pixel(125, 125), kBlack);
}

TEST_F(SpriteTest, FrameRoundTripAndFrameTarget) {
    RefPtr<Texture2D> texture = quadrantTexture(20, 20);
    RefPtr<Sprite> sprite(Sprite::createWithTexture(texture, Rect(0, 0, 10, 10)));
    // The sprite was made from a texture and a rectangle, so the returned frame has to describe
    // what is shown at the moment.
    RefPtr<SpriteFrame> shown(sprite->getSpriteFrame());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(sprite->isFrameDisplayed(shown));
    // It shares the texture but not the rectangle, so the texture alone must not count as a match.
    RefPtr<SpriteFrame> other(SpriteFrame::createWithTexture(texture, Rect(10, 10, 10, 10)));
    EXPECT_FALSE(sprite->isFrameDisplayed(other));

    // Setting the frame through the base type must reach the sprite and move its rectangle along.
    SpriteFrameTarget* target = sprite.get();
    target->setSpriteFrame(other);
    EXPECT_TRUE(sprite->isFrameDisplayed(other));
    EXPECT_EQ(sprite->getTextureRect(), Rect(10, 10, 10, 10));
    // A sprite without a texture has nothing to describe, so it answers null and not an empty
    // frame.
    EXPECT_EQ(Sprite::create()->getSpriteFrame(), nullptr);
}

TEST_F(SpriteTest, PremultipliedColourAndTransparentTexels) {
    // Left half clear (with a white straight colour that must not leak), right half white at half alpha.
    RefPtr<Texture2D> texture = makeTexture(20, 10, [](int x, int) {
        // These are straight colours. Premultiplied, the right half becomes (128, 128, 128, 128)
        // and the left half must become all zeros.
        return x < 10 ? Color4B(255, 255, 255, 0) : Color4B(255, 255, 255, 128);
    });
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    RefPtr<Sprite> sprite(Sprite::createWithTexture(texture));
    // Premultiplied blending adds the source rgb without scaling it by alpha, so white left in a
    // clear texel would show up on screen.
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(10, 10);
    // Clearing to transparent black leaves the sprite's own colour and alpha readable. It covers x
    // 10..30, so x 13 probes the clear half and x 25 the half-transparent one.
    drawFrame(sprite, Color4F(0, 0, 0, 0));
    EXPECT_EQ(pixel(13, 15), kClear);
    EXPECT_COLOR_NEAR(pixel(25, 15), Color4B(128, 128, 128, 128));

    // Vertex rgb carries the opacity for premultiplied textures.
    sprite->setColor(Color3B(255, 0, 0));
    sprite->setOpacity(128);
    // Red is 255 * 128 / 255 = 128, green and blue stay 0, and alpha is the opacity itself.
    EXPECT_EQ(sprite->getQuad().tl.color, Color4B(128, 0, 0, 128));
    // An opaque white texture leaves the vertex colour unchanged, so the same four values must
    // arrive on screen.
    RefPtr<Sprite> solid(Sprite::createWithTexture(solidTexture(10, 10, kWhite)));
    solid->setColor(Color3B(255, 0, 0));
    solid->setOpacity(128);
    solid->setAnchorPoint(Vec2(0, 0));
    solid->setPosition(100, 100);
    drawFrame(solid, Color4F(0, 0, 0, 0));
    EXPECT_COLOR_NEAR(pixel(105, 105), Color4B(128, 0, 0, 128));
}

TEST_F(SpriteTest, CascadedOpacityReachesTheVertices) {
    RefPtr<Node> parent(Node::create());
    parent->setCascadeOpacityEnabled(true);
    Sprite* sprite = Sprite::createWithTexture(solidTexture(4, 4, kWhite));
    parent->addChild(sprite);
    // The child's opacity becomes 255 * 51 / 255 = 51, and premultiplied white then has 51 in all
    // four channels. No frame is drawn before the quad is read, so getQuad() must already reflect
    // the parent's change.
    parent->setOpacity(51);
    EXPECT_EQ(sprite->getQuad().bl.color, Color4B(51, 51, 51, 51));
}

TEST_F(SpriteTest, ManySpritesOfOneTextureDrawInOneCall) {
    RefPtr<Texture2D> a = solidTexture(4, 4, kRed);
    RefPtr<Texture2D> b = solidTexture(4, 4, kGreen);
    auto build = [&](bool alternate) {
        RefPtr<Node> root(Node::create());
        for (int i = 0; i < 2000; ++i) {
            // A row holds an even number of sprites, so a given column uses the same texture in
            // each row. That is what lets the rows share calls in the alternating case.
            Sprite* s = Sprite::createWithTexture(alternate && i % 2 ? b : a);
            // Sprites are 4 wide but 1 apart, so neighbours in a row overlap and must keep their
            // order. Rows are 10 apart and hold 600, 600, 600 and 200 sprites.
            s->setPosition(static_cast<float>(i % 600 + 10), static_cast<float>(i / 600 * 10 + 10));
            root->addChild(s);
        }
        return root;
    };
    drawFrame(build(false));
    EXPECT_EQ(renderer()->getDrawnBatches(), 1u);
    // 2000 sprites at 4 vertices each.
    EXPECT_EQ(renderer()->getDrawnVertices(), 8000u);
    drawFrame(build(true));
    // Overlapping neighbours of two textures keep a call each along a row, but the four rows share no pixel:
    // their calls go together, as many as the longest row has sprites.
    EXPECT_EQ(renderer()->getDrawnBatches(), 600u);
}

TEST_F(SpriteTest, RedrawFollowsEveryChangeSinceTheLastFrame) {
    // One sprite drawn frame after frame while something changes in between: its own transform, a
    // parent's, its colour, flips and rectangle. Each frame must show the change.
    RefPtr<Node> root(Node::create());
    Node* parent = Node::create();
    root->addChild(parent);
    Sprite* sprite = Sprite::createWithTexture(quadrantTexture(20, 20));
    parent->addChild(sprite);
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<Probe> probes;
    };
    // The steps build on one another, so their order matters. After "parent moved" the sprite
    // stands at (200, 100) + (0, 100) = (200, 200), and the later probes rely on that.
    const std::vector<Step> steps = {
        {"first frame", [&] { sprite->setPosition(100, 100); }, {{92, 108, kRed}, {108, 92, kWhite}}},
        {"same again", [] {}, {{92, 108, kRed}, {108, 92, kWhite}}},
        {"moved", [&] { sprite->setPosition(200, 100); }, {{192, 108, kRed}, {92, 108, kBlack}}},
        {"parent moved", [&] { parent->setPosition(0, 100); }, {{192, 208, kRed}, {192, 108, kBlack}}},
        {"flipped", [&] { sprite->setFlippedX(true); }, {{192, 208, kGreen}, {208, 208, kRed}}},
        {"coloured", [&] { sprite->setColor(Color3B(0, 0, 0)); }, {{192, 208, kBlack}, {208, 208, kBlack}}},
        {"rectangle", [&] {
             // Colour and flip go back first, so that the rectangle is what the probes see. The
             // sprite shrinks to the 10x10 red quadrant, covering 195..205 on both axes, which
             // leaves x 207 outside.
             sprite->setColor(Color3B(255, 255, 255));
             sprite->setFlippedX(false);
             sprite->setTextureRect(Rect(0, 0, 10, 10));
         }, {{197, 203, kRed}, {203, 197, kRed}, {207, 203, kBlack}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        drawFrame(root);
        for (const Probe& p : step.probes) EXPECT_COLOR_NEAR(pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

TEST_F(SpriteTest, GlobalZReordersAcrossTheTree) {
    RefPtr<Node> root(Node::create());
    Node* first = Node::create();
    Sprite* red = Sprite::createWithTexture(solidTexture(20, 20, kRed));
    Sprite* green = Sprite::createWithTexture(solidTexture(20, 20, kGreen));
    // Red covers 90..110 and green 95..115, so both lie under (103, 103) but green alone under
    // (112, 112).
    red->setPosition(100, 100);
    green->setPosition(105, 105);
    first->addChild(red);
    root->addChild(first);
    root->addChild(green);
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(103, 103), kGreen) << "tree order: the later sibling is on top";
    // Global z outranks tree order: red rises above green's 0 although it sits in the subtree of
    // an earlier sibling.
    red->setGlobalZOrder(1.0f);
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(103, 103), kRed);
    EXPECT_COLOR_NEAR(pixel(112, 112), kGreen);
}

TEST_F(SpriteTest, MissingPictureGivesNullAndOneLogLine) {
    LogCapture log;
    EXPECT_EQ(Sprite::create("no/such/picture.png"), nullptr);
    // The two checks together say that the single line logged is the one naming the path.
    EXPECT_EQ(log.count("no/such/picture.png"), 1);
    EXPECT_EQ(log.lines().size(), 1u);

    RefPtr<Sprite> sprite(Sprite::createWithTexture(solidTexture(8, 8, kRed)));
    // Drops what was logged so far, so that the next count covers the failed setTexture alone.
    log.clear();
    // The std::string selects the overload that loads from a path.
    sprite->setTexture(std::string("missing.png"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8)) << "a failed load leaves the sprite as it was";
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, EmptySpriteDrawsNothingUntilGivenATexture) {
    RefPtr<Sprite> sprite(Sprite::create());
    EXPECT_EQ(sprite->getContentSize(), Size());
    // The position set while the sprite is empty must still hold later, when the 10x10 picture
    // appears around (50, 50).
    sprite->setPosition(50, 50);
    drawFrame(sprite);
    EXPECT_EQ(renderer()->getDrawnBatches(), 0u);
    sprite->setTexture(solidTexture(10, 10, kBlue));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    drawFrame(sprite);
    EXPECT_COLOR_NEAR(pixel(50, 50), kBlue);
}

} // namespace
