/*
 * Drives the tool logics that act on the bones of a model and checks what they do to the bones'
 * pictures and which events they send. A test fills a bean with the model and a bone name, gives
 * it to the tool, attaches a fresh logic by name and then mostly calls its touch methods directly,
 * with no finger involved. Results are read from the pictures' opacity, from the particles on the
 * layer and from the journal, which is emptied whenever a logic is attached so that it holds only
 * later events.
 */
#include "tool/logic/BoneLogics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"

using engine::Vec2;
using tooltest::journal;

namespace {

using Lines = std::vector<std::string>;

// With the model at (200, 300), each 20x20 picture covers 20 points around its bone's world position:
// "cheek" (500, 400), "mask_b" (300, 400), "mask_a" (400, 400), "shine_2" (300, 500), "shine_1" (400, 500).
const char* const kModel = R"({
  "format": "armature",
  "frameRate": 10,
  "bones": [
    {"name": "cheek", "x": 300, "y": 100, "displays": [{"name": "square20"}]},
    {"name": "mask_b", "x": 100, "y": 100, "displays": [{"name": "square20"}]},
    {"name": "mask_a", "x": 200, "y": 100, "displays": [{"name": "square20"}]},
    {"name": "shine_2", "x": 100, "y": 200, "displays": [{"name": "square20"}]},
    {"name": "shine_1", "x": 200, "y": 200, "displays": [{"name": "square20"}]}
  ],
  "movements": []
})";

const Vec2 kCheek(500, 400);
const Vec2 kMaskB(300, 400);
// Outside all five pictures, so a move here hits no bone.
const Vec2 kNowhere(50, 50);

// Holds one model and one tool per test; the logic under test is swapped on that tool, so a table
// of cases can run in a single test.
class BoneLogicsTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        if (IsSkipped()) return;
        model_ = makeModel("model", kModel);
        // A fatal failure in set-up keeps the test body from running, so the tests can use the
        // model without checking it.
        ASSERT_NE(model_, nullptr);
        tool_ = makeTool(Vec2(320, 200));
        recordLogicEvents();
    }
    /// A fresh logic of `name` for the tool, working on the model's bones named by `boneName`.
    OperateLogic* logicFor(const std::string& name, const std::string& boneName, const std::string& particle = "") {
        ToolBean bean;
        bean.modelNode = model_;
        bean.boneName = boneName;
        bean.particle = particle;
        // The data must be on the tool before the logic is attached: tests below look for
        // partners, a particle and log lines straight after attaching.
        tool_->setLogicData(bean);
        tool_->refreshLogic(manager()->addLogic(name));
        journal().clear();
        return tool_->getLogic();
    }
    engine::Node* picture(const std::string& bone) const { return model_->getBone(bone)->getDisplayRenderNode(); }
    // Counts the particle systems on the layer apart from the logic's own one, which follows the
    // tool and is no burst.
    int bursts() const {
        int count = 0;
        for (engine::Node* child : layer()->getChildren()) {
            auto* particle = dynamic_cast<engine::ParticleSystem*>(child);
            if (particle && particle != tool_->getLogic()->getParticle()) ++count;
        }
        return count;
    }

    engine::Armature* model_ = nullptr;
    Tool* tool_ = nullptr;
};

TEST_F(BoneLogicsTest, RevealingAndHidingLogicsActOnTheBonePassedOver) {
    struct Case {
        const char* logic;
        const char* boneName;
        uint8_t before, after;
        Lines reports; // for two passes over the cheek and one elsewhere
    };
    // Logic_5 reports only the pass that reveals the picture, while the hiding ones report again
    // over a picture already at 0. The name may be a part, as "che" for "cheek", or a list in
    // braces. MyLogic_3 leaves the opacity at 255 and just reports.
    const Case cases[] = {
        {"Logic_5", "cheek", 0, 255, {"done cheek"}},
        {"Logic_6", "cheek", 255, 0, {"done cheek", "done cheek"}},
        {"MyLogic_e6", "che", 255, 0, {"done cheek", "done cheek"}},
        {"MyLogic_6_ext", "cheek", 255, 0, {"done cheek", "done cheek"}},
        {"MyLogic_3", "{cheek,chin}", 255, 255, {"done cheek", "done cheek"}},
    };
    for (const Case& c : cases) {
        picture("cheek")->setOpacity(c.before);
        OperateLogic* logic = logicFor(c.logic, c.boneName);
        logic->touchMove(kCheek, kCheek + Vec2(1, 1));
        logic->touchMove(kCheek, kCheek + Vec2(1, 1));
        // The first point decides about a hit; the second is on the cheek here and still adds no
        // report.
        logic->touchMove(kNowhere, kCheek);
        EXPECT_EQ(picture("cheek")->getOpacity(), c.after) << c.logic;
        EXPECT_EQ(journal(), c.reports) << c.logic;
    }
}

TEST_F(BoneLogicsTest, Logic_6_visiableWorksOnlyWhileTheUsePictureShows) {
    OperateLogic* logic = logicFor("Logic_6_visiable", "cheek");
    // The same move is made twice, and only the state of the use picture differs between them.
    tool_->getUseSprite()->setVisible(false);
    logic->touchMove(kCheek, kCheek);
    EXPECT_EQ(picture("cheek")->getOpacity(), 255);
    EXPECT_TRUE(journal().empty());
    tool_->getUseSprite()->setVisible(true);
    logic->touchMove(kCheek, kCheek);
    EXPECT_EQ(picture("cheek")->getOpacity(), 0);
    EXPECT_EQ(journal(), Lines{"done cheek"});
}

TEST_F(BoneLogicsTest, TheParticleIsLiftedForTheLogicsThatAskForIt) {
    OperateLogic* logic = logicFor("MyLogic_6_ext", "cheek", "particle/sparkle.plist");
    ASSERT_NE(logic->getParticle(), nullptr);
    logic->touchMove(kCheek, kCheek);
    EXPECT_EQ(logic->getParticle()->getGlobalZOrder(), 10.0f);
}

TEST_F(BoneLogicsTest, FadingLogicsTakeAStepOnEveryNthHit) {
    struct Case {
        const char* logic;
        int firstStepAt; // the hit that first changes the picture
        std::vector<int> steps;
        int burstZ; // -1: no burst
    };
    // The opacity falls from 255 by a fixed amount per step: 51 for the first two, 15 for
    // MyLogic_8 and 80 for MyLogic_8_ext. The last goes 175, 95, 15 and then stays at 15, as
    // another 80 would pass below 0.
    const Case cases[] = {
        {"Logic_8", 42, {204, 153, 102, 51, 0}, 0},
        {"Logic_8_s", 22, {204, 153, 102, 51, 0}, 0},
        {"MyLogic_8", 7, {240, 225, 210}, 1000},
        {"MyLogic_8_ext", 7, {175, 95, 15, 15}, -1},
    };
    for (const Case& c : cases) {
        picture("cheek")->setOpacity(255);
        OperateLogic* logic = logicFor(c.logic, "cheek", "particle/sparkle.plist");
        const int burstsBefore = bursts();
        int hit = 0;
        // The limit of 100 hits turns a logic that never changes the picture into a failed count
        // rather than an endless loop.
        while (picture("cheek")->getOpacity() == 255 && hit < 100) {
            logic->touchMove(kCheek, kNowhere);
            logic->touchMove(kNowhere, kCheek); // a move elsewhere is no hit
            ++hit;
        }
        EXPECT_EQ(hit, c.firstStepAt) << c.logic;
        std::vector<int> seen{picture("cheek")->getOpacity()};
        // Starts at 1 because the loop above already brought the first step. The inner loop and
        // the hit after it make `firstStepAt` hits again, for Logic_8 41 + 1 = 42.
        for (std::size_t i = 1; i < c.steps.size(); ++i) {
            for (int n = 0; n < c.firstStepAt - 1; ++n) logic->touchMove(kCheek, kCheek); // the counter restarts at 0
            logic->touchMove(kCheek, kCheek);
            seen.push_back(picture("cheek")->getOpacity());
        }
        EXPECT_EQ(seen, c.steps) << c.logic;
        // One burst per step. No frame runs while the hits are made, so none of the bursts can end
        // before they are counted.
        const int expectedBursts = c.burstZ < 0 ? 0 : static_cast<int>(c.steps.size());
        EXPECT_EQ(bursts() - burstsBefore, expectedBursts) << c.logic;
        if (c.burstZ >= 0) {
            engine::Node* last = layer()->getChildren().back();
            EXPECT_EQ(last->getLocalZOrder(), c.burstZ) << c.logic;
            EXPECT_EQ(last->getPosition(), kCheek) << c.logic << ": the burst is at the hit point";
        }
        step(60); // the bursts run out and remove themselves
    }
}

TEST_F(BoneLogicsTest, AFadedPictureOnlyRestartsTheCount) {
    // Logic_8 takes 51 a step, more than the 50 left here. The 42nd hit therefore changes nothing
    // and sends nothing, but the counter still goes back to 0.
    picture("cheek")->setOpacity(50);
    auto* logic = dynamic_cast<Logic_8*>(logicFor("Logic_8", "cheek"));
    ASSERT_NE(logic, nullptr);
    for (int i = 0; i < 42; ++i) logic->touchMove(kCheek, kCheek);
    EXPECT_EQ(picture("cheek")->getOpacity(), 50);
    EXPECT_EQ(logic->getMoveCount(), 0);
    EXPECT_TRUE(journal().empty());
}

TEST_F(BoneLogicsTest, HidingABoneFlashesItsPartnerForOnePointSixSeconds) {
    // The partners start at 0 so that the flash shows as a rise in opacity.
    picture("shine_1")->setOpacity(0);
    picture("shine_2")->setOpacity(0);
    auto* logic = dynamic_cast<MyLogic_2_ext*>(logicFor("MyLogic_2_ext", "{mask,shine}"));
    ASSERT_NE(logic, nullptr);
    // The first mask goes with the first shine and the second with the second, both by name and by
    // their order in the model.
    EXPECT_EQ(logic->getPartners(),
              (std::map<std::string, std::string>{{"mask_a", "shine_1"}, {"mask_b", "shine_2"}}));
    logic->touchMove(kMaskB, kMaskB);
    logic->touchMove(kMaskB, kMaskB);
    EXPECT_EQ(picture("mask_b")->getOpacity(), 0);
    EXPECT_EQ(journal(), Lines{"done mask_b"}) << "each bone is reported once";
    // The frames add up to 19, 64 and 97, which catch the flash when fully lit, while held and
    // after it has faded.
    step(19);
    EXPECT_EQ(picture("shine_2")->getOpacity(), 255);
    // Its mask was not passed over, so the other shine stays dark.
    EXPECT_EQ(picture("shine_1")->getOpacity(), 0);
    step(45); // 1.07 s: still held
    EXPECT_EQ(picture("shine_2")->getOpacity(), 255);
    step(33); // 1.62 s: faded out
    EXPECT_EQ(picture("shine_2")->getOpacity(), 0);
}

TEST_F(BoneLogicsTest, LogicsThatNeedAnArmatureSaySoWhenTheModelIsNone) {
    engine::LogCapture log;
    ToolBean bean;
    // The layer is a node but no armature, so the logics find no bones in it.
    bean.modelNode = layer();
    bean.boneName = "{mask,shine}";
    tool_->setLogicData(bean);
    tool_->refreshLogic(manager()->addLogic("MyLogic_2_ext"));
    EXPECT_TRUE(log.contains("闯入数据与逻辑处理类所需数据不符..."));
    tool_->refreshLogic(manager()->addLogic("MyLogic_3"));
    // This message differs from the one above in its first character, so the line logged by the
    // earlier logic cannot satisfy this check.
    EXPECT_TRUE(log.contains("传入数据与逻辑处理类所需数据不符..."));
    tool_->getLogic()->touchMove(kCheek, kCheek);
    EXPECT_TRUE(journal().empty());
}

TEST_F(BoneLogicsTest, TheRelayReportsATapAsAClickAndADragAsBeginMovesAndDone) {
    // The model has no bone called "arm"; the relay's events carry the name all the same.
    logicFor("Logic_7", "arm");
    tool_->setLogicCode(manager()->addLogic("Logic_7"));
    // Here the touches go through the scene, not straight to the logic, so the tool is registered
    // with the manager and touched where it stands, at (320, 200).
    manager()->registerTool(tool_);
    journal().clear();
    // Only the relay's events: the journal also holds the recording effects' phases.
    auto events = [] {
        Lines out;
        for (const std::string& line : journal()) {
            if (line.find(" arm") != std::string::npos) out.push_back(line);
        }
        // Emptied after reading, so the lines of the tap do not turn up again with those of the
        // drag.
        journal().clear();
        return out;
    };
    tap(Vec2(320, 200));
    EXPECT_EQ(events(), Lines{"click arm"});
    // A drag of 3 steps gives one begin, two moves and a done, with no click.
    drag(Vec2(320, 200), Vec2(320, 260), 3);
    EXPECT_EQ(events(), (Lines{"begin arm", "move arm", "move arm", "done arm"}));
}

} // namespace
