/*
 * Calls touch down, move, end and click on a tool's logic and checks the loop sound, scheduled
 * entries, particle, kept results and bone rectangles that follow. One tool and one bean serve a
 * whole test: useLogic hands the bean to the tool, has the manager make a logic by name and
 * re-reads the pointer that the test then drives. Bean fields therefore carry over from one
 * useLogic call to the next, while a logic pointer taken earlier belongs to a logic that has been
 * replaced. Sounds are judged from a recording backend, whose call list soundCalls empties as it
 * reads.
 */
#include "tool/logic/OperateLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "engine/armature/Armature.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "framework/CMAudioUtil.h"
#include "tool/RuntimeFactory.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"
#include "tool/logic/OperateLogic_rect.h"

using engine::Vec2;

namespace {

using Calls = std::vector<std::string>;

/// Starts a repeating entry on touch down and counts its calls, to show that a freed logic's entry is gone.
class TickingLogic : public OperateLogic {
public:
    // Static, so the count can still be read once the logic that raised it is gone.
    static int ticks;
    void touchDown(const Vec2& point) override {
        // The base call starts the loop sound, which the release test checks along with the entry.
        OperateLogic::touchDown(point);
        // The lambda captures nothing, so a tick after the logic's release would show up as a
        // higher count without touching the freed object.
        scheduleForLogic([](float) { ++ticks; }, 0.05f, "tick");
    }
};
int TickingLogic::ticks = 0;

class OperateLogicTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        // A skip in the base SetUp ends just that function, so the derived one has to return by
        // itself.
        if (IsSkipped()) return;
        // Lets addLogic make this class from its name, as useLogic("TickingLogic") needs.
        RuntimeFactory::getInstance()->registRuntime("TickingLogic", &createRuntimeObject<TickingLogic>);
        tool_ = makeTool(Vec2(320, 480), false);
        bean_.soundLoop = "sound/loop.mp3";
        bean_.soundClick = "sound/click.mp3";
        useLogic("OperateLogic");
    }
    /// Gives the tool a fresh logic of `name` with the test's bean.
    void useLogic(const std::string& name) {
        // The bean goes in first, so that the new logic starts from the test's current values. The
        // logic still in place receives it too.
        tool_->setLogicData(bean_);
        tool_->refreshLogic(manager()->addLogic(name));
        logic_ = tool_->getLogic();
    }
    /// The sound calls since the last look, as "play PATH loop|once" and "stop".
    Calls soundCalls() {
        Calls out;
        for (const auto& call : audio()->calls()) {
            if (call.name == "playEffect") {
                // Cuts whatever stands before "sound/", so the expected lines don't depend on the
                // resource root. A path without that folder is kept whole.
                const std::size_t folder = call.path.find("sound/");
                const std::string file = folder == std::string::npos ? call.path : call.path.substr(folder);
                out.push_back("play " + file + (call.loop ? " loop" : " once"));
            }
            if (call.name == "stopEffect") out.push_back("stop");
        }
        // Clears the calls but not the ids handed out: the loop test still counts three ids after
        // several looks.
        audio()->clearCalls();
        return out;
    }

    Tool* tool_ = nullptr;
    OperateLogic* logic_ = nullptr;
    ToolBean bean_;
};

TEST_F(OperateLogicTest, TheLoopSoundRunsFromTouchDownToTouchEndOneAtATime) {
    logic_->touchEnd(Vec2::ZERO);
    EXPECT_EQ(logic_->getLoopSoundId(), 0u) << "a touch end with no touch down leaves the id at 0";
    // Drops the calls recorded so far, so the list compared below starts at the first touch down.
    soundCalls();

    logic_->touchDown(Vec2::ZERO);
    const unsigned int first = logic_->getLoopSoundId();
    EXPECT_NE(first, 0u);
    logic_->touchDown(Vec2::ZERO); // a second touch down without a touch end
    EXPECT_NE(logic_->getLoopSoundId(), first);
    logic_->touchClick(Vec2::ZERO);
    // The stop stands between the two loop plays: the first loop ends as the second takes over the
    // single id field. Otherwise its id would be lost and nothing could stop it. The click plays
    // once and leaves the loop alone.
    EXPECT_EQ(soundCalls(), (Calls{"play sound/loop.mp3 loop", "stop", "play sound/loop.mp3 loop",
                                  "play sound/click.mp3 once"}));
    EXPECT_EQ(audio()->count("stopAllEffects"), 0);
    logic_->touchEnd(Vec2::ZERO);
    EXPECT_EQ(logic_->getLoopSoundId(), 0u);
    EXPECT_EQ(soundCalls(), Calls{"stop"});
    // Two loops and one click, in that order, so entries 0 and 1 are the loops.
    ASSERT_EQ(audio()->handedOut().size(), 3u);
    EXPECT_FALSE(audio()->isEffectActive(audio()->handedOut()[0])) << "no loop plays on";
    EXPECT_FALSE(audio()->isEffectActive(audio()->handedOut()[1]));
}

TEST_F(OperateLogicTest, WithEffectsSwitchedOffNothingPlaysAndTheTouchEndIsHarmless) {
    CMAudioUtil::getInstance()->closeAllEffect();
    logic_->touchDown(Vec2::ZERO);
    // The blocked play hands back a marker in place of a sound id, and the touch end must clear it
    // like a real one.
    EXPECT_EQ(logic_->getLoopSoundId(), CMAudioUtil::kBlockedEffect);
    logic_->touchEnd(Vec2::ZERO);
    EXPECT_EQ(logic_->getLoopSoundId(), 0u);
    EXPECT_EQ(audio()->count("playEffect"), 0);
    // The audio helper is a singleton, so the switch would stay off for later tests. The checks
    // above are EXPECTs, which let a failing test still reach this line.
    CMAudioUtil::getInstance()->openAllEffect();
}

TEST_F(OperateLogicTest, ALogicReleasedMidTouchStopsItsLoopAndItsEntries) {
    useLogic("TickingLogic");
    // The static keeps its value between runs in one process.
    TickingLogic::ticks = 0;
    tool_->executeLogicDown();
    step(10);
    EXPECT_GT(TickingLogic::ticks, 0);
    // The last id handed out is the loop's, and it stays the last one because the replacing logic
    // is never touched.
    ASSERT_TRUE(audio()->isEffectActive(audio()->handedOut().back()));
    useLogic("OperateLogic"); // the tool takes a new logic in the middle of the touch
    step(1);                  // the old one goes with the frame's autorelease pool
    // Read after the freeing frame, since the old entry may still tick during it.
    const int ticksAtRelease = TickingLogic::ticks;
    // Twenty frames are about 0.33 s, room for six ticks of 0.05 s if the entry had survived.
    step(20);
    EXPECT_EQ(TickingLogic::ticks, ticksAtRelease) << "no entry of the freed logic runs";
    EXPECT_FALSE(audio()->isEffectActive(audio()->handedOut().back())) << "its loop does not play on alone";
}

TEST_F(OperateLogicTest, TheParticleWaitsHiddenAndFollowsTheActionPointDuringATouch) {
    bean_.particle = "particle/sparkle.plist";
    useLogic("OperateLogic");
    engine::ParticleSystem* particle = logic_->getParticle();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getParent(), layer());
    EXPECT_EQ(particle->getLocalZOrder(), 50);
    EXPECT_FALSE(particle->isVisible());
    EXPECT_EQ(particle->getPosition(), OperateLogic::kParticleParking);

    tool_->setActionPoint(Vec2(1, 1));
    logic_->touchDown(Vec2::ZERO);
    EXPECT_TRUE(particle->isVisible());
    EXPECT_VEC_NEAR(particle->getPosition(), tool_->getActionPos());
    tool_->getUseSprite()->setPosition(Vec2(200, 10));
    // Both touch points are zero, so the particle can reach its new place just by following the
    // tool's action point, which moved with the sprite.
    logic_->touchMove(Vec2::ZERO, Vec2::ZERO);
    EXPECT_VEC_NEAR(particle->getPosition(), tool_->getActionPos());
    logic_->touchEnd(Vec2::ZERO);
    EXPECT_FALSE(particle->isVisible());
    EXPECT_EQ(particle->getPosition(), OperateLogic::kParticleParking);

    // A new particle replaces the old one; an empty name keeps it; a missing file leaves none.
    logic_->setData(&tool_->getToolBean());
    EXPECT_NE(logic_->getParticle(), particle);
    EXPECT_EQ(particle->getParent(), nullptr);
    bean_.particle = "";
    // The tool passes the bean on to the logic it already has, so no useLogic is needed here.
    tool_->setLogicData(bean_);
    EXPECT_NE(logic_->getParticle(), nullptr);
    bean_.particle = "particle/none.plist";
    tool_->setLogicData(bean_);
    EXPECT_EQ(logic_->getParticle(), nullptr);
    // With no particle the touches have nothing to show or move; the test passes by getting
    // through them.
    logic_->touchDown(Vec2::ZERO);
    logic_->touchEnd(Vec2::ZERO);
}

TEST_F(OperateLogicTest, AResultIsKeptOnce) {
    engine::Node* node = engine::Node::create();
    const unsigned int before = node->getReferenceCount();
    logic_->addResult(node);
    logic_->addResult(node);
    EXPECT_EQ(logic_->getResults().size(), 1u);
    // The first add retains the node once, and the repeated one neither lists nor retains it
    // again.
    EXPECT_EQ(node->getReferenceCount(), before + 1);
}

// ---- bone rectangles ----

// "cheek_b" (20x20 at (100, 100)) and "cheek_a" (20x20 at (110, 110)) overlap; "eye" shows a 10x10 picture
// at (40, 40); "nose" shows nothing.
const char* const kFace = R"({
  "format": "armature",
  "frameRate": 10,
  "bones": [
    {"name": "cheek_b", "x": 100, "y": 100, "displays": [{"name": "square20"}]},
    {"name": "cheek_a", "x": 110, "y": 110, "displays": [{"name": "square20"}]},
    {"name": "eye", "x": 40, "y": 40, "displays": [{"name": "square10"}]},
    {"name": "nose", "x": 60, "y": 60, "displays": []}
  ],
  "movements": []
})";

class BoneRectTest : public OperateLogicTest {
protected:
    void SetUp() override {
        OperateLogicTest::SetUp();
        if (IsSkipped()) return;
        face_ = makeModel("face", kFace); // "cheek_b" covers world (290..310, 390..410)
        // A fatal failure in SetUp keeps the test body from running, so the tests can use face_
        // unchecked.
        ASSERT_NE(face_, nullptr);
    }
    // Gives null if the name makes another class. Each call replaces the logic, so a pointer from
    // an earlier call must not be used again.
    OperateLogic_rect* rectLogic(const std::string& boneName, engine::Node* model) {
        bean_.boneName = boneName;
        bean_.modelNode = model;
        useLogic("OperateLogic_rect");
        return dynamic_cast<OperateLogic_rect*>(logic_);
    }
    engine::Armature* face_ = nullptr;
};

TEST_F(BoneRectTest, TheFirstBoneByNameWhoseRectangleHoldsThePointIsHit) {
    OperateLogic_rect* logic = rectLogic("cheek", face_);
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->getArmature(), face_);
    ASSERT_EQ(logic->getBoneRects().size(), 2u);
    const engine::Rect& b = logic->getBoneRects().at("cheek_b");
    // The bone at (100, 100) in a model at (200, 300) is centred on (300, 400); half of 20 off
    // each side gives the corner (290, 390).
    EXPECT_VEC_NEAR(b.origin, Vec2(290, 390));
    EXPECT_EQ(b.size, engine::Size(20, 20));
    struct Case {
        Vec2 at;
        const char* bone;
    };
    // "cheek_a" covers (300..320, 400..420). It comes second in the model's data, so its win at
    // (305, 405) shows that names decide, not the bones' order. The eye covers (235..245,
    // 335..345), so (245, 345) touches it and still misses, because the fragment "cheek" left it
    // out.
    const Case cases[] = {
        {Vec2(295, 395), "cheek_b"},
        {Vec2(305, 405), "cheek_a"}, // in both: "cheek_a" sorts first
        {Vec2(318, 418), "cheek_a"},
        {Vec2(310, 390), "cheek_b"}, // an edge counts
        {Vec2(245, 345), "no_rect"}, // the eye is no cheek
        {Vec2(100, 100), "no_rect"},
    };
    for (const Case& c : cases) EXPECT_EQ(logic->isInRect(c.at), c.bone) << c.at.x << ", " << c.at.y;
}

TEST_F(BoneRectTest, TheBoneNameIsAFragmentOfTheBonesToCollect) {
    struct Case {
        const char* fragment;
        std::vector<std::string> bones;
    };
    // The fragment may sit anywhere in the name. "nose" matches a bone by name but yields nothing,
    // since that bone has no display to take a rectangle from.
    const Case cases[] = {
        {"", {"cheek_a", "cheek_b", "eye"}}, // every bone that shows something
        {"_a", {"cheek_a"}},
        {"ey", {"eye"}},
        {"nose", {}},
        {"ear", {}},
    };
    for (const Case& c : cases) {
        OperateLogic_rect* logic = rectLogic(c.fragment, face_);
        std::vector<std::string> bones;
        for (const auto& entry : logic->getBoneRects()) bones.push_back(entry.first);
        EXPECT_EQ(bones, c.bones) << '"' << c.fragment << '"';
    }
}

TEST_F(BoneRectTest, AModelThatIsNoArmatureGivesNoRectangles) {
    OperateLogic_rect* logic = rectLogic("", layer());
    EXPECT_EQ(logic->getArmature(), nullptr);
    EXPECT_TRUE(logic->getBoneRects().empty());
    // The point lies inside "cheek_b", and the empty fragment would accept that bone, so the miss
    // comes from the model alone.
    EXPECT_EQ(logic->isInRect(Vec2(300, 400)), "no_rect");
}

} // namespace
