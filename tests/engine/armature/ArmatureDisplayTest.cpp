#include <gtest/gtest.h>

#include <cmath>

#include "ArmatureTestSupport.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace armaturetest;
using namespace drawtest;

namespace {

class ArmatureDisplayTest : public ArmatureGLTest {};

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3f);
    EXPECT_NEAR(r.origin.y, y, 1e-3f);
    EXPECT_NEAR(r.size.width, w, 1e-3f);
    EXPECT_NEAR(r.size.height, h, 1e-3f);
}

// The body's square spans (90..110, 90..110) in the file, the arm's (130..140, 95..105).
TEST_F(ArmatureDisplayTest, ContentSizeIsTheSetupBoxAndThePositionIsTheFilesOrigin) {
    RefPtr<Armature> armature(Armature::create("figure"));
    EXPECT_EQ(armature->getContentSize(), Size(50, 20));
    expectRect(armature->getDisplayBox(), 90, 90, 50, 20);
    armature->setPosition(200, 300);
    expectRect(armature->getBoundingBox(), 290, 390, 50, 20);
    EXPECT_EQ(armature->convertToWorldSpace(Vec2(100, 100)), Vec2(300, 400))
        << "children share the file's space";
    armature->setScale(2.0f);
    expectRect(armature->getBoundingBox(), 380, 480, 100, 40);
    armature->setScale(1.0f);
    armature->setAnchorPoint(Vec2(0.5f, 0.5f));
    expectRect(armature->getBoundingBox(), 175, 290, 50, 20);
    armature->setAnchorPoint(Vec2(0, 0));
    expectRect(armature->getBoundingBox(), 200, 300, 50, 20);
    armature->setAnchorPoint(Vec2(-1.8f, -4.5f)); // the default: the file's origin, (90, 90) before the box
    armature->setScale(2.0f);

    // The box follows what is shown now.
    armature->getBone("arm")->changeDisplayWithIndex(-1, true);
    expectRect(armature->getBoundingBox(), 380, 480, 40, 40);
}

TEST_F(ArmatureDisplayTest, DrawsDisplaysAtTheirBonesInBoneZOrder) {
    RefPtr<Node> root(Node::create());
    Armature* armature = Armature::create("figure");
    armature->setPosition(200, 300); // the body's square covers (290..310, 390..410)
    root->addChild(armature);
    Bone* arm = armature->getBone("arm");
    arm->setPosition(-30, 0); // over the body: its square covers (295..305, 395..405)

    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(292, 400), kRed);
    EXPECT_COLOR_NEAR(pixel(300, 400), kGreen) << "z 1 draws over z 0";
    arm->setBoneZOrder(-1);
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(300, 400), kRed);

    // Node values of a bone adjust it: opacity and visibility reach its display, rotation turns it.
    arm->setBoneZOrder(1);
    arm->setOpacity(0);
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(300, 400), kRed);
    arm->setOpacity(255);
    arm->setPosition(0, 0);
    arm->setRotation(90.0f); // clockwise: the display 5 points right of the bone goes 5 points down
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(330, 395), kGreen);
    EXPECT_COLOR_NEAR(pixel(335, 400), kBlack);
    armature->setOpacity(0);
    drawFrame(root);
    EXPECT_COLOR_NEAR(pixel(300, 400), kBlack) << "the armature's opacity reaches every display";
}

// The game swaps the basket's pictures by giving a bone's skin another sprite frame.
TEST_F(ArmatureDisplayTest, SkinKeepsItsPlaceScaleAndRotationWhenItsFrameChanges) {
    RefPtr<Armature> armature(Armature::create("figure"));
    Bone* arm = armature->getBone("arm");
    auto* skin = dynamic_cast<Skin*>(arm->getDisplayRenderNode());
    ASSERT_TRUE(skin);
    TransformData placed = skin->getSkinData();
    placed.scaleX = 2.0f;
    placed.skewX = placed.skewY = static_cast<float>(M_PI / 2); // a quarter turn clockwise
    skin->setSkinData(placed);
    const Rect before = arm->getDisplayBoundingBox();
    const Vec2 centre(before.getMidX(), before.getMidY());
    expectRect(before, centre.x - 5, centre.y - 10, 10, 20);

    skin->setSpriteFrame(SpriteFrame::createWithTexture(solidTexture(6, 14, kWhite)));
    const Rect after = arm->getDisplayBoundingBox();
    EXPECT_NEAR(after.getMidX(), centre.x, 1e-3f);
    EXPECT_NEAR(after.getMidY(), centre.y, 1e-3f);
    // 6 wide doubled and turned upright, 14 high lying down.
    EXPECT_NEAR(after.size.width, 14.0f, 1e-3f);
    EXPECT_NEAR(after.size.height, 12.0f, 1e-3f);

    RefPtr<Node> root(Node::create());
    root->addChild(armature);
    drawFrame(root);
    const Vec2 screen = armature->getNodeToWorldTransform().transformPoint(centre);
    EXPECT_COLOR_NEAR(pixel(static_cast<int>(screen.x), static_cast<int>(screen.y)), kWhite);
    EXPECT_COLOR_NEAR(pixel(static_cast<int>(screen.x) + 8, static_cast<int>(screen.y)), kBlack);
}

// A painting canvas shown on a bone: drawn at the bone with no scene-graph parent, on stage with the
// armature.
TEST_F(ArmatureDisplayTest, CanvasNodeAsDisplayDrawsAtTheBoneAndRunsItsActions) {
    RefPtr<RenderTexture> canvas(RenderTexture::create(16, 16));
    ASSERT_TRUE(canvas);
    canvas->clear(0, 0, 1, 1);
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->step(0.0f);

    RefPtr<Armature> armature(Armature::create("figure"));
    armature->setPosition(200, 300);
    Bone* body = armature->getBone("body");
    body->addDisplay(canvas.get(), 0);
    body->changeDisplayWithIndex(0, true);
    EXPECT_EQ(body->getDisplayRenderNode(), canvas.get());
    EXPECT_EQ(canvas->getParent(), nullptr);
    scene->addChild(armature);
    EXPECT_TRUE(canvas->isRunning()) << "the display enters the stage with the armature";

    canvas->runAction(FadeTo::create(1.0f, 0));
    body->runAction(MoveBy::create(1.0f, Vec2(0, -40)));
    director->step(0.5f);
    EXPECT_NEAR(canvas->getOpacity(), 128, 2);
    director->step(0.5f);
    EXPECT_EQ(canvas->getOpacity(), 0);
    EXPECT_FLOAT_EQ(body->getPosition().y, -40.0f);

    canvas->setOpacity(255);
    RefPtr<Node> root(Node::create());
    armature->removeFromParentAndCleanup(false);
    EXPECT_FALSE(canvas->isRunning());
    root->addChild(armature);
    drawFrame(root);
    // The canvas is centred on the body bone: (300, 400) moved 40 down.
    EXPECT_COLOR_NEAR(pixel(300, 360), kBlue);
    EXPECT_COLOR_NEAR(pixel(292 - 2, 360), kBlack);
    EXPECT_COLOR_NEAR(pixel(300, 400), kBlack);
    const Vec2 corner = body->getDisplayNodeToWorldTransform().transformPoint(Vec2(0, 0));
    EXPECT_NEAR(corner.x, 292.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 352.0f, 1e-3f);

    // A sprite display rendered on its own lands where its transform in the armature puts it.
    Sprite* dot = Sprite::createWithTexture(solidTexture(4, 4, kGreen));
    Bone* spare = armature->getBone("spare");
    spare->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    spare->addDisplay(dot, 0);
    EXPECT_EQ(dot->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED)
        << "a display added later takes the bone's blend";
    spare->changeDisplayWithIndex(0, false);
    armature->updateBoneTransforms();
    RefPtr<RenderTexture> target(RenderTexture::create(200, 200));
    target->beginWithClear(0, 0, 0, 0);
    dot->visit(renderer(), Mat4::IDENTITY, 0);
    target->end();
    RefPtr<Image> image(target->newImage());
    // The spare bone sits on the body: the file's (100, 100), moved 40 down with it. Rows run top first.
    const Vec2 at(100, 60);
    EXPECT_COLOR_NEAR(imagePixel(image, static_cast<int>(at.x) + 4, 200 - 1 - static_cast<int>(at.y)),
                      kClear);
}

} // namespace

// A skin the game keeps after taking it off a bone must not point at that bone once the armature goes.
TEST_F(ArmatureDisplayTest, SkinTakenOffABoneForgetsTheBone) {
    RefPtr<Skin> removed(Skin::createWithSpriteFrameName("blue"));
    RefPtr<Skin> replaced(Skin::createWithSpriteFrameName("blue"));
    {
        AutoreleasePool pool;
        RefPtr<Armature> armature(Armature::create("figure"));
        Bone* arm = armature->getBone("arm");
        arm->addDisplay(removed.get(), -1);
        arm->removeDisplay(2);
        arm->addDisplay(replaced.get(), 0);
        arm->addDisplay(Skin::createWithSpriteFrameName("green"), 0);
        EXPECT_EQ(removed->getBone(), nullptr);
        EXPECT_EQ(replaced->getBone(), nullptr);
    }
    // Both read their bone's transform; a stale bone is a use after free.
    removed->getNodeToParentTransform();
    replaced->getNodeToParentTransform();
}
