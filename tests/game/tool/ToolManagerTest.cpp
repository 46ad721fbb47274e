/*
 * Drives the tool manager with scripted touches and compares the journal, one shared list of
 * lines, with the exact order of effects, logic calls and callbacks. The fixture registers one
 * recording tool on the layer, sets the callbacks and then empties the journal, so a test starts
 * with a tool whose default effect has already run. Frames pass only through step(), which decides
 * whether a held touch reaches the rest time. Whole lists are compared, so an extra line fails a
 * test just as a missing one does.
 */
#include "tool/ToolManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Layer.h"
#include "tool/Tool.h"
#include "tool/logic/OperateLogic.h"

using engine::Vec2;
using tooltest::journal;

namespace {

using Lines = std::vector<std::string>;

// The tool stands at (320, 480); its 40x40 normal picture covers (300..340, 460..500).
const Vec2 kOnTool(320, 480);
// Far from the tools' pictures, so a touch here matters only when a tool is already in hand.
const Vec2 kEmpty(100, 800);
// Frames that cover the 0.3 s rest time.
constexpr int kRest = 20;

class ToolManagerTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself; the layer the tool needs was not made in that case.
        if (IsSkipped()) return;
        tool_ = makeTool(kOnTool);
        manager()->registerTool(tool_);
        recordCallbacks();
        // Registering ran the default effect, which wrote a line. It is dropped so that the
        // journal holds only what the test causes.
        journal().clear();
    }
    Tool* tool_ = nullptr;
};

// The fixture's tool and this one make two entries: the second registration of the same pointer
// adds neither an entry nor another "Default" line.
TEST_F(ToolManagerTest, RegisteringMakesTheLogicAndRunsTheDefaultEffectOnce) {
    journal().clear();
    Tool* other = makeTool(Vec2(100, 100));
    manager()->registerTool(other);
    manager()->registerTool(other);
    EXPECT_EQ(journal(), Lines{"Default"});
    EXPECT_NE(other->getLogic(), nullptr);
    EXPECT_EQ(other->getLogic()->getTool(), other);
    EXPECT_EQ(other->getLogic()->getNode(), layer()) << "logics work on the layer the manager is on";
    EXPECT_EQ(manager()->getTools().size(), 2u);
}

TEST_F(ToolManagerTest, TouchScriptsRunThePhasesLogicCallsAndCallbacksInOrder) {
    struct Case {
        const char* what;
        std::function<void()> script;
        Lines expected;
    };
    const Case cases[] = {
        {"a tap", [&] { tap(kOnTool); }, {"Before", "logic click", "click", "Click"}},
        {"a touch held still for 0.3 s",
         [&] {
             // Here the rest timer starts the use, with "Using" before "begin". A use started by
             // movement gives the two in the opposite order.
             began(1, kOnTool);
             step(kRest);
             ended(1, kOnTool);
         },
         {"Before", "logic down", "Using", "begin", "logic up", "After", "end"}},
        {"moves of 6 and 5 points, then one more",
         [&] {
             // The distance counts from where the touch began, not from move to move: 6 is under
             // ten, 11 passes it although that step is only 5 long. The passing move starts the
             // use without a "logic move"; the one to 14 is the first the logic gets.
             began(1, kOnTool);
             moved(1, kOnTool + Vec2(6, 0));
             moved(1, kOnTool + Vec2(11, 0));
             moved(1, kOnTool + Vec2(14, 0));
             ended(1, kOnTool + Vec2(14, 0));
         },
         {"Before", "logic down", "begin", "Using", "logic move", "move", "logic up", "After", "end"}},
        {"a cancelled drag",
         [&] {
             // One move of 20 points starts the use, so the cancel has to close it as a release
             // would, with "logic up", "After" and "end".
             began(1, kOnTool);
             moved(1, kOnTool + Vec2(0, 20));
             cancelled(1, kOnTool + Vec2(0, 20));
         },
         {"Before", "logic down", "begin", "Using", "logic up", "After", "end"}},
        {"a touch that hits no tool", [&] { tap(kEmpty); }, {}},
        {"a second touch while the first still holds the tool",
         [&] {
             // The second finger takes over: "cancel" and "After" close the first pick, then
             // finger 2 runs a whole tap from "Before" to "Click". Lifting finger 1 afterwards
             // adds no line.
             began(1, kOnTool);
             began(2, kOnTool);
             ended(2, kOnTool);
             ended(1, kOnTool);
         },
         {"Before", "cancel", "After", "Before", "logic click", "click", "Click"}},
    };
    for (const Case& c : cases) {
        journal().clear();
        c.script();
        step(kRest); // a timer left armed must not fire into the next case
        EXPECT_EQ(journal(), c.expected) << c.what;
    }
}

// The callback answers before the pick begins, so "After" comes without any "Before", and the
// refusal must not leave the tool locked.
TEST_F(ToolManagerTest, ARefusingScreenGetsNotUseAndTheAfterEffectAtOnce) {
    manager()->setTouchToolCallback([](Tool*) { return false; });
    began(1, kOnTool);
    EXPECT_EQ(journal(), (Lines{"not use", "After"}));
    moved(1, kOnTool + Vec2(30, 0));
    ended(1, kOnTool + Vec2(30, 0));
    // Long enough for a rest timer to fire, had the refused touch armed one.
    step(kRest);
    EXPECT_EQ(journal(), (Lines{"not use", "After"})) << "the rest of the touch is ignored";
    EXPECT_FALSE(tool_->isActionLock());
}

TEST_F(ToolManagerTest, TheMovePastTenPointsStartsUsingButOnlyLaterMovesCarryTheTool) {
    began(1, kOnTool);
    const Vec2 before = tool_->getUseSprite()->getPosition();
    moved(1, kOnTool + Vec2(11, 0));
    EXPECT_EQ(tool_->getUseSprite()->getPosition(), before);
    moved(1, kOnTool + Vec2(40, 10));
    // The use picture is a child of the tool, so the finger's world point has to be converted to
    // the tool's space before the two compare.
    EXPECT_EQ(tool_->getUseSprite()->getPosition(), tool_->convertToNodeSpace(kOnTool + Vec2(40, 10)));
    ended(1, kOnTool + Vec2(40, 10));
}

// The raised order is the highest among the tools plus one: 7 + 1 = 8. The tool's own 3 is
// remembered for the release.
TEST_F(ToolManagerTest, ThePickedToolIsRaisedAboveEveryToolAndPutBackOnRelease) {
    Tool* other = makeTool(Vec2(100, 100));
    other->setLocalZOrder(7);
    manager()->registerTool(other);
    tool_->setLocalZOrder(3);
    began(1, kOnTool);
    EXPECT_EQ(tool_->getLocalZOrder(), 8);
    ended(1, kOnTool);
    EXPECT_EQ(tool_->getLocalZOrder(), 3);
}

// Both touches land on empty ground and still reach the tool, and its effects are told that this
// is a repick. The tap gives the first four lines, the held touch the other seven.
TEST_F(ToolManagerTest, WithAToolInHandATouchAnywhereDrivesItAsARepick) {
    manager()->enterActive(tool_);
    tap(kEmpty);
    began(1, kEmpty);
    step(kRest);
    ended(1, kEmpty);
    EXPECT_EQ(journal(), (Lines{"Before repick", "logic click", "click", "Click repick", "Before repick",
                                "logic down", "Using repick", "begin", "logic up", "After repick", "end"}));
    EXPECT_TRUE(manager()->isActive(tool_)) << "the recording effects never put it back";
}

// The tool put back gets "logic up" and "After" without the repick mark and without an "end"
// callback, all before "Before" of the new pick. A mere click leaves no tool active.
TEST_F(ToolManagerTest, PickingAnotherToolPutsTheActiveOneBackFirst) {
    Tool* other = makeTool(Vec2(100, 100));
    manager()->registerTool(other);
    manager()->enterActive(other);
    journal().clear();
    tap(kOnTool);
    EXPECT_EQ(journal(), (Lines{"logic up", "After", "Before", "logic click", "click", "Click"}));
    EXPECT_EQ(manager()->getActiveTool(), nullptr);
}

TEST_F(ToolManagerTest, BadEffectsAreLoggedAndSkipped) {
    engine::LogCapture log;
    const std::vector<std::string> names = {"none", "NoSuchEffect", "Logic_7", "RecClick"};
    // The index selects a name from the list: 0 to 2 lead to names that make no effect, while 4
    // and -1 lie outside the list and give the two index messages counted below.
    manager()->executeEffect(tool_, 0, names, false);
    manager()->executeEffect(tool_, 1, names, false);
    manager()->executeEffect(tool_, 2, names, false);
    manager()->executeEffect(tool_, 4, names, false);
    manager()->executeEffect(tool_, -1, names, false);
    EXPECT_TRUE(log.contains("无效果"));
    EXPECT_TRUE(log.contains("没有找到名为NoSuchEffect的效果"));
    EXPECT_TRUE(log.contains("没有找到名为Logic_7的效果")) << "a logic's name in an effect column makes no effect";
    EXPECT_EQ(log.count("无效的效果下标:"), 2);
    tool_->setActionLock(true);
    // Index 3 is the one name here that makes an effect, so it is the lock that keeps the journal
    // empty.
    manager()->executeEffect(tool_, 3, names, false);
    EXPECT_TRUE(journal().empty()) << "a locked tool runs no effect";
    EXPECT_EQ(manager()->getLogic(99), nullptr);
    EXPECT_TRUE(log.contains("无效的逻辑处理下标:99"));
}

TEST_F(ToolManagerTest, ALockedToolLetsTouchesPass) {
    tool_->setActionLock(true);
    tap(kOnTool);
    EXPECT_TRUE(journal().empty());
}

TEST_F(ToolManagerTest, NamesShareOneIndexPerPhase) {
    EXPECT_EQ(manager()->addClickEffect("Click_1"), manager()->addClickEffect("Click_1"));
    EXPECT_NE(manager()->addClickEffect("Click_1"), manager()->addClickEffect("Click_2"));
    // The fixture's tool put "RecBefore" at index 0 of this list, so the next new name gets 1.
    EXPECT_EQ(manager()->addBeforeEffect("Click_1"), 1) << "each phase has its own list";
}

TEST_F(ToolManagerTest, AnUnattachedManagerTakesNoToolsAndNoTouches) {
    manager()->clear(true);
    engine::LogCapture log;
    Tool* other = makeTool(Vec2(100, 100));
    manager()->registerTool(other);
    tap(kOnTool);
    EXPECT_EQ(log.count("ToolManager 未注册..."), 1);
    EXPECT_TRUE(manager()->getTools().empty());
    EXPECT_TRUE(journal().empty());
    // After clear() the first call attaches the manager again; the second finds it attached and is
    // only logged.
    manager()->registerManager(layer(), 0);
    manager()->registerManager(layer(), 0);
    EXPECT_TRUE(log.contains("ToolManager 已注册,要重新注册请先调用clear()"));
}

} // namespace
