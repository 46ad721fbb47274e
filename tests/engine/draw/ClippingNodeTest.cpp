/*
 * Draws clipping nodes and reads pixels back to check what the stencil lets through. Each scene is
 * built as a small node tree, rendered with drawFrame() and sampled on either side of the expected
 * edges. Full-screen layers serve as content, so a black pixel means the clip removed it and not
 * that nothing was there. Stencil levels are shared state, so several tests also check that none
 * stays open after a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/StencilState.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using namespace drawtest;

namespace {

class ClippingNodeTest : public GLTest {
protected:
    /// A stencil of the solid box (x0, y0)-(x1, y1).
    static DrawNode* box(float x0, float y0, float x1, float y1) {
        DrawNode* node = DrawNode::create();
        node->drawSolidRect(Vec2(x0, y0), Vec2(x1, y1), Color4F(1, 1, 1, 1));
        return node;
    }
    /// A full-screen layer of `color`.
    static LayerColor* content(const Color4B& color) { return LayerColor::create(color); }
};

// One row of the table: how the clip is set up, and the colours expected within the box and beyond
// it.
struct ClipCase {
    const char* name;
    bool inverted;
    bool withStencil;
    Color4B inside, outside;
};

// With no stencil the allowed area is empty, so a plain clip hides its children everywhere and an
// inverted one shows them everywhere.
TEST_F(ClippingNodeTest, ShowsChildrenOnlyWhereTheStencilAllows) {
    const std::vector<ClipCase> cases = {
        {"plain", false, true, kRed, kBlack},
        {"inverted", true, true, kBlack, kRed},
        {"no stencil", false, false, kBlack, kBlack},
        {"no stencil, inverted", true, false, kRed, kRed},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<ClippingNode> clip(ClippingNode::create(c.withStencil ? box(100, 100, 200, 200) : nullptr));
        clip->setInverted(c.inverted);
        clip->addChild(content(kRed));
        drawFrame(clip);
        EXPECT_COLOR_NEAR(pixel(150, 150), c.inside);
        // This point lies just inside the box's corner and the next just outside its left edge,
        // which pins the border to within a few pixels.
        EXPECT_COLOR_NEAR(pixel(101, 199), c.inside);
        EXPECT_COLOR_NEAR(pixel(98, 150), c.outside);
        EXPECT_COLOR_NEAR(pixel(400, 600), c.outside);
        // A level left open would go on clipping whatever is drawn next.
        EXPECT_EQ(StencilState::getOpenLevels(), 0);
    }
}

TEST_F(ClippingNodeTest, StencilMovesWithTheClippingNode) {
    RefPtr<ClippingNode> clip(ClippingNode::create(box(0, 0, 50, 50)));
    clip->addChild(content(kGreen));
    // The stencil lives in the clipping node's space, so the box from 0 to 50 now covers 300 to
    // 350.
    clip->setPosition(300, 300);
    drawFrame(clip);
    EXPECT_COLOR_NEAR(pixel(325, 325), kGreen);
    EXPECT_COLOR_NEAR(pixel(25, 25), kBlack);
}

TEST_F(ClippingNodeTest, AlphaThresholdCutsTheStencilSpritesTransparentTexels) {
    // Left half opaque, right half nearly clear.
    RefPtr<Texture2D> mask = makeTexture(100, 100, [](int x, int) {
        return x < 50 ? Color4B(255, 255, 255, 255) : Color4B(255, 255, 255, 20);
    });
    Sprite* stencil = Sprite::createWithTexture(mask);
    // The 100-point sprite is centred here and spans 150 to 250, so x = 175 samples the opaque
    // half and x = 225 the faint one.
    stencil->setPosition(200, 200);
    RefPtr<ClippingNode> clip(ClippingNode::create(stencil));
    clip->addChild(content(kRed));

    drawFrame(clip);
    EXPECT_COLOR_NEAR(pixel(175, 200), kRed);
    EXPECT_COLOR_NEAR(pixel(225, 200), kRed) << "at threshold 1 the whole rectangle counts";

    // The faint half has alpha 20/255, about 0.08, which falls below 0.5 and is cut away.
    clip->setAlphaThreshold(0.5f);
    drawFrame(clip);
    EXPECT_COLOR_NEAR(pixel(175, 200), kRed);
    EXPECT_COLOR_NEAR(pixel(225, 200), kBlack);
    EXPECT_COLOR_NEAR(pixel(260, 200), kBlack);

    clip->setAlphaThreshold(0.05f);
    drawFrame(clip);
    EXPECT_COLOR_NEAR(pixel(225, 200), kRed) << "alpha 20/255 is above 0.05";

    // The threshold works through a program placed on the stencil sprite, and going back to 1 must
    // remove it.
    clip->setAlphaThreshold(1.0f);
    EXPECT_EQ(stencil->getGLProgramState(), nullptr) << "the stencil gets its own program back";
}

TEST_F(ClippingNodeTest, NestedClipsIntersect) {
    // The boxes overlap from 100 to 200. Red fills the outer clip, and green, added later, covers
    // it where both clips agree.
    RefPtr<ClippingNode> outer(ClippingNode::create(box(0, 0, 200, 200)));
    ClippingNode* inner = ClippingNode::create(box(100, 100, 300, 300));
    inner->addChild(content(kGreen));
    outer->addChild(content(kRed));
    outer->addChild(inner);
    drawFrame(outer);
    EXPECT_COLOR_NEAR(pixel(150, 150), kGreen);
    EXPECT_COLOR_NEAR(pixel(50, 50), kRed);
    EXPECT_COLOR_NEAR(pixel(250, 250), kBlack);
    EXPECT_COLOR_NEAR(pixel(150, 250), kBlack);

    // An inverted level inside a plain one.
    inner->setInverted(true);
    drawFrame(outer);
    // The inner clip now allows all but its box, yet stays bound by the outer one: green at 50,
    // the outer red at 150, nothing at 250.
    EXPECT_COLOR_NEAR(pixel(50, 50), kGreen);
    EXPECT_COLOR_NEAR(pixel(150, 150), kRed);
    EXPECT_COLOR_NEAR(pixel(250, 250), kBlack);
    EXPECT_EQ(StencilState::getOpenLevels(), 0);
}

TEST_F(ClippingNodeTest, EightLevelsDeep) {
    RefPtr<Node> root(Node::create());
    Node* parent = root.get();
    // Uses every level the stencil offers. Each box is 10 smaller on all sides, so at level 7 it
    // spans 70 to 330 and alone decides what shows.
    for (int level = 0; level < StencilState::kMaxLevels; ++level) {
        float inset = 10.0f * static_cast<float>(level);
        ClippingNode* clip = ClippingNode::create(box(inset, inset, 400 - inset, 400 - inset));
        parent->addChild(clip);
        parent = clip;
    }
    parent->addChild(content(kBlue));
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(75, 200), kBlue);
    EXPECT_COLOR_NEAR(pixel(65, 200), kBlack) << "the deepest level, inset by 70";
    EXPECT_COLOR_NEAR(pixel(200, 335), kBlack);
}

TEST_F(ClippingNodeTest, ChildWithHigherGlobalZDrawsOutsideTheClip) {
    RefPtr<Node> root(Node::create());
    ClippingNode* clip = ClippingNode::create(box(100, 100, 200, 200));
    LayerColor* clipped = LayerColor::create(kRed, 300, 300);
    LayerColor* above = LayerColor::create(kGreen, 50, 50);
    above->setPosition(400, 400);
    // Global z takes precedence over tree order, so this layer is drawn after the clip has closed,
    // and it sits outside the box to prove it.
    above->setGlobalZOrder(1.0f);
    clip->addChild(clipped);
    clip->addChild(above);
    root->addChild(clip);
    LayerColor* later = LayerColor::create(kBlue, 20, 20);
    later->setPosition(500, 500);
    root->addChild(later);
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(150, 150), kRed);
    // The red layer reaches 300, so only the clip can make this point black.
    EXPECT_COLOR_NEAR(pixel(250, 250), kBlack);
    EXPECT_COLOR_NEAR(pixel(425, 425), kGreen) << "global z above 0 escapes the clip";
    EXPECT_COLOR_NEAR(pixel(510, 510), kBlue) << "the clip's state is cleared for what follows";
}

TEST_F(ClippingNodeTest, ClipsInsideARenderTexture) {
    RefPtr<RenderTexture> target(RenderTexture::create(64, 64, true));
    ASSERT_TRUE(target);
    RefPtr<ClippingNode> clip(ClippingNode::create(box(0, 0, 32, 64)));
    clip->addChild(LayerColor::create(kRed, 64, 64));

    // An open level on the screen must not cut into the texture.
    RefPtr<ClippingNode> screenClip(ClippingNode::create(box(0, 0, 10, 10)));
    // Renders a whole subtree into a texture from within its own draw(), at a moment when the
    // screen's clip is open. Both pointers are unowned, so the test's RefPtrs must keep the
    // objects alive until the frame is done.
    struct Capture : Node {
        RenderTexture* target = nullptr;
        Node* scene = nullptr;
        void draw(Renderer* renderer, const Mat4&, uint32_t) override {
            target->beginWithClear(0, 0, 0, 0);
            // The scene has to be visited between begin and end, or its commands would go to the
            // screen instead of the texture.
            scene->visit(renderer, Mat4::IDENTITY, 0);
            target->end();
        }
    };
    auto* capture = new Capture();
    capture->autorelease();
    capture->target = target.get();
    capture->scene = clip.get();
    screenClip->addChild(capture);
    drawFrame(screenClip);

    RefPtr<Image> image(target->newImage());
    ASSERT_TRUE(image);
    // (10, 32) lies outside the screen clip's 10 by 10 box, so red here shows that the outer level
    // did not reach into the texture.
    EXPECT_COLOR_NEAR(imagePixel(image, 10, 32), kRed);
    // Beyond the scene's own clip at x = 32 the texture keeps its clear colour.
    EXPECT_EQ(imagePixel(image, 50, 32), kClear);
    EXPECT_EQ(StencilState::getOpenLevels(), 0);
}

} // namespace
