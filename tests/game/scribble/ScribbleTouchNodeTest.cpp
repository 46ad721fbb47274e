/*
 * Runs touch canvases on a live scene and judges them by two signs: the pixels left in their
 * canvas or on screen, and whether a touch got past them to a counting listener. World points
 * become snapshot pixels by subtracting the canvas's bottom-left corner, which lies half its size
 * from its position. The last two tests swap that plain placement for an armature transform, first
 * set by hand and then supplied through a bone, and check that paint still lands at the world
 * point asked for.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ScribbleTestSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "scribble/ScribbleArmatureNode.h"

using namespace engine;
using namespace scribbletest;

namespace {

// Touch canvases on a running scene; a listener after them (fixed priority 2) counts the touches that reach it.
class ScribbleTouchTest : public gltest::GLSceneTest {
protected:
    void SetUp() override {
        gltest::GLSceneTest::SetUp();
        // A skip in the base SetUp returns only from the base, so without this check the listener
        // would be registered on a run that is already called off.
        if (IsSkipped()) return;
        later_ = EventListenerTouchOneByOne::create();
        // Returning false leaves the touch unclaimed, so this listener hears beginnings only:
        // reached_ grows by one for each touch that gets through, however far it then moves.
        later_->onTouchBegan = [this](Touch*, Event*) {
            ++reached_;
            return false;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(later_.get(), 2);
    }
    void TearDown() override {
        later_ = nullptr;
        gltest::GLSceneTest::TearDown();
    }

    /// A canvas of `size` points that stamps 2-point red squares.
    template <typename Canvas>
    RefPtr<Canvas> redCanvas(float size) {
        RefPtr<Canvas> canvas(Canvas::create(Size(size, size)));
        canvas->getScribble()->setBrush(squareBrush(2));
        // The target is centred in the canvas's own points, so it covers the whole picture: at
        // size 64 it stands at 32 and spans 0 to 64, and a stamp anywhere finds red beneath it.
        canvas->useTarget(spriteAt(gltest::solidTexture(static_cast<int>(size), static_cast<int>(size), kRed),
                                   size / 2, size / 2));
        return canvas;
    }

    RefPtr<EventListenerTouchOneByOne> later_;
    int reached_ = 0;
};

// The 64-point canvas stands at (100, 100): its picture spans the world's (68..132, 68..132).
TEST_F(ScribbleTouchTest, TouchesPaintAndAreSwallowedUntilDisabledWhileAClaimedTouchGoesOn) {
    RefPtr<ScribbleTouchNode> canvas = redCanvas<ScribbleTouchNode>(64);
    canvas->setPosition(100, 100);
    EXPECT_TRUE(canvas->isEnabled());

    began(1, Vec2(80, 80));
    moved(1, Vec2(90, 80));
    EXPECT_EQ(reached_, 0) << "a claimed touch is swallowed";
    canvas->disable();
    EXPECT_FALSE(canvas->isEnabled());
    // This touch was claimed before disable(), so it keeps painting to its end. The stroke from
    // (90, 80) to (90, 100) crosses (90, 95), which is pixel (22, 27).
    moved(1, Vec2(90, 100));
    ended(1, Vec2(90, 110));
    RefPtr<Image> image = snapshot(canvas->getCanvas());
    EXPECT_COLOR_NEAR(at(image.get(), 80 - 68, 80 - 68), kRed) << "where the touch began";
    EXPECT_COLOR_NEAR(at(image.get(), 86 - 68, 80 - 68), kRed) << "along the first move";
    EXPECT_COLOR_NEAR(at(image.get(), 90 - 68, 95 - 68), kRed) << "a move after disable";
    EXPECT_COLOR_NEAR(at(image.get(), 90 - 68, 110 - 68), kRed) << "where it ended";

    began(2, Vec2(120, 120));
    ended(2, Vec2(120, 120));
    EXPECT_EQ(reached_, 1) << "a disabled canvas lets new touches pass";
    EXPECT_COLOR_NEAR(at(snapshot(canvas->getCanvas()).get(), 120 - 68, 120 - 68), kClear);
}

TEST_F(ScribbleTouchTest, TheListenerGoesWithTheCanvas) {
    {
        RefPtr<ScribbleTouchNode> canvas = redCanvas<ScribbleTouchNode>(16);
        tap(Vec2(5, 5));
        EXPECT_EQ(reached_, 0);
    }
    // The end of the RefPtr is not enough while the autorelease pool still holds a reference.
    // Emptying the pool lets the canvas die and take its listener along, so the next tap at the
    // same point gets through.
    AutoreleasePool::current()->clear();
    tap(Vec2(5, 5));
    EXPECT_EQ(reached_, 1);
}

TEST_F(ScribbleTouchTest, AnArmatureCanvasMapsWorldPointsThroughTheArmatureTransform) {
    RefPtr<ScribbleArmatureNode> canvas = redCanvas<ScribbleArmatureNode>(256);
    // Unset, the transform is the identity: (-100, -100) is 28 points into the canvas from its corner.
    canvas->paint(Vec2(-100, -100));
    // Scale 2 and offset (100, 50) are undone to find the canvas point: (300 - 100) / 2 = 100 and
    // (250 - 50) / 2 = 100. Counted from the corner that is 100 + 128 = pixel 228.
    canvas->setArmatureTransform(AffineTransform{2, 0, 0, 2, 100, 50});
    EXPECT_EQ(canvas->positionInArmature(Vec2(300, 250)), Vec2(100, 100));
    canvas->paint(Vec2(300, 250));
    RefPtr<Image> image = snapshot(canvas->getCanvas());
    EXPECT_COLOR_NEAR(at(image.get(), 28, 28), kRed);
    EXPECT_COLOR_NEAR(at(image.get(), 228, 228), kRed);

    // A transform that cannot be undone paints nothing.
    canvas->resetCanvas();
    // The x axis is scaled to 0, so the determinant is 0 and no inverse exists.
    canvas->setArmatureTransform(AffineTransform{0, 0, 0, 2, 0, 0});
    canvas->paint(Vec2(10, 10));
    canvas->paint(Vec2(10, 10), Vec2(20, 20));
    began(1, Vec2(10, 10));
    ended(1, Vec2(10, 10));
    image = snapshot(canvas->getCanvas());
    for (int y = 0; y < 256; y += 8) {
        for (int x = 0; x < 256; x += 8) ASSERT_EQ(at(image.get(), x, y), kClear) << x << ", " << y;
    }
    EXPECT_EQ(reached_, 1) << "its touches are not swallowed";
}

// Bone "cheek" at (100, 100) of an armature placed at (200, 300) shows a 20-point picture.
const char* const kFace = R"({
  "format": "armature",
  "frameRate": 10,
  "bones": [{"name": "cheek", "x": 100, "y": 100, "displays": [{"name": "scribble-dot"}]}],
  "movements": []
})";

TEST_F(ScribbleTouchTest, AnArmatureCanvasAsABonesDisplayPaintsWhereTheFingerIsOnScreen) {
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(gltest::solidTexture(20, 20, kBlue)), "scribble-dot");
    const std::string file = scratchFolder() + "face.ExportJson";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // manager reads it.
    std::ofstream(file) << kFace;
    ArmatureDataManager* data = ArmatureDataManager::getInstance();
    ASSERT_TRUE(data->addArmatureFileInfo(file));
    Armature* armature = Armature::create("face");
    ASSERT_TRUE(armature);
    armature->setPosition(200, 300);
    scene()->addChild(armature);
    Bone* cheek = armature->getBone("cheek");
    ASSERT_TRUE(cheek);

    RefPtr<ScribbleArmatureNode> canvas = redCanvas<ScribbleArmatureNode>(40);
    LogCapture log;
    // Setting a null bone logs once, and updating with no bone set logs the same line again, hence
    // 2.
    canvas->setBone(nullptr);
    canvas->updateArmatureTransform();
    EXPECT_EQ(log.count("bone can not be null"), 2);
    canvas->setBone(cheek);
    cheek->addDisplay(canvas.get(), 0);
    cheek->changeDisplayWithIndex(0, true);
    // Disabling shuts out touches only; the direct paint() call below still draws.
    canvas->disable();
    canvas->setArmatureTransform(armature->getNodeToWorldAffineTransform());
    step(1);

    // The bone's origin is the canvas centre: the world's (300, 400).
    canvas->paint(Vec2(290, 400), Vec2(310, 400));
    step(1);
    // The stroke runs from x 290 to 310 at the canvas's middle height. The 40-point canvas spans
    // 280 to 320, so x = 325 lies outside it.
    EXPECT_COLOR_NEAR(pixel(295, 400), kRed);
    EXPECT_COLOR_NEAR(pixel(300, 410), kBlack) << "the canvas shows through where it is not painted";
    EXPECT_COLOR_NEAR(pixel(325, 400), kBlack);

    // The canvas follows the bone, and its skin placement moves it inside the bone.
    cheek->setPosition(Vec2(0, -100));
    TransformData skin;
    skin.x = 50;
    canvas->setSkinData(skin);
    EXPECT_EQ(canvas->getSkinData().x, 50);
    step(1);
    // The bone's offset lowers the canvas centre from (300, 400) to (300, 300) and the skin shifts
    // it to (350, 300). The stroke now spans x 340 to 360, which covers 345.
    EXPECT_COLOR_NEAR(pixel(345, 300), kRed);
    EXPECT_COLOR_NEAR(pixel(295, 400), kBlack);

    // Both caches are singletons that outlive the test, so its armature and sprite frame are taken
    // out again.
    data->removeAll();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
}

} // namespace
