/*
 * Checks two groups of tool logics: those that blow bubbles where the tool passes over opaque
 * pixels of a bone's picture, and those that pop bubbles lying on a line through the touch point.
 * A blower reads the picture's rectangle and pixels when it is attached, so the model and its
 * frame have to be ready by then. A popper is given its bubbles first and then works from a timed
 * check that starts with the touch and ends with it. The tests call the logics directly and step
 * frames to let the throttles, checks and bubble animations run.
 */
#include "tool/logic/BubbleLogics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"

using engine::Vec2;
using tooltest::journal;

namespace {

using Lines = std::vector<std::string>;

// "belly" shows a 20x20 picture whose left half is transparent, centred at world (500, 400): its opaque
// half covers (500..510, 390..410).
const char* const kModel = R"({
  "format": "armature",
  "frameRate": 10,
  "bones": [{"name": "belly", "x": 300, "y": 100, "displays": [{"name": "halfclear"}]}],
  "movements": []
})";

// The picture's left edge is at 490, so this is column 15, in the red half; `kClear` is column 5,
// in the transparent one.
const Vec2 kOpaque(505, 400);
const Vec2 kClear(495, 400);

class BubbleLogicsTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        if (IsSkipped()) return;
        // The frame is put in the cache under the name that the model's display uses, and this
        // happens before the model is built.
        engine::Texture2D* half = gltest::makeTexture(20, 20, [](int x, int) {
            return x < 10 ? gltest::kClear : gltest::kRed;
        });
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::createWithTexture(half),
                                                                "halfclear");
        model_ = makeModel("belly", kModel);
        ASSERT_NE(model_, nullptr);
        tool_ = makeTool(Vec2(320, 200));
        recordLogicEvents();
    }
    // The cast gives null when the manager made a logic of another type, so a test for a certain
    // type can assert on the result.
    template <typename T>
    T* logicFor(const std::string& name, const std::string& boneName = "belly") {
        ToolBean bean;
        bean.modelNode = model_;
        bean.boneName = boneName;
        bean.targetPath = "tools/sponge_normal.png"; // the bubble picture
        tool_->setLogicData(bean);
        tool_->refreshLogic(manager()->addLogic(name));
        journal().clear();
        return dynamic_cast<T*>(tool_->getLogic());
    }
    /// `count` 10x10 nodes on the layer whose boxes hold the point (50, 50) of the path to (100, 100).
    engine::Vector<engine::Node*> crossedBubbles(int count) {
        engine::Vector<engine::Node*> nodes;
        for (int i = 0; i < count; ++i) {
            engine::Node* node = engine::Node::create();
            node->setContentSize(engine::Size(10, 10));
            // The box spans 45 to 55 both ways, around the sample (50, 50).
            node->setPosition(45, 45);
            layer()->addChild(node);
            nodes.pushBack(node);
        }
        return nodes;
    }

    engine::Armature* model_ = nullptr;
    Tool* tool_ = nullptr;
};

TEST_F(BubbleLogicsTest, BubblesComeOnlyOverOpaquePixelsAtMostOneIn20Milliseconds) {
    auto* logic = logicFor<Logic_3>("Logic_3");
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->getPixelWidth(), 20);
    logic->touchMove(kClear, kClear);
    EXPECT_TRUE(logic->getResults().empty()) << "a transparent pixel makes no bubble";
    logic->touchMove(kOpaque, kOpaque);
    // No frame runs between these two moves, so no time passes and the throttle drops the second.
    logic->touchMove(kOpaque, kOpaque);
    ASSERT_EQ(logic->getResults().size(), 1u) << "the second comes too soon";
    engine::Node* bubble = logic->getResults().at(0);
    EXPECT_EQ(bubble->getParent(), layer());
    EXPECT_EQ(bubble->getPosition(), kOpaque);
    EXPECT_EQ(bubble->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(bubble->getScale(), 0.1f);
    // Two frames are about 33 ms, past the limit of 20 ms; a single one, about 17 ms, would not be
    // enough.
    step(2);
    logic->touchMove(kOpaque, kOpaque);
    EXPECT_EQ(logic->getResults().size(), 2u);
    // A bubble starts at a tenth of its size and has grown to full size by now.
    step(20);
    EXPECT_FLOAT_EQ(bubble->getScale(), 1.0f);
    logic->touchEnd(kOpaque);
    EXPECT_EQ(journal(), Lines{"done belly"});
    // Points on the lower and right edges are read from the last row and column, never past them.
    EXPECT_TRUE(logic->isInRect(Vec2(510, 390)));
    // The lower left corner belongs to the rectangle but reads column 0, which is transparent.
    EXPECT_FALSE(logic->isInRect(Vec2(490, 390)));
}

TEST_F(BubbleLogicsTest, APointOfTheRectangleBeyondThePixelCopyIsTransparent) {
    // The picture shown at 40x40 over its 20x20 texture: the rectangle covers (480..520, 380..420), the copy
    // of the whole texture only its first 20 columns and its lowest 20 rows.
    model_->getBone("belly")->getDisplayRenderNode()->setContentSize(engine::Size(40, 40));
    // Attached only after the picture was resized, because the rectangle is taken at that moment:
    // centre (500, 400) less half of 40 gives the corner (480, 380).
    auto* logic = logicFor<Logic_3>("Logic_3");
    ASSERT_EQ(logic->getBoneRect(), engine::Rect(480, 380, 40, 40));
    ASSERT_EQ(logic->getPixelWidth(), 20);
    struct Case {
        Vec2 point;
        bool opaque;
    };
    // The column is x - 480 and the row is counted downwards, 400 - y, so (495, 395) reads column
    // 15, row 5. At y = 380 that gives row 20, which is taken as 19, the last one. Row -0.5 must
    // round down to -1: cut towards zero it would become row 0, which is opaque in this column.
    const Case cases[] = {
        {Vec2(495, 395), true},   // column 15, row 5 of the copy
        {Vec2(485, 395), false},  // column 5: the clear half
        {Vec2(515, 395), false},  // column 35: right of the copy
        {Vec2(495, 410), false},  // row -10: above the copy
        {Vec2(495, 380), true},   // the lower edge reads the last row
        {Vec2(495, 400.5f), false}, // row -0.5 rounds down, out of the copy
    };
    for (const Case& c : cases) EXPECT_EQ(logic->isInRect(c.point), c.opaque) << c.point.x << ", " << c.point.y;
}

TEST_F(BubbleLogicsTest, ALogicReleasedMidTouchLeavesNoEntryBehind) {
    struct Case {
        const char* logic;
        const char* key;
    };
    // Each logic is paired with the key its scheduler entry uses; the entry is found by key and
    // target together.
    const Case cases[] = {{"Logic_3", Logic_3::kBlowKey}, {"Logic_4", BubblePopper::kCheckKey},
                          {"MyLogic_2", BubblePopper::kCheckKey}};
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    for (const Case& c : cases) {
        OperateLogic* logic = logicFor<OperateLogic>(c.logic);
        engine::Vector<engine::Node*> bubbles = crossedBubbles(1);
        if (auto* popper = dynamic_cast<Logic_4*>(logic)) popper->addNode(bubbles);
        // The touch is left open on purpose, so the entry is still running when the logic is
        // replaced.
        logic->touchDown(kOpaque);
        logic->touchMove(kOpaque, kOpaque);
        ASSERT_TRUE(scheduler->isScheduled(c.key, logic)) << c.logic;
        // Kept as a bare address: after the swap the logic may be gone, and the scheduler only
        // compares the pointer.
        const void* released = logic;
        tool_->refreshLogic(manager()->addLogic("OperateLogic"));
        step(1); // the old logic goes with the frame's autorelease pool
        EXPECT_FALSE(scheduler->isScheduled(c.key, released)) << c.logic;
        // Goes on for half a second, so an entry left behind would get its chance to fire on the
        // released logic.
        step(30);
    }
}

TEST_F(BubbleLogicsTest, TheVariantsDifferInThrottleDepthAndCap) {
    auto* everyMove = logicFor<Logic_3>("MyLogic_5");
    // Three moves without a frame between them; the throttle of Logic_3 would let just one
    // through.
    for (int i = 0; i < 3; ++i) everyMove->touchMove(kOpaque, kOpaque);
    EXPECT_EQ(everyMove->getResults().size(), 3u) << "MyLogic_5 blows on every move";
    EXPECT_EQ(everyMove->getResults().at(0)->getLocalZOrder(), 10);

    auto* capped = logicFor<Logic_3>("MyLogic_1");
    // Plain nodes fill the list, since the cap looks at how many are held and not at what they
    // are.
    for (int i = 0; i < 151; ++i) capped->addResult(engine::Node::create());
    capped->touchMove(kOpaque, kOpaque);
    EXPECT_EQ(capped->getResults().size(), 151u) << "151 held: no more";
    // Emptying the list lifts the cap, and the next move blows a bubble again.
    capped->clearResults();
    capped->touchMove(kOpaque, kOpaque);
    ASSERT_EQ(capped->getResults().size(), 1u);
    EXPECT_EQ(capped->getResults().at(0)->getLocalZOrder(), -1);
    step(8);
    // The size is checked against a range here, unlike the fixed 1.0 expected of Logic_3.
    const float scale = capped->getResults().at(0)->getScale();
    EXPECT_GE(scale, 0.5f);
    EXPECT_LE(scale, 1.4f);
}

TEST_F(BubbleLogicsTest, AMissingBoneIsReportedAndBlowsNothing) {
    engine::LogCapture log;
    // The model has no bone of this name. The logic is still attached and reports the wrong name,
    // and later moves must leave it without bubbles.
    auto* logic = logicFor<Logic_3>("Logic_3", "tummy");
    EXPECT_TRUE(log.contains("Assert failed: 操作逻辑的中的骨骼名称有误"));
    logic->touchMove(kOpaque, kOpaque);
    EXPECT_TRUE(logic->getResults().empty());
}

TEST_F(BubbleLogicsTest, APopperPopsAtMostTenCrossedBubblesACheck) {
    auto* logic = logicFor<Logic_4>("Logic_4");
    ASSERT_NE(logic, nullptr);
    engine::Vector<engine::Node*> bubbles = crossedBubbles(25);
    logic->addNode(bubbles);
    // Adding the same list a second time tests that a bubble already held is not taken again.
    logic->addNode(bubbles);
    EXPECT_EQ(logic->getResults().size(), 25u) << "each bubble is held once";
    EXPECT_EQ(bubbles.size(), 25u) << "Logic_4 leaves the list as it was";
    // The line to (100, 100) runs through (50, 50), which lies in all 25 boxes, so the limit per
    // check decides how many go.
    logic->touchDown(Vec2(100, 100));
    std::vector<std::size_t> left;
    for (int check = 0; check < 3; ++check) {
        // The 18 frames hold one check: 25 bubbles become 15, then 5, and the last check takes the
        // remaining 5.
        step(18);
        left.push_back(logic->getResults().size());
    }
    EXPECT_EQ(left, (std::vector<std::size_t>{15, 5, 0}));
    step(20);
    EXPECT_EQ(bubbles.at(0)->getParent(), nullptr) << "a popped bubble shrinks and goes";
    logic->touchEnd(Vec2(100, 100));
    EXPECT_TRUE(journal().empty()) << "popping sends no event";
}

TEST_F(BubbleLogicsTest, LiftingTheFingerStopsTheChecks) {
    auto* logic = logicFor<Logic_4>("MyLogic_e4");
    engine::Vector<engine::Node*> bubbles = crossedBubbles(3);
    logic->addNode(bubbles);
    // At x = 50 this line is at y = -150, far from the boxes around (50, 50), so the checks run
    // without popping.
    logic->touchDown(Vec2(300, 100)); // its samples (t * 300, t * 300 - 200) pass below the bubbles
    step(10);
    EXPECT_EQ(logic->getResults().size(), 3u);
    logic->touchMove(Vec2(300, 100), Vec2(100, 100));
    // The finger leaves at (100, 100), from where the line does cross the bubbles; only the end of
    // the checks keeps them.
    logic->touchEnd(Vec2(100, 100));
    step(30);
    EXPECT_EQ(logic->getResults().size(), 3u);
    logic->touchDown(Vec2(100, 100));
    // Seven frames are about 0.117 s, enough for one check, and three bubbles are below the limit
    // of ten.
    step(7); // MyLogic_e4 checks every 0.1 s
    EXPECT_TRUE(logic->getResults().empty());
}

// The sampled points are (x, x + py - px) for a touch at (px, py), with x going up to px in 20
// equal steps.
TEST_F(BubbleLogicsTest, TheCrossingTestSamplesTheSlopeOneLineThroughThePoint) {
    auto* logic = logicFor<Logic_4>("Logic_4");
    engine::Node* node = engine::Node::create();
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer()->addChild(node);
    // With 20 samples the path to (100, 100) is tried at x = 5, 10, ..., 100.
    struct Case {
        Vec2 position;
        float side;
        Vec2 point;
        bool crossed;
    };
    // For (100, 100) the samples are (50, 50), (55, 55) and so on: a box from 51 to 54 slips
    // between them, and one starting at 101 is past the last. For (100, 200) the sample at x = 50
    // is (50, 150), which hits the box there and misses the one at (50, 50).
    const Case cases[] = {
        {Vec2(50, 50), 10, Vec2(100, 100), true},   // the box starts at the anchor: (50..60, 50..60)
        {Vec2(51, 51), 3, Vec2(100, 100), false},   // (51..54) lies between two samples
        {Vec2(101, 101), 10, Vec2(100, 100), false}, // beyond the point itself
        {Vec2(50, 150), 10, Vec2(100, 200), true},  // the line runs through the point: (t * 100, t * 100 + 100)
        {Vec2(50, 50), 10, Vec2(100, 200), false},
    };
    for (const Case& c : cases) {
        // One node is reshaped for every case, so size and position are both set anew before the
        // test.
        node->setContentSize(engine::Size(c.side, c.side));
        node->setPosition(c.position);
        EXPECT_EQ(logic->isCrossRect(node, c.point), c.crossed) << c.position.x << ", " << c.position.y;
    }
}

TEST_F(BubbleLogicsTest, MyLogic_2TakesTheBubblesItIsHanded) {
    auto* logic = logicFor<MyLogic_2>("MyLogic_2");
    ASSERT_NE(logic, nullptr);
    engine::Vector<engine::Node*> bubbles = crossedBubbles(2);
    logic->addNode(bubbles);
    // The caller's list is emptied as the bubbles are taken over, where Logic_4 leaves it
    // untouched; code that hands bubbles to this logic cannot go on using its list.
    EXPECT_TRUE(bubbles.empty());
    EXPECT_EQ(logic->getResults().size(), 2u);
    logic->clearResults();
    EXPECT_TRUE(logic->getResults().empty());
}

} // namespace
