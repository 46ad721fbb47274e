/*
 * Carries eye masks from a tray tool to the eyes of a small face and back, using touches alone.
 * SetUp builds the face and a tool with the eye mask effects and logic, and carry() plays one
 * whole drag. Opacity tells the state: a tray mask at 0 has been taken, an eye skin at 255 wears a
 * mask. The bone names and the tool for each eye are read through static functions of the logic
 * class, so the last test checks that they are reset when the logic goes.
 */
#include "tool/logic/EyeMaskTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Layer.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"

using engine::Vec2;
using tooltest::journal;

namespace {

using Lines = std::vector<std::string>;

// With the model at (200, 300): the left eye's 20x20 skin is centred at (300, 400), the right eye's at
// (400, 400); "close_eye" shows a 10x10 picture.
const char* const kFace = R"({
  "format": "armature",
  "frameRate": 10,
  "bones": [
    {"name": "eye_l", "x": 100, "y": 100, "displays": [{"name": "square20"}]},
    {"name": "eye_r", "x": 200, "y": 100, "displays": [{"name": "square20"}]},
    {"name": "close_eye", "x": 150, "y": 150, "displays": [{"name": "square10"}]}
  ],
  "movements": []
})";

const Vec2 kLeftEye(300, 400);
const Vec2 kRightEye(400, 400);
// The tool stands at (320, 200): its 40x40 normal picture covers (300..340, 180..220).
const Vec2 kToolLeftHalf(310, 200);
// The tool's middle is at x = 320, so grips at 310 and 330 lie 10 points to either side of it and
// pick different masks.
const Vec2 kToolRightHalf(330, 200);

// Sets up one tool over one face for each test. Checks made straight after carry() see only what
// the touch handlers did at once; fades and slides need step().
class EyeMaskToolTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        if (IsSkipped()) return;
        face_ = makeModel("face", kFace);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use face_
        // without checking it.
        ASSERT_NE(face_, nullptr);
        // Both eyes start bare. A skin left visible would look like an eye that already wears a
        // mask.
        skin("eye_l")->setOpacity(0);
        skin("eye_r")->setOpacity(0);
        tool_ = makeTool(Vec2(320, 200), false);
        ToolManager* m = manager();
        tool_->setDefaultState(m->addDefaultEffect("DefaultEyeMask_1"));
        tool_->setBeforeState(m->addBeforeEffect("BeforeEffect_None"));
        tool_->setUsingState(m->addUsingEffect("UsingEyeMask_1"));
        tool_->setAfterState(m->addAfterEffect("AfterEyeMask_1"));
        tool_->setClickState(m->addClickEffect("Click_3"));
        tool_->setLogicCode(m->addLogic("LogicEyeMask_1"));
        tool_->setResponsePoint(Vec2::ZERO); // the tool acts right under the finger
        ToolBean bean;
        bean.modelNode = face_;
        // One string names both eyes. The tray test expects eye_l to become the left bone and
        // eye_r the right one.
        bean.boneName = "{eye_l,eye_r}";
        tool_->setLogicData(bean);
        m->registerTool(tool_);
        recordLogicEvents();
    }
    // Looks the node up anew on each call and checks nothing on the way, so the bone must exist in
    // kFace and be showing a picture.
    engine::Node* skin(const std::string& bone) const { return face_->getBone(bone)->getDisplayRenderNode(); }
    engine::Node* trayMask(const char* name) const { return tool_->getChildByName(name); }
    /// Picks the tool by `grip`, starts using it, passes over `eye` and lets go there.
    void carry(const Vec2& grip, const Vec2& eye) {
        began(1, grip);
        // The first move is short: from y = 200 to 215, still inside the tool's 180..220. The next
        // ones go to the eye's centre and 2 points past it, well within the 10 points from centre
        // to edge of the skin.
        moved(1, grip + Vec2(0, 15));
        moved(1, eye);
        moved(1, eye + Vec2(2, 2));
        ended(1, eye + Vec2(2, 2));
    }

    engine::Armature* face_ = nullptr;
    Tool* tool_ = nullptr;
};

TEST_F(EyeMaskToolTest, TheTrayShowsBothMasksAndEachEyeGetsATouchArea) {
    ASSERT_NE(trayMask("LeftEyeMask"), nullptr);
    ASSERT_NE(trayMask("RightEyeMask"), nullptr);
    EXPECT_TRUE(static_cast<engine::Sprite*>(trayMask("RightEyeMask"))->isFlippedX());
    EXPECT_FALSE(static_cast<engine::Sprite*>(trayMask("LeftEyeMask"))->isFlippedX());
    EXPECT_EQ(tool_->getUseSprite()->getOpacity(), 0);
    EXPECT_EQ(LogicEyeMask_1::leftBoneName(), "eye_l");
    EXPECT_EQ(LogicEyeMask_1::rightBoneName(), "eye_r");
    // The right eye's centre (400, 400) less half of its 20x20 skin gives the corner (390, 390).
    EXPECT_VEC_NEAR(LogicEyeMask_1::rightBoundingBox().origin, Vec2(390, 390));
    int areas = 0;
    // The comparison adds 1 for a child with the touch area tag and 0 for any other.
    for (engine::Node* child : manager()->getChildren()) areas += child->getTag() == LogicEyeMask_1::kTouchAreaTag;
    EXPECT_EQ(areas, 2);
}

TEST_F(EyeMaskToolTest, TheHalfGrabbedDecidesTheMaskAndAnyBareEyeTakesIt) {
    carry(kToolRightHalf, kRightEye);
    EXPECT_EQ(trayMask("RightEyeMask")->getOpacity(), 0) << "the right mask left the tray";
    EXPECT_EQ(trayMask("LeftEyeMask")->getOpacity(), 255);
    EXPECT_EQ(skin("eye_r")->getOpacity(), 255);
    EXPECT_EQ(skin("eye_r")->getName(), "RightEyeMask");
    EXPECT_EQ(tool_->getUseSprite()->getOpacity(), 0);
    EXPECT_EQ(LogicEyeMask_1::rightTool(), tool_);
    EXPECT_EQ(journal(), Lines{"done eye_r"});

    // Grabbing the right half again while its mask lies on the eye changes nothing.
    journal().clear();
    carry(kToolRightHalf, kLeftEye);
    EXPECT_EQ(skin("eye_l")->getOpacity(), 0);
    EXPECT_TRUE(journal().empty());

    // The left mask on the left eye.
    carry(kToolLeftHalf, kLeftEye);
    EXPECT_EQ(skin("eye_l")->getOpacity(), 255);
    // The first mask is still on the right eye here, so one tool serves both eyes at the same
    // time.
    EXPECT_EQ(LogicEyeMask_1::leftTool(), tool_);
}

TEST_F(EyeMaskToolTest, AMaskGoesOnTheWrongEyeTooButNeverOnAMask) {
    carry(kToolLeftHalf, kRightEye);
    EXPECT_EQ(skin("eye_r")->getOpacity(), 255) << "the side marker does not choose the eye";
    EXPECT_EQ(skin("eye_r")->getName(), "LeftEyeMask");
    // rightTool() goes by the eye and not by the mask: the left mask lies on eye_r, and it is the
    // right entry that names the tool.
    EXPECT_EQ(LogicEyeMask_1::rightTool(), tool_);

    journal().clear();
    carry(kToolRightHalf, kRightEye);
    EXPECT_TRUE(journal().empty()) << "that eye wears a mask already";
    // The refused mask is still visible right after the finger lifts, because its way home takes
    // frames. Half a second later it has given its place to the tray picture.
    EXPECT_EQ(tool_->getUseSprite()->getOpacity(), 255);
    step(30);
    EXPECT_EQ(trayMask("RightEyeMask")->getOpacity(), 255) << "the mask in hand slid back into the tray";
    EXPECT_EQ(tool_->getUseSprite()->getOpacity(), 0);
    EXPECT_EQ(tool_->getUseSprite()->getPosition(), tool_->getOriginUse());
}

TEST_F(EyeMaskToolTest, ATapOnAMaskedEyeTakesTheMaskOffAndBackToTheTray) {
    carry(kToolRightHalf, kRightEye);
    // Set by hand, so that the tap below has something to hide.
    skin("close_eye")->setOpacity(255);
    tap(kRightEye);
    EXPECT_EQ(skin("eye_r")->getOpacity(), 0);
    // The tool takes the name of the mask that was lifted off the eye.
    EXPECT_EQ(tool_->getName(), "RightEyeMask");
    EXPECT_EQ(skin("close_eye")->getOpacity(), 0) << "neither eye wears a mask now";
    step(30);
    EXPECT_EQ(trayMask("RightEyeMask")->getOpacity(), 255);
    EXPECT_EQ(tool_->getUseSprite()->getPosition(), tool_->getOriginUse());

    // With the other eye masked, "close_eye" stays.
    carry(kToolLeftHalf, kLeftEye);
    // This works only because the 30 frames above brought the right mask back to the tray. A half
    // whose mask is out gives nothing to carry.
    carry(kToolRightHalf, kRightEye);
    skin("close_eye")->setOpacity(255);
    tap(kRightEye);
    EXPECT_EQ(skin("close_eye")->getOpacity(), 255);
    tap(Vec2(200, 700)); // no eye: nothing
    EXPECT_EQ(skin("eye_l")->getOpacity(), 255);
}

TEST_F(EyeMaskToolTest, ClearingFadesTheLaidMasksAndRefillsTheTray) {
    carry(kToolRightHalf, kRightEye);
    carry(kToolLeftHalf, kLeftEye);
    tool_->getLogic()->clearResults();
    // No frame has passed since clearResults(), so the tray is refilled at once, while the masks
    // on the eyes need the following frames to fade.
    EXPECT_EQ(trayMask("LeftEyeMask")->getOpacity(), 255);
    EXPECT_EQ(trayMask("RightEyeMask")->getOpacity(), 255);
    step(32);
    EXPECT_EQ(skin("eye_l")->getOpacity(), 0);
    EXPECT_EQ(skin("eye_r")->getOpacity(), 0);
    carry(kToolRightHalf, kRightEye);
    EXPECT_EQ(skin("eye_r")->getOpacity(), 255) << "the eye takes a mask again";
}

TEST_F(EyeMaskToolTest, ALogicThatGoesTakesTheSharedEyesAndTheirTouchAreasAlong) {
    carry(kToolRightHalf, kRightEye);
    tool_->refreshLogic(manager()->addLogic("OperateLogic"));
    // One frame passes before the checks, so they do not demand that the old logic is gone within
    // refreshLogic() itself.
    step(1);
    EXPECT_EQ(LogicEyeMask_1::leftBoneName(), "");
    EXPECT_EQ(LogicEyeMask_1::rightTool(), nullptr);
    EXPECT_EQ(manager()->getChildByTag(LogicEyeMask_1::kTouchAreaTag), nullptr);
    tap(kRightEye); // no area, no listener: nothing happens
    // The laid mask stays on the face; what went with the logic is the means to take it off by a
    // tap.
    EXPECT_EQ(skin("eye_r")->getOpacity(), 255);
}

} // namespace
