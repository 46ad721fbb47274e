/*
 * Checks how the helpers swap, hide, blend, place and listen to the bones of an armature, and how
 * they chain its clips. The fixture loads one small figure made of solid colours and adds it to
 * the running scene. The tests then call a helper and compare the bone's world box, pixels of a
 * drawn picture, reported touch phases or captured log text. Several of them also pass a null
 * armature or an unknown bone, where the helper has to come back without effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "HelperTestSupport.h"
#include "component/helper/GameHelper.h"
#include "component/helper/NodeHelper.h"
#include "component/helper/UtilSet.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/core/Log.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"

using namespace engine;
using namespace helpertest;

namespace {

NodeHelper* helper() {
    return NodeHelper::getInstance();
}

// Ten frames a second. "body" at (100, 100) shows a 20x20 red square; "arm" under it at (30, 0), scaled
// 2 by 1, shows a 10x10 green square 5 points to the right; "spare" shows nothing. Three one-second clips.
const char* const kFigure = R"({
  "format": "armature",
  "frameRate": 10,
  "bones": [
    {"name": "body", "x": 100, "y": 100, "displays": [{"name": "red"}]},
    {"name": "arm", "parent": "body", "x": 30, "y": 0, "z": 1, "scaleX": 2,
     "displays": [{"name": "green", "x": 5}]},
    {"name": "spare", "parent": "body", "displays": [], "z": 2}
  ],
  "movements": [
    {"name": "first", "duration": 10, "loop": false, "bones": {"body": [{"frame": 0}, {"frame": 10, "x": 10}]}},
    {"name": "second", "duration": 10, "loop": false, "bones": {"body": [{"frame": 0}, {"frame": 10}]}},
    {"name": "third", "duration": 10, "loop": false, "bones": {"body": [{"frame": 0}, {"frame": 10}]}}
  ]
})";

Vec2 centre(const Rect& r) {
    return Vec2(r.getMidX(), r.getMidY());
}

class ArmatureHelperTest : public GLSceneTest {
protected:
    void SetUp() override {
        GLSceneTest::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function only, so without this check the
        // textures below would be made with no GL view.
        if (IsSkipped()) return;
        addFrame("red", solidTexture(20, 20, kRed));
        addFrame("green", solidTexture(10, 10, kGreen));
        // The JSON holds no name for the whole figure; it is created below under the file's name
        // without its extension.
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(
            dir_.write("figure.ExportJson", kFigure)));
        armature_ = Armature::create("figure");
        ASSERT_NE(armature_, nullptr);
        armature_->setPosition(200, 300); // the body's square covers world (290..310, 390..410)
        // The scene keeps the armature alive from here on; armature_ is a plain pointer that must
        // not be used once the scene is gone.
        scene()->addChild(armature_);
    }
    void TearDown() override {
        // Both caches are singletons and would carry the figure and its frames into the next test.
        // They are emptied while the view is still attached, because the base TearDown takes it
        // off the director.
        ArmatureDataManager::getInstance()->removeAll();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        GLSceneTest::TearDown();
    }

    static void addFrame(const std::string& name, Texture2D* texture) {
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(texture), name);
    }

    /// The armature drawn into a 400x500 picture of world (0..400, 0..500); pixels by world point.
    Color4B drawnAt(Vec2 world) {
        RefPtr<RenderTexture> target = RenderTexture::create(400, 500);
        target->beginWithClear(0, 0, 0, 0);
        armature_->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
        target->end();
        RefPtr<Image> image = target->newImage();
        // Image rows count from the top and world y from the bottom: world y 400 is row 499 - 400
        // = 99.
        return imagePixel(image.get(), static_cast<int>(world.x), 499 - static_cast<int>(world.y));
    }

    // Transforms two opposite corners of the display, which is enough while nothing is rotated.
    // The min and abs calls keep the size positive when a negative scale swaps the corners. For
    // the arm this gives (330, 395) to (350, 405): centre x is 200 + 100 + 30 + 5 * 2 = 340 and
    // the width is 10 * 2.
    Rect worldBox(Bone* bone) {
        Node* display = bone->getDisplayRenderNode();
        Rect local(Vec2(0, 0), display->getContentSize());
        Mat4 toWorld = bone->getDisplayNodeToWorldTransform();
        Vec2 a = toWorld.transformPoint(local.origin);
        Vec2 b = toWorld.transformPoint(Vec2(local.getMaxX(), local.getMaxY()));
        return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }

    test::TempDir dir_;
    Armature* armature_ = nullptr;
};

TEST_F(ArmatureHelperTest, SkinSwapKeepsTheBonesPlacement) {
    Bone* arm = armature_->getBone("arm");
    Node* skin = arm->getDisplay(0);
    Rect before = worldBox(arm);
    EXPECT_NEAR(before.size.width, 20, 1e-3) << "the bone's x scale of 2 shows";

    RefPtr<Sprite> blue = Sprite::createWithTexture(solidTexture(16, 8, kBlue));
    helper()->changeBoneSkin(armature_, "arm", blue.get());
    EXPECT_EQ(arm->getDisplay(0), skin) << "the skin itself takes the frame";
    EXPECT_EQ(arm->getDisplayIndex(), 0);
    Rect after = worldBox(arm);
    EXPECT_NEAR(centre(after).x, centre(before).x, 1e-3);
    EXPECT_NEAR(centre(after).y, centre(before).y, 1e-3);
    EXPECT_NEAR(after.size.width, 32, 1e-3) << "still scaled by the bone";
    EXPECT_NEAR(after.size.height, 8, 1e-3);

    Vec2 c = centre(after);
    EXPECT_COLOR_NEAR(drawnAt(c), kBlue);
    // The centre is (340, 400) and the 16 wide skin is doubled to 32, so blue runs from x 324 to
    // 356: 354 lies on it and 358 past it.
    EXPECT_COLOR_NEAR(drawnAt(Vec2(c.x + 14, c.y)), kBlue);
    EXPECT_EQ(drawnAt(Vec2(c.x + 18, c.y)), kClear);
    EXPECT_COLOR_NEAR(drawnAt(Vec2(300, 400)), kRed) << "the body is untouched";
}

TEST_F(ArmatureHelperTest, ABoneWithoutSkinTakesTheSpriteAndBadInputIsSkipped) {
    Bone* spare = armature_->getBone("spare");
    RefPtr<Sprite> blue = Sprite::createWithTexture(solidTexture(10, 10, kBlue));
    helper()->changeBoneSkin(armature_, "spare", blue.get());
    // The bone has no skin to hand the frame to, so the sprite itself becomes its display, unlike
    // the swap above, where the old skin stays.
    EXPECT_EQ(spare->getDisplayRenderNode(), blue.get());

    // An unknown bone only has to be survived here; the capture starts after it, so the log checks
    // concern the null armature alone.
    helper()->changeBoneSkin(armature_, "no such bone", blue.get());
    LogCapture log;
    helper()->changeBoneSkin(nullptr, "body", blue.get());
    EXPECT_TRUE(log.contains("Assert failed: The Armature is nullptr"));
    EXPECT_TRUE(log.contains("function:changeBoneSkin"));
}

TEST_F(ArmatureHelperTest, ImageViewSkinFromAFile) {
    RefPtr<Image> picture = adoptRef(new Image());
    // 24 * 12 pixels of four bytes each, all 255, which gives an opaque white picture.
    std::vector<unsigned char> pixels(24 * 12 * 4, 255);
    picture->initWithRawData(pixels.data(), pixels.size(), 24, 12);
    std::string file = dir_.path() + "cloth.png";
    ASSERT_TRUE(picture->saveToFile(file));

    Node* basket = box(Vec2(), Size());
    basket->setName("basket");
    ui::ImageView* cloth = ui::ImageView::create();
    cloth->setName("cloth");
    basket->addChild(cloth);
    // This overload finds its target by two names, first the parent and then the image view under
    // it, and loads the picture from a path.
    helper()->changeBoneSkin(scene(), "basket", "cloth", file);
    // The view was created without a picture, so a size of 24x12 shows that the file was loaded.
    EXPECT_EQ(cloth->getContentSize(), Size(24, 12));
    helper()->changeBoneSkin(scene(), "basket", "missing", file); // skipped quietly
}

TEST_F(ArmatureHelperTest, HideShowBlendAndScaledDisplays) {
    Node* body = armature_->getBone("body")->getDisplayRenderNode();
    helper()->hideBone(armature_, "body");
    EXPECT_EQ(body->getOpacity(), 0);
    helper()->showBone(armature_, "body");
    EXPECT_EQ(body->getOpacity(), 255);
    helper()->hideBone(armature_, "spare"); // no display: nothing
    LogCapture log;
    helper()->hideBone(nullptr, "body");
    EXPECT_TRUE(log.contains("Armature can not be nullptr!"));

    UtilSet::getInstance()->setBonesBlendFuncAlpha(armature_);
    // The loop takes in "spare" too, so a bone without a display must also be given the blend
    // function.
    for (Bone* bone : armature_->getBones()) {
        EXPECT_TRUE(bone->hasBlendFunc());
        EXPECT_EQ(bone->getBlendFunc().src, BlendFunc::ALPHA_PREMULTIPLIED.src);
        EXPECT_EQ(bone->getBlendFunc().dst, BlendFunc::ALPHA_PREMULTIPLIED.dst);
    }

    // The node helper places the display; the game helper also scales it.
    Node* canvas = Node::create();
    helper()->changeSkinWithScale(armature_, "body", canvas, 0.25f);
    EXPECT_EQ(armature_->getBone("body")->getDisplayRenderNode(), canvas);
    // The body bone sits at (100, 100), and 100 * (1 - 0.25) = 75.
    EXPECT_EQ(canvas->getPosition(), Vec2(75, 75));
    EXPECT_EQ(canvas->getScale(), 1.0f);
    Node* scaled = Node::create();
    GameHelper::getInstance()->changeSkinWithScale(armature_, "arm", scaled, 0.5f);
    EXPECT_EQ(armature_->getBone("arm")->getDisplayRenderNode(), scaled);
    // The arm bone sits at (30, 0), and 30 * (1 - 0.5) = 15; here the display takes the scale of
    // 0.5 as well.
    EXPECT_EQ(scaled->getPosition(), Vec2(15, 0));
    EXPECT_EQ(scaled->getScale(), 0.5f);
    // With no armature the call just has to return.
    GameHelper::getInstance()->changeSkinWithScale(nullptr, "arm", scaled, 0.5f);
}

TEST_F(ArmatureHelperTest, BoneTouchAreaSitsOverTheDisplay) {
    // The layer lies unscaled at the origin, so positions inside it can be compared with world
    // coordinates directly.
    Node* layer = box(Vec2(0, 0), Size(640, 960));
    std::vector<int> types;
    helper()->addBoneEvent(layer, armature_, "arm",
                           [&types](NodeHelper::_EventParams p) { types.push_back(p.type); });
    // The touch area is a child of the layer and carries the bone's name.
    Node* area = layer->getChildByName("arm");
    ASSERT_NE(area, nullptr);
    Rect shown = worldBox(armature_->getBone("arm"));
    EXPECT_NEAR(area->getPositionX(), shown.getMidX(), 1e-3);
    EXPECT_NEAR(area->getPositionY(), shown.getMidY(), 1e-3);
    EXPECT_EQ(area->getScaleX(), 2.0f) << "the bone's setup scale";
    EXPECT_NEAR(area->getBoundingBox().size.width, shown.size.width, 1e-3);

    tap(centre(shown));
    // Phase 0 is began and 2 is ended; a tap has no move between them.
    EXPECT_EQ(types, (std::vector<int>{0, 2}));
    EXPECT_EQ(behindBegan_, 0);
    tap(Vec2(300, 400)); // the body, outside the arm's area
    EXPECT_EQ(behindBegan_, 1);

    LogCapture log;
    // A bone that does not exist is logged and gets no touch area.
    helper()->addBoneEvent(layer, armature_, "tail", nullptr);
    EXPECT_TRUE(log.contains("Assert failed: The Bone is nullptr"));
    EXPECT_EQ(layer->getChildByName("tail"), nullptr);
}

TEST_F(ArmatureHelperTest, EachArmaturePlaysItsOwnSequence) {
    Armature* other = Armature::create("figure");
    scene()->addChild(other);
    LogCapture log;
    // The clip names form a variable argument list, so kSequenceEnd has to close it; the vector
    // overload in the next test needs no such mark.
    helper()->sequenceAniamtions(armature_, "first", "second", NodeHelper::kSequenceEnd);
    helper()->sequenceAniamtions(other, "third", "first", "second", NodeHelper::kSequenceEnd);
    ArmatureAnimation* a = armature_->getAnimation();
    ArmatureAnimation* b = other->getAnimation();
    EXPECT_EQ(a->getCurrentMovementID(), "first");
    EXPECT_EQ(b->getCurrentMovementID(), "third");

    step(90); // 1.5 s: each has moved on to its second clip
    EXPECT_EQ(a->getCurrentMovementID(), "second");
    EXPECT_EQ(b->getCurrentMovementID(), "first");
    // At 2.5 s the other armature is in its third clip, begun at 2 s, while this one has run out
    // of names.
    step(60);
    EXPECT_EQ(a->getCurrentMovementID(), "second") << "its sequence has ended";
    EXPECT_EQ(b->getCurrentMovementID(), "second");
    // Two more seconds, longer than one clip lasts, show that neither sequence starts over.
    step(120);
    EXPECT_EQ(a->getCurrentMovementID(), "second");
    EXPECT_EQ(b->getCurrentMovementID(), "second");
    EXPECT_TRUE(log.contains("first = first, t = 1, size = 1"));
}

TEST_F(ArmatureHelperTest, AnotherSequenceOnTheSameArmatureReplacesIt) {
    helper()->sequenceAniamtions(armature_, "first", "second", NodeHelper::kSequenceEnd);
    // Half a second in, "first" is still playing, so the old sequence is replaced while "second"
    // is pending.
    step(30);
    helper()->sequenceAniamtions(armature_, std::vector<std::string>{"third", "first"});
    step(90);
    EXPECT_EQ(armature_->getAnimation()->getCurrentMovementID(), "first");
    // The new sequence also ends on "first". If the old one were still listening, the end of that
    // clip would start "second".
    step(120);
    EXPECT_EQ(armature_->getAnimation()->getCurrentMovementID(), "first") << "second never comes";
}

TEST_F(ArmatureHelperTest, UtilSetBoneEventUsesTheDisplayItself) {
    Bone* body = armature_->getBone("body");
    Node* display = body->getDisplayRenderNode();
    // Measured before the call, which moves and resizes the very display the box is taken from.
    Rect shown = worldBox(body);
    std::vector<int> phases;
    UtilSet::getInstance()->addBoneEvent(
        armature_, "body", nullptr,
        [&phases](Node*, ui::Widget::TouchEventType t) { phases.push_back(static_cast<int>(t)); });
    EXPECT_EQ(display->getPosition(), shown.origin);
    // The 20 wide display comes out at 14, seven tenths of its width.
    EXPECT_NEAR(display->getContentSize().width, 14, 1e-3);

    LogCapture log;
    UtilSet::getInstance()->addBoneEvent(armature_, "tail", nullptr, nullptr);
    EXPECT_TRUE(log.contains("The Bone is nullptr"));
}

} // namespace
