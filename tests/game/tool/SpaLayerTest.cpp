/*
 * Drives the spa screen in a running scene with simulated touches and direct calls, then compares
 * journal lines, bone visibility, opacity and pixels with what is expected. Each test gets a fresh
 * screen with a tray loaded from spa_tools.csv and an emptied journal. Time moves on only through
 * step, so fades, page turns and the release of removed screens show their result after enough
 * frames.
 */
#include "tool/screen/SpaLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaintingTestSupport.h"
#include "ScreenFixture.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/core/Log.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tool/Tool.h"
#include "tool/ToolPageControl.h"
#include "tool/logic/BoneCanvas.h"
#include "tool/logic/LogicData.h"
#include "tool/logic/OperateLogic.h"

using engine::Vec2;
using tooltest::centreOf;
using tooltest::journal;
using tooltest::takeLines;

namespace {

using Lines = std::vector<std::string>;

// The scene owns the screen and screen_ is a plain pointer, so a test that removes the screen sets
// it to null.
class SpaLayerTest : public tooltest::ScreenSceneTest {
protected:
    void SetUp() override {
        ScreenSceneTest::SetUp();
        if (IsSkipped()) return;
        screen_ = tooltest::TestSpaScreen::create();
        ASSERT_NE(screen_, nullptr);
        scene()->addChild(screen_);
        ASSERT_NE(screen_->setUpTools(fixture("spa_tools.csv")), nullptr);
        // One frame lets the new screen settle; whatever it wrote to the journal is then dropped,
        // so tests start from an empty one.
        step(1);
        journal().clear();
    }
    // The bone must exist in the doll, as the result of getBone is used unchecked.
    engine::Node* shown(const std::string& bone) const {
        return screen_->getModel()->getBone(bone)->getDisplayRenderNode();
    }

    tooltest::TestSpaScreen* screen_ = nullptr;
};

TEST_F(SpaLayerTest, TheLogicEventsReachTheScreensHooks) {
    const Vec2 relay = centreOf(screen_->getTray()->getTool("relay"));
    recordLogicEvents(); // the events themselves, as "done face" and so on
    began(1, relay);
    // Four moves of 30 pixels with a frame before each carry the tool 120 pixels up, enough for
    // begin, move and done to be reported in that order.
    for (int i = 1; i <= 4; ++i) {
        step(1);
        moved(1, relay + Vec2(0, 30.0f * i));
    }
    ended(1, relay + Vec2(0, 120));
    Lines heard = takeLines({"spa begin", "spa move", "spa done"});
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), "spa begin face");
    EXPECT_EQ(heard[1], "spa move face");
    EXPECT_EQ(heard.back(), "spa done face");
    // The tool must be back before the tap, which aims at its place in the tray.
    step(90);
    ASSERT_FALSE(screen_->getTray()->getTool("relay")->isActionLock()) << "back in the tray";
    journal().clear();
    tap(relay);
    // A copy, because takeLines on the next line empties the journal. The raw event is the one
    // line expected, so no "spa" line came with it.
    const Lines all = journal();
    EXPECT_EQ(takeLines("click"), Lines{"click face"});
    EXPECT_EQ(all.size(), 1u) << "a tap's report has no hook";
}

TEST_F(SpaLayerTest, AScreenThatGoesStopsListening) {
    screen_->removeFromParent();
    screen_ = nullptr;
    step(1); // the screen goes with the frame's autorelease pool
    LogicData data;
    data.boneName = "face";
    // Sent straight to the dispatcher: had the removed screen still been listening, a "spa done
    // face" line would appear.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(LogicEvents::kDone, &data);
    EXPECT_TRUE(takeLines("spa").empty());
}

TEST_F(SpaLayerTest, AScreenLeavingAfterItsSuccessorEnteredLeavesTheToolManagerToIt) {
    auto* next = tooltest::TestSpaScreen::create();
    ASSERT_NE(next, nullptr);
    scene()->addChild(next); // as a transition does: the new screen enters before the old one leaves
    // This moves the shared tool manager to the new screen while the old one is still in the
    // scene. When the old screen leaves, it must not undo that registration.
    ASSERT_NE(next->setUpTools(fixture("spa_tools.csv")), nullptr);
    screen_->removeFromParent();
    screen_ = nullptr;
    step(1);
    journal().clear();
    drag(centreOf(next->getTray()->getTool("relay")), Vec2(320, 400), 4);
    // Exactly one line is expected, so the drop was reported once.
    EXPECT_EQ(takeLines("spa end"), Lines{"spa end relay"});
}

TEST_F(SpaLayerTest, TurningThePageClearsWhatTheLogicsOfThePageLeftDid) {
    ToolPageControl* tray = screen_->getTray();
    tray->scrollToPage(2, true);
    step(20);
    // Just the logic of the page being left is cleared: "one" on going from page 1 to 2, "two" on
    // the way back.
    EXPECT_EQ(takeLines("clear"), Lines{"clear one"});
    EXPECT_EQ(screen_->getCurrentPage(), 2);
    tray->scrollToPage(1, true);
    step(20);
    EXPECT_EQ(takeLines("clear"), Lines{"clear two"});
    screen_->pageChange(1);
    EXPECT_TRUE(takeLines("clear").empty()) << "the page already shown clears nothing";
}

TEST_F(SpaLayerTest, ABoneShowsUnlessItsPictureIsMissingOrTransparent) {
    struct Case {
        const char* bone;
        bool shown;
    };
    // Makes the lips transparent by hand, so they count as not shown although they have a picture.
    shown("lips")->setOpacity(0);
    const Case cases[] = {{"face", true}, {"nose", true}, {"sticker", false}, {"lips", false}};
    for (const Case& c : cases) EXPECT_EQ(screen_->isBoneShow(c.bone), c.shown) << c.bone;
    screen_->hideBone("face");
    EXPECT_FALSE(screen_->isBoneShow("face"));
    screen_->showBone("face");
    EXPECT_TRUE(screen_->isBoneShow("face"));
    // Nothing is checked afterwards; the call only has to return.
    screen_->hideBone("nose"); // nothing to hide
}

TEST_F(SpaLayerTest, APaintedBoneFadesToBlackAndComesBackEmptyAndWhite) {
    engine::Bone* lips = screen_->getModel()->getBone("lips");
    ScribbleArmatureNode* canvas =
        bonecanvas::makeStampedCanvas(screen_->getModel(), lips, "makeup/lipstick/1.png", "paint/brush.png");
    ASSERT_NE(canvas, nullptr);
    // Proves there is paint at this point before the fade, so that the alpha of 0 at the end
    // really shows the canvas was emptied.
    ASSERT_EQ(tooltest::canvasPixel(tooltest::canvasPixels(canvas).get(), 40, 12).a, 255);
    engine::Sprite* picture = canvas->getCanvas()->getSprite();
    screen_->fadeBoneSkinIn("lips", 0.5f);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u) << "fading in leaves a canvas alone";
    screen_->fadeBoneSkinOut("lips", 0.5f);
    // At 60 frames a second a fade of 0.5 takes 30 frames, so after 15 both opacity and colour
    // stand near 255 / 2. One frame changes them by 8.5, which the tolerance of 10 covers.
    step(15); // a quarter of a second: half way
    EXPECT_NEAR(picture->getOpacity(), 128, 10);
    EXPECT_NEAR(picture->getColor().r, 128, 10);
    // That makes 35 frames, past the end of the fade. The sprite's opacity and colour are back to
    // full, and what is gone is the paint itself.
    step(20);
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_EQ(picture->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(tooltest::canvasPixel(tooltest::canvasPixels(canvas).get(), 40, 12).a, 0) << "ready to be painted";
}

TEST_F(SpaLayerTest, APictureFadesOutAndInAgain) {
    screen_->fadeBoneSkinOut("face", 0.5f);
    step(35);
    // Unlike a painted canvas, an ordinary picture stays at opacity 0 after fading out, until it
    // is faded in again.
    EXPECT_EQ(shown("face")->getOpacity(), 0);
    EXPECT_FALSE(screen_->isBoneShow("face"));
    screen_->fadeBoneSkinIn("face", 0.5f);
    step(35);
    EXPECT_EQ(shown("face")->getOpacity(), 255);
}

TEST_F(SpaLayerTest, ReSkinningAndHidingNeedAModel) {
    screen_->changeBoneSkin("earring_1", "content/makeup/earring/3.png");
    auto* skin = dynamic_cast<engine::Sprite*>(shown("earring_1"));
    ASSERT_NE(skin, nullptr);
    // The texture cache returns the same texture for the same path, so comparing pointers shows
    // which picture the bone wears.
    EXPECT_EQ(skin->getTexture(), engine::Director::getInstance()->getTextureCache()->addImage("content/makeup/earring/3.png"));

    // With the armature data gone, the next screen is created without a model. It is never added
    // to the scene, so no frame may run while it is in use.
    engine::ArmatureDataManager::getInstance()->removeAll();
    engine::LogCapture log;
    auto* bare = tooltest::TestSpaScreen::create();
    ASSERT_NE(bare, nullptr);
    bare->hideBone("face");
    EXPECT_EQ(log.count("模特未初始化..."), 1);
    bare->showBone("face");
    bare->changeBoneSkin("face", "doll/face.png");
    // The count runs from the start of the capture: one message for each of the three calls, none
    // of which may touch the absent model.
    EXPECT_EQ(log.count("模特未初始化..."), 3);
}

} // namespace
