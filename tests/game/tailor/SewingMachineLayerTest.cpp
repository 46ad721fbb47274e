// The sewing step with the pack's machine and cloth: the tips, a full run to the finish panel, a miss and
// a second touch on the lever, restarts, the report and the machine's looping sound.
#include <gtest/gtest.h>

#include <string>

#include "component/helper/NodeHelper.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/tailor/LoopSounds.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/SewingMachineLayer.h"
#include "tailor/TracesLayer.h"

namespace {

// Drives the sewing layer on a test stage with touches and timed runs, and reads back the cloth's
// start flag, the bar, the panels, the armature movement and the loops recorded in audio_. Each
// test calls open() first, because the helpers dereference layer_. A run ends either in the finish
// panel, whose button calls the delegate that raises reports_, or in the error panel, whose button
// starts the run again. The expected bar levels follow from a full run of 15 seconds.
constexpr const char* kLoop = "sewing_machine";

class SewingMachineLayerTest : public tailortest::TailorTest {
protected:
    void open() {
        layer_ = SewingMachineLayer::create();
        ASSERT_NE(layer_, nullptr);
        layer_->setFinshStepDelegate([this](engine::Ref*, TailBaseLayer::TailStepType step) {
            EXPECT_EQ(step, TailBaseLayer::kStepSewing);
            ++reports_;
        });
        scene()->addChild(layer_);
        frame();
    }

    // Looked up by tag at each call, so it turns null once the layer takes the hand away; a kept
    // pointer would not show that.
    engine::Node* hand() const { return layer_->getControl()->getChildByTag(SewingMachineLayer::kHandTag); }
    void pullLever() { tapNode(layer_->getControl()); }
    void tapWidget(engine::LayerColor* panel, const std::string& name) {
        ASSERT_NE(panel, nullptr);
        tapNode(NodeHelper::getInstance()->findViewByName(panel, name));
    }
    bool running() const { return layer_->getCloth()->getStartStats(); }
    float bar() const { return layer_->getProgress()->getPercentage(); }

    // Borrowed: the scene holds the layer after addChild, so no test may use this pointer once
    // removeFromParent has run.
    SewingMachineLayer* layer_ = nullptr;
    int reports_ = 0;
};

TEST_F(SewingMachineLayerTest, TheFirstTouchOnTheHandOnlyRemovesIt) {
    open();
    EXPECT_TRUE(played("sound/model/tailor/start_to_sew.mp3"));
    ASSERT_NE(hand(), nullptr);
    ASSERT_NE(layer_->getControlTip(), nullptr);
    // The hand's box is in the coordinates of its parent, the control, so its middle must go
    // through the control's conversion to become a touch point.
    const engine::Rect box = hand()->getBoundingBox();
    tapAt(layer_->getControl()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY())));
    EXPECT_EQ(hand(), nullptr);
    EXPECT_FALSE(running()) << "the touch stayed with the hand";
    EXPECT_NE(layer_->getControlTip(), nullptr);
    pullLever();
    EXPECT_TRUE(running());
}

TEST_F(SewingMachineLayerTest, AFullRunFillsTheBarAndItsOkButtonReports) {
    open();
    const engine::Vec2 lever = layer_->getLever()->getPosition();
    pullLever();
    EXPECT_TRUE(running());
    EXPECT_TRUE(played("sound/ui/button_common2.mp3"));
    EXPECT_EQ(tailortest::activeLoops(*audio_, kLoop), 1);
    EXPECT_EQ(hand(), nullptr);
    EXPECT_EQ(layer_->getControlTip(), nullptr);
    EXPECT_EQ(layer_->getMachine()->getAnimation()->getCurrentMovementID(), "2");
    run(1.0f);
    EXPECT_EQ(layer_->getLever()->getPosition(), lever + SewingMachineLayer::kLeverPull);

    // With the 1.0 s above this makes 14.5 s, half a second short of the end, where the bar stands
    // near 96.7. The next 0.6 s reaches 15.1 s and so passes the end.
    run(13.5f);
    EXPECT_EQ(layer_->getFinishPanel(), nullptr);
    EXPECT_NEAR(bar(), 100.0f * 14.5f / 15.0f, 0.5f);
    run(0.6f);
    EXPECT_EQ(layer_->getErrorPanel(), nullptr) << "no stitch left the path";
    ASSERT_NE(layer_->getFinishPanel(), nullptr);
    EXPECT_FALSE(running());
    EXPECT_EQ(tailortest::activeLoops(*audio_, kLoop), 0);
    EXPECT_FLOAT_EQ(bar(), 100.0f);
    EXPECT_FALSE(NodeHelper::getInstance()->findViewByName(layer_->getFinishPanel(), "light")->isVisible());
    run(0.8f);
    EXPECT_EQ(reports_, 0);

    forgetSounds();
    tapWidget(layer_->getFinishPanel(), "btn_ok");
    EXPECT_EQ(reports_, 1);
    EXPECT_TRUE(played("sound/ui/public/button_common.mp3"));
    EXPECT_EQ(layer_->getFinishPanel(), nullptr);
    EXPECT_FALSE(layer_->getFinshStepDelegate());
}

TEST_F(SewingMachineLayerTest, AMissOnTheFirstStitchStopsTheRunAndARestartLeavesTheLever) {
    open();
    const engine::Vec2 lever = layer_->getLever()->getPosition();
    pullLever();
    // Far beside the stitch path.
    layer_->getCloth()->setPinPos(engine::Vec2(600, 400));
    // The first stitch is judged about 0.7 s after the start: 0.6 s is too early for the panel,
    // 0.75 s in all is past it. The bar then stands near 0.7 / 15, or 4.7 percent.
    run(0.6f);
    EXPECT_EQ(layer_->getErrorPanel(), nullptr);
    run(0.15f);
    ASSERT_NE(layer_->getErrorPanel(), nullptr) << "0.7 s after the start";
    EXPECT_FALSE(running());
    EXPECT_EQ(tailortest::activeLoops(*audio_, kLoop), 0);
    EXPECT_EQ(layer_->getMachine()->getAnimation()->getCurrentMovementID(), "1");
    const float kept = bar();
    EXPECT_NEAR(kept, 100.0f * 0.7f / 15.0f, 0.5f);
    run(1.0f);
    EXPECT_FLOAT_EQ(bar(), kept) << "the bar keeps its level";
    EXPECT_EQ(layer_->getLever()->getPosition(), lever + SewingMachineLayer::kLeverPull);

    // The second round starts from a lever and a bar that have already been through a restart.
    // Each round ends in a new miss, which puts up the panel that the next one taps.
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        tapWidget(layer_->getErrorPanel(), "error_btn_restart");
        EXPECT_EQ(layer_->getErrorPanel(), nullptr);
        EXPECT_TRUE(running());
        EXPECT_LT(bar(), 1.0f) << "from an empty bar";
        EXPECT_EQ(tailortest::activeLoops(*audio_, kLoop), 1);
        run(1.0f);
        EXPECT_EQ(layer_->getLever()->getPosition(), lever + SewingMachineLayer::kLeverPull) << "only the lever pulls it";
        layer_->getCloth()->setPinPos(engine::Vec2(600, 400));
        run(0.75f);
        EXPECT_NE(layer_->getErrorPanel(), nullptr);
    }
}

TEST_F(SewingMachineLayerTest, ATouchOnTheLeverWhileRunningStopsTheRunAsAMissDoes) {
    open();
    pullLever();
    run(2.0f);
    // The same tap that started the run now ends it, though no stitch missed. At 2.0 s the bar
    // stands near 13.3 percent; the tolerance of 0.5 allows 0.075 s either way.
    pullLever();
    ASSERT_NE(layer_->getErrorPanel(), nullptr);
    EXPECT_FALSE(running());
    EXPECT_EQ(tailortest::activeLoops(*audio_, kLoop), 0);
    EXPECT_NEAR(bar(), 100.0f * 2.0f / 15.0f, 0.5f);
    EXPECT_EQ(reports_, 0);
}

TEST_F(SewingMachineLayerTest, TheMachinesLoopStopsBeforeAnotherStartsAndWithTheStep) {
    open();
    // Called directly, without the lever, so that two starts follow each other with no stop
    // between. Counting started loops as well as active ones tells a replaced loop from a second
    // start that was ignored.
    layer_->machineStart();
    layer_->machineStart();
    EXPECT_EQ(tailortest::startedLoops(*audio_, kLoop), 2);
    EXPECT_EQ(tailortest::activeLoops(*audio_, kLoop), 1) << "a second start leaves no loop behind";
    run(0.5f);
    layer_->removeFromParent();
    EXPECT_EQ(tailortest::activeLoops(*audio_, kLoop), 0) << "leaving the step while sewing stops the loop";
}

} // namespace
