/*
 * Paints, fades, stamps and wipes canvases on the bones of a small armature and checks the result
 * pixel by pixel. A logic is made for a bone and a target picture, then driven by touch down, move
 * and end; the canvas it paints on takes the place of the bone's picture. That canvas belongs to
 * the bone's display, so it outlasts the logic that made it, and later logics on the same bone
 * find it again. Many tests rest on this sharing, and use a second tool where two logics must live
 * side by side, since a tool holds one logic at a time. Frames are stepped by hand at a sixtieth
 * of a second, which makes fades and timed paints countable.
 */
#include "tool/logic/PaintingLogics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PaintingTestSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/armature/BoneData.h"
#include "engine/armature/Skin.h"
#include "engine/core/Log.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"
#include "tool/logic/MakeUpLogics.h"

using engine::Color4B;
using engine::Vec2;
using tooltest::canvasPixel;
using tooltest::canvasPixels;
using tooltest::journal;

namespace {

using Lines = std::vector<std::string>;

// With the model at (200, 300): "cheek" stands at world (500, 400) and shows its red 20x20 picture 10 points
// to the right, centred on (510, 400); "chin" shows one centred on (500, 300). A 40x40 canvas on the cheek
// covers (490..530, 380..420): canvas point (x, y) is world (490 + x, 380 + y).
const char* const kFace = R"({
  "format": "armature",
  "frameRate": 10,
  "bones": [
    {"name": "cheek", "x": 300, "y": 100, "displays": [{"name": "square20", "x": 10}]},
    {"name": "chin", "x": 300, "y": 0, "displays": [{"name": "square20"}]}
  ],
  "movements": []
})";

// The cheek's picture is centred on (510, 400), and half of the 40x40 canvas off each side gives
// this corner.
const Vec2 kCheekCanvasOrigin(490, 380);

class PaintingLogicsTest : public tooltest::PaintingSceneTest {
protected:
    void SetUp() override {
        PaintingSceneTest::SetUp();
        if (IsSkipped()) return;
        model_ = makeModel("face", kFace);
        ASSERT_NE(model_, nullptr);
        recordLogicEvents();
    }
    // T may be a base of the class that `name` makes: Logic_9 is read as Logic_1, and the make-up
    // logics as Logic_10. Without `tool`, the logic replaces the one on the fixture's own tool, so
    // pointers from earlier calls on that tool are no longer valid.
    template <typename T>
    T* logicFor(const std::string& name, const std::string& bone, const std::string& target,
                Tool* tool = nullptr) {
        ToolBean bean;
        bean.boneName = bone;
        bean.targetPath = target;
        bean.brushPath = "paint/brush.png";
        auto* logic = dynamic_cast<T*>(paintingLogic(name, model_, bean, tool));
        // Drops the events sent while the logic was being set up, so the tests compare just those
        // of their own touches.
        journal().clear();
        return logic;
    }
    // Null while the bone shows an ordinary picture or nothing. The bone itself must exist in the
    // model.
    ScribbleArmatureNode* shownCanvas(const std::string& bone) const {
        return dynamic_cast<ScribbleArmatureNode*>(model_->getBone(bone)->getDisplayRenderNode());
    }
    /// The cheek canvas's pixel under world point `world`.
    static Color4B cheekAt(const engine::Image* image, Vec2 world) {
        // World (505, 400) becomes canvas pixel (15, 20). This holds just for a 40x40 canvas on
        // the cheek.
        return canvasPixel(image, static_cast<int>(world.x - kCheekCanvasOrigin.x),
                           static_cast<int>(world.y - kCheekCanvasOrigin.y));
    }

    engine::Armature* model_ = nullptr;
};

TEST_F(PaintingLogicsTest, TheFirstTouchMakesACanvasWhereTheBonesPictureLiesAndTheDragPaintsIt) {
    auto* logic = logicFor<Logic_1>("Logic_1", "cheek", "paint/green.png");
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->getCanvas(), nullptr) << "no canvas before the first touch";
    logic->touchDown(Vec2(500, 400));
    ScribbleArmatureNode* canvas = shownCanvas("cheek");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(logic->getCanvas(), canvas);
    // The bone's own picture is 20x20, so this size can't have come from it.
    EXPECT_EQ(canvas->getCanvasSize(), engine::Size(40, 40)) << "the target picture's size";
    EXPECT_EQ(model_->getBone("cheek")->getDisplayIndex(), 0);
    EXPECT_FALSE(canvas->isEnabled()) << "the canvas's own finger painting is off";
    EXPECT_TRUE(logic->getResults().contains(canvas));

    logic->touchMove(Vec2(500, 400), Vec2(520, 400));
    auto pixels = canvasPixels(canvas);
    EXPECT_COLOR_NEAR(cheekAt(pixels.get(), Vec2(505, 400)), gltest::kGreen) << "the first drag paints solid";
    // Ten points above the stroke the canvas is still clear, so it started empty and the brush
    // doesn't reach that far.
    EXPECT_EQ(cheekAt(pixels.get(), Vec2(510, 410)).a, 0);
    // The canvas has its pixels at once, but the screen needs a drawn frame.
    step(1);
    EXPECT_COLOR_NEAR(pixel(505, 400), gltest::kGreen) << "on screen where the finger went";
    // The red picture covered (500..520, 390..410), so red would show here if it were still
    // displayed.
    EXPECT_COLOR_NEAR(pixel(510, 408), gltest::kBlack) << "the canvas took the red picture's place";

    // A second tool on the same bone finds the canvas.
    Tool* other = makeTool(Vec2(420, 100));
    auto* second = logicFor<Logic_1>("Logic_1", "cheek", "paint/green.png", other);
    second->touchDown(Vec2(500, 400));
    EXPECT_EQ(second->getCanvas(), canvas);
    // The canvas replaced display 0 and the second logic added none, so the count stays at one.
    EXPECT_EQ(model_->getBone("cheek")->getDisplayCount(), 1u);
}

TEST_F(PaintingLogicsTest, Logic_9FadesTheStrokeToBlackWhenTheFingerLifts) {
    auto* logic = logicFor<Logic_1>("Logic_9", "cheek", "paint/green.png");
    logic->touchDown(Vec2(500, 400));
    logic->touchMove(Vec2(500, 400), Vec2(520, 400));
    ScribbleArmatureNode* canvas = logic->getCanvas();
    ASSERT_NE(canvas, nullptr);
    logic->touchEnd(Vec2(520, 400));
    // The results are dropped at the lift, while the fade on screen still has 0.3 s to run.
    EXPECT_TRUE(logic->getResults().empty());
    engine::Sprite* picture = canvas->getCanvas()->getSprite();
    step(9); // 0.15 s: half way
    // Half of 255 is about 128. One frame changes the value by 255 / 18, about 14, so the
    // tolerance of 8 is roughly half a frame.
    EXPECT_NEAR(picture->getOpacity(), 128, 8);
    EXPECT_NEAR(picture->getColor().g, 128, 8);
    step(10); // past 0.3 s
    // The fade works on the canvas sprite's opacity and colour, so both must go back to full once
    // the pixels are cleared, or the next stroke would be drawn invisible or black.
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_EQ(picture->getColor(), engine::Color3B::WHITE);
    auto pixels = canvasPixels(canvas);
    for (int y = 0; y < 40; y += 3) {
        for (int x = 0; x < 40; x += 3) ASSERT_EQ(canvasPixel(pixels.get(), x, y).a, 0) << x << ", " << y;
    }
}

TEST_F(PaintingLogicsTest, ABoneGivenAnotherPictureGetsAFreshCanvasAtTheNextTouch) {
    auto* logic = logicFor<Logic_1>("Logic_9", "cheek", "paint/green.png");
    logic->touchDown(Vec2(500, 400));
    logic->touchEnd(Vec2(500, 400));
    // Twenty frames outlast the 0.3 s fade, so it can't mix with the change of picture.
    step(20);
    engine::Bone* cheek = model_->getBone("cheek");
    engine::Skin* picture = engine::Skin::createWithSpriteFrameName("square10");
    // Takes over the old picture's placement, 10 points right of the bone. The fresh canvas then
    // lies where the first did, and cheekAt stays correct.
    picture->setSkinData(cheek->getBoneData()->displays[0].skin);
    cheek->addDisplay(picture, 0); // the canvas goes from the bone
    step(1);
    logic->touchMove(Vec2(500, 400), Vec2(520, 400)); // still safe: the logic holds what it paints on
    logic->touchDown(Vec2(500, 400));
    ScribbleArmatureNode* fresh = shownCanvas("cheek");
    ASSERT_NE(fresh, nullptr);
    // The logic must notice that its canvas is no longer the one shown; painting on the old one
    // would change nothing on the bone.
    EXPECT_EQ(logic->getCanvas(), fresh);
    logic->touchMove(Vec2(500, 400), Vec2(520, 400));
    EXPECT_COLOR_NEAR(cheekAt(canvasPixels(fresh).get(), Vec2(505, 400)), gltest::kGreen);
}

TEST_F(PaintingLogicsTest, Logic_2StartsFromItsStampedTargetAndWearsItEveryTwentiethOfASecondWhileHeld) {
    auto* logic = logicFor<Logic_2>("Logic_2", "cheek", "paint/quarters.png");
    ASSERT_NE(logic, nullptr);
    // No touch has happened yet: unlike Logic_1, this logic makes its canvas as soon as it gets
    // its data.
    ScribbleArmatureNode* canvas = shownCanvas("cheek");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(logic->getCanvas(), canvas);
    auto pixels = canvasPixels(canvas);
    // The whole target picture is stamped in, upright.
    EXPECT_COLOR_NEAR(canvasPixel(pixels.get(), 5, 35), gltest::kRed);
    EXPECT_COLOR_NEAR(canvasPixel(pixels.get(), 35, 35), gltest::kGreen);
    EXPECT_COLOR_NEAR(canvasPixel(pixels.get(), 5, 5), gltest::kBlue);
    EXPECT_COLOR_NEAR(canvasPixel(pixels.get(), 35, 5), gltest::kWhite);

    const Vec2 held(500, 410); // canvas (10, 30)
    logic->touchDown(held);
    EXPECT_EQ(journal(), Lines{"begin cheek"});
    logic->touchMove(held, held + Vec2(2, 0)); // a stroke of one stamp, at `held`
    // The paint is left to the timed entry that touch down started, so a finger held still goes on
    // wearing the picture away.
    EXPECT_EQ(cheekAt(canvasPixels(canvas).get(), held).a, 255) << "a move only stores the stroke";
    step(31); // 0.52 s: ten paints of the same short stroke, each keeping nine tenths of the canvas
    const int alpha = cheekAt(canvasPixels(canvas).get(), held).a;
    // 0.9 to the tenth power is about 0.35, which leaves an alpha near 89. The tolerance covers
    // rounding to whole values at each paint.
    EXPECT_NEAR(alpha, 255 * std::pow(0.9, 10), 4);
    EXPECT_EQ(cheekAt(canvasPixels(canvas).get(), Vec2(520, 390)).a, 255) << "away from the finger";
    logic->touchEnd(held);
    EXPECT_EQ(journal(), (Lines{"begin cheek", "done cheek"}));
    step(30);
    // An exact match after another half second, in which a surviving entry would have painted
    // about ten more times.
    EXPECT_EQ(cheekAt(canvasPixels(canvas).get(), held).a, alpha) << "lifting stops the paints";
}

TEST_F(PaintingLogicsTest, Logic_2UsesTheCanvasTheBoneHasAndMakesOneOnlyFromItsPicture) {
    // The picture can't be loaded and the bone has no canvas yet, so there is nothing to paint on.
    auto* logic = logicFor<Logic_2>("Logic_2", "cheek", "paint/none.png");
    EXPECT_EQ(logic->getCanvas(), nullptr) << "none is made";
    logic->touchDown(Vec2(500, 400));
    // Without a canvas, touch down starts no timed entry.
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(Logic_2::kPaintKey, logic));
    EXPECT_EQ(journal(), Lines{"begin cheek"}) << "the begin is sent all the same";
    logic->touchEnd(Vec2(500, 400));

    // Takes the place of the Logic_2 on the fixture's tool, so `logic` must not be used from here
    // on.
    auto* maker = logicFor<Logic_1>("Logic_1", "cheek", "paint/green.png");
    maker->touchDown(Vec2(500, 400));
    Tool* other = makeTool(Vec2(420, 100));
    auto* wearer = logicFor<Logic_2>("Logic_2", "cheek", "paint/none.png", other);
    EXPECT_EQ(wearer->getCanvas(), maker->getCanvas());

    // With its picture it stamps the picture into the canvas the bone has, whole, and makes none.
    auto* stamper = logicFor<Logic_2>("Logic_2", "cheek", "paint/quarters.png", other);
    EXPECT_EQ(stamper->getCanvas(), maker->getCanvas());
    // The canvas was empty here before the stamp: the other logic had a touch down but no drag.
    EXPECT_COLOR_NEAR(canvasPixel(canvasPixels(stamper->getCanvas()).get(), 35, 5), gltest::kWhite);
    // The stamp must not leave its own brush behind, since the timed strokes rely on the fading
    // one.
    EXPECT_EQ(stamper->getCanvas()->getScribble()->getBrushType(), Scribble::kBrushTypeFade);
}

TEST_F(PaintingLogicsTest, ALogicReleasedWhilePaintingOnAScheduleStopsPainting) {
    auto* logic = logicFor<Logic_2>("Logic_2", "cheek", "paint/green.png");
    ScribbleArmatureNode* canvas = logic->getCanvas();
    ASSERT_NE(canvas, nullptr);
    logic->touchDown(Vec2(500, 400));
    // Four frames are about 0.067 s, enough for the first paint at 0.05 s, so the entry is in use
    // when the logic goes.
    step(4);
    // Kept as a bare address to ask the scheduler about; it is not dereferenced after the release.
    const void* released = logic;
    tool()->refreshLogic(manager()->addLogic("OperateLogic"));
    step(1); // the old logic goes with the frame's autorelease pool
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(Logic_2::kPaintKey, released));
    const int alpha = cheekAt(canvasPixels(canvas).get(), Vec2(500, 400)).a;
    // Twelve frames are 0.2 s, time for about four paints by an entry left behind. The canvas can
    // still be read because the bone holds it.
    step(12);
    EXPECT_EQ(cheekAt(canvasPixels(canvas).get(), Vec2(500, 400)).a, alpha);
}

TEST_F(PaintingLogicsTest, MakeUpLogicsPaintTheItemThatTheGridChose) {
    struct Case {
        const char* logic;
        long picked; // 0: the grid chose nothing
        Color4B painted;
        bool stamped; // the canvas started with its first picture in it
    };
    const Case cases[] = {
        {"Logic_10", 0, gltest::kGreen, false},
        {"Logic_10", 3, gltest::kBlue, false},
        {"Logic_12", 0, gltest::kGreen, true},
        {"MyLogic_4_ext", 0, gltest::kYellow, true},
        {"MyLogic_4_ext", 3, gltest::kBlue, true},
    };
    // The cases share one model, so the bone first gets its red picture back. Otherwise the second
    // case would find the first one's canvas, and whether a new canvas is stamped could not be
    // seen.
    for (const Case& c : cases) {
        engine::Bone* cheek = model_->getBone("cheek");
        engine::Skin* picture = engine::Skin::createWithSpriteFrameName("square20");
        picture->setSkinData(cheek->getBoneData()->displays[0].skin);
        cheek->addDisplay(picture, 0);
        auto* logic = logicFor<Logic_10>(c.logic, "cheek", "rouge");
        ASSERT_NE(logic, nullptr) << c.logic;
        ScribbleArmatureNode* canvas = shownCanvas("cheek");
        ASSERT_NE(canvas, nullptr) << c.logic << ": the refresh makes the canvas";
        // Canvas point (2, 2), well away from the stroke, so its alpha tells stamped from empty.
        const Vec2 corner(492, 382);
        EXPECT_EQ(cheekAt(canvasPixels(canvas).get(), corner).a, c.stamped ? 255 : 0) << c.logic;
        // The choice comes before touch down, so the stroke already uses the chosen picture.
        // Unpicked, MyLogic_4_ext starts from another picture than Logic_10, hence yellow and not
        // green.
        if (c.picked) logic->updateIndex(c.picked);
        logic->touchDown(Vec2(505, 400));
        logic->touchMove(Vec2(505, 400), Vec2(525, 400));
        EXPECT_COLOR_NEAR(cheekAt(canvasPixels(canvas).get(), Vec2(510, 400)), c.painted)
            << c.logic << " item " << c.picked;
        EXPECT_TRUE(logic->getResults().contains(canvas));
    }
}

TEST_F(PaintingLogicsTest, EachMakeUpVariantSetsItsOwnBrushTypeOnTouchDown) {
    struct Case {
        const char* logic;
        Scribble::BrushType type;
    };
    const Case cases[] = {
        {"Logic_10", Scribble::kBrushTypeNormal},       {"MyLogic_4", Scribble::kBrushTypeNormal},
        {"MyLogic_4_ex", Scribble::kBrushTypeNormal},   {"MyLogic_4_s", Scribble::kBrushTypeBlend},
        {"MyLogic_4_s_alpha", Scribble::kBrushTypeAlpha}, {"Mylogic_10_1_eff", Scribble::kBrushTypeAlpha},
    };
    for (const Case& c : cases) {
        auto* logic = logicFor<Logic_10>(c.logic, "cheek", "rouge");
        ASSERT_NE(logic, nullptr) << c.logic;
        // The cases share the cheek's canvas, and several expect the same type. Setting a type
        // that none of them expects proves that the touch down itself makes the change.
        logic->getCanvas()->useBrush(Scribble::kBrushTypeClear);
        logic->touchDown(Vec2(505, 400));
        EXPECT_EQ(logic->getCanvas()->getScribble()->getBrushType(), c.type) << c.logic;
    }
}

TEST_F(PaintingLogicsTest, TheIntFormOfTheItemChoiceChangesThePictureAtOnce) {
    // The cast reaches the overload taking an int, which the literal 3 below selects; the grid
    // test above passes a long.
    auto* logic = dynamic_cast<MyLogic_4*>(logicFor<Logic_10>("MyLogic_4", "cheek", "rouge"));
    ASSERT_NE(logic, nullptr);
    logic->touchDown(Vec2(505, 400));
    engine::Sprite* before = logic->getCanvas()->getScribble()->getTarget();
    logic->updateIndex(3);
    EXPECT_EQ(logic->getItemIndex(), 3);
    EXPECT_EQ(logic->getTargetPicture(), "makeup/rouge/3.png");
    EXPECT_NE(logic->getCanvas()->getScribble()->getTarget(), before) << "no touch down needed";

    auto* grouped = dynamic_cast<MyLogic_4_ex*>(logicFor<Logic_10>("MyLogic_4_ex", "cheek", "rouge"));
    ASSERT_NE(grouped, nullptr);
    // The first number picks the folder and the second the picture in it; the item index is the
    // second one.
    grouped->updateIndex(2, 5);
    EXPECT_EQ(grouped->getTargetPicture(), "makeup/rouge/2/5.png");
    EXPECT_EQ(grouped->getItemIndex(), 5);
}

TEST_F(PaintingLogicsTest, PaintingLogicsSayWhatTheyLack) {
    // Must exist before the logic is made, because the line is logged while it takes its data.
    engine::LogCapture log;
    auto* missing = logicFor<Logic_10>("Logic_12", "nose", "rouge");
    // The text says that the bone the logic should work on does not exist, followed by its name;
    // this model has no "nose".
    EXPECT_TRUE(log.contains("逻辑要操作的骨骼不存在：nose"));
    EXPECT_EQ(missing->getCanvas(), nullptr);
    missing->touchDown(Vec2(505, 400));
    EXPECT_TRUE(missing->getResults().empty());

    ToolBean bean;
    bean.boneName = "cheek";
    bean.targetPath = "paint/green.png";
    for (const char* name : {"Logic_1", "Logic_2", "Logic_10", "Logic_11"}) {
        // A new capture for each name, so a line logged by one logic can't pass for the next
        // one's.
        engine::LogCapture lines;
        OperateLogic* logic = paintingLogic(name, layer(), bean);
        // The text says that the data passed in does not match what the logic class needs: the
        // layer given as the model is no armature. The touches that follow must do nothing.
        EXPECT_TRUE(lines.contains("传入数据与逻辑处理类所需数据不符...")) << name;
        logic->touchDown(Vec2(505, 400));
        logic->touchMove(Vec2(505, 400), Vec2(525, 400));
        EXPECT_TRUE(logic->getResults().empty()) << name;
    }
    EXPECT_EQ(shownCanvas("cheek"), nullptr) << "nothing was made";
}

TEST_F(PaintingLogicsTest, ACanvasIsStampedOnlyWhenItIsMade) {
    Tool* painter = makeTool(Vec2(420, 100));
    logicFor<Logic_10>("Logic_12", "chin", "rouge", painter);
    ScribbleArmatureNode* chin = shownCanvas("chin");
    ASSERT_NE(chin, nullptr);
    // The wiper takes its bones as a list in braces and needs no target picture. It sits on the
    // fixture's tool, leaving the painter's logic in place.
    auto* wiper = logicFor<Logic_11>("Logic_11", "{chin}", "");
    wiper->touchDown(Vec2(500, 300));
    wiper->touchMove(Vec2(490, 300), Vec2(510, 300));
    wiper->touchEnd(Vec2(510, 300));
    // Another stamping logic on the same bone finds the canvas and leaves the wiped stroke as it is.
    logicFor<Logic_10>("Logic_12", "chin", "rouge", painter);
    EXPECT_EQ(shownCanvas("chin"), chin);
    auto pixels = canvasPixels(chin);
    // The chin canvas starts at (480, 280), so this is world (495, 300), in the middle of the
    // wipe. A second stamp would have filled it again.
    EXPECT_EQ(canvasPixel(pixels.get(), 15, 20).a, 0);
    // World (500, 315), 15 points above the wipe, still carries the first stamp.
    EXPECT_COLOR_NEAR(canvasPixel(pixels.get(), 20, 35), gltest::kGreen);
}

TEST_F(PaintingLogicsTest, Logic_11WipesTheListedBonesThatCarryACanvasAndTakesTheRestLater) {
    Tool* painter = makeTool(Vec2(420, 100));
    logicFor<Logic_10>("Logic_12", "chin", "rouge", painter); // a stamped canvas on the chin
    auto* wiper = logicFor<Logic_11>("Logic_11", "{cheek,chin}", "");
    ASSERT_NE(wiper, nullptr);
    ASSERT_EQ(wiper->getCanvases().size(), 1u);
    ScribbleArmatureNode* chin = shownCanvas("chin");
    EXPECT_EQ(wiper->getCanvases().at(0), chin);
    // The cheek still shows its plain picture, so its name is put aside and not treated as an
    // error.
    EXPECT_EQ(wiper->getPendingNames(), Lines{"cheek"});

    wiper->touchDown(Vec2(500, 300));
    // One event carries the whole list as it was given, not one event per bone.
    EXPECT_EQ(journal(), Lines{"begin {cheek,chin}"});
    wiper->touchMove(Vec2(490, 300), Vec2(510, 300));
    // The chin canvas covers (480..520, 280..320).
    auto pixels = canvasPixels(chin);
    EXPECT_EQ(canvasPixel(pixels.get(), 15, 20).a, 0) << "wiped where the tool passed";
    EXPECT_EQ(canvasPixel(pixels.get(), 20, 35).a, 255);
    wiper->touchEnd(Vec2(510, 300));
    EXPECT_EQ(journal(), (Lines{"begin {cheek,chin}", "done {cheek,chin}"}));

    // The touch down makes the cheek's canvas. The chin keeps its own, although the logic that
    // stamped it is replaced here.
    logicFor<Logic_1>("Logic_1", "cheek", "paint/green.png", painter)->touchDown(Vec2(500, 400));
    // Touch down looks up the pending names again, so a canvas made after the wiper is picked up
    // without new data.
    wiper->touchDown(Vec2(500, 400));
    EXPECT_EQ(wiper->getCanvases().size(), 2u) << "the cheek's new canvas joins at the next touch down";
    EXPECT_TRUE(wiper->getPendingNames().empty());
}

} // namespace
