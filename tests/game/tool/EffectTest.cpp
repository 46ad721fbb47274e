/*
 * Runs named effects on a tool with three pictures (N normal, S select, U use) and checks what
 * shows, where it stands and whether the tool ends up locked. run() hands a name to the manager's
 * executeEffect, step() lets frames pass at 60 to the second, and the checks then read the
 * pictures. A locked tool runs nothing, so a lock left by one effect blocks the next. Default
 * effects save the origins to which After effects send the pictures home, so they have to run
 * first. The journal records the phases that touches and effects set off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Touch.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"

using engine::Vec2;
using tooltest::journal;

namespace {

using Lines = std::vector<std::string>;

const Vec2 kAt(320, 480);
const Vec2 kEmpty(100, 800);

// tool_ starts as the registered tool from SetUp. Several tests point it at another tool, because
// run(name), touchAt(), shown() and running() work on whatever tool_ holds at the time.
class EffectTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        // A skip in the base SetUp leaves only that function, so without this return the lines
        // below would still run, on a scene that may not exist.
        if (IsSkipped()) return;
        tool_ = makeTool(kAt);
        manager()->registerTool(tool_);
        // Tests compare the whole journal, so lines written while the tool was built and
        // registered must not stay in it.
        journal().clear();
    }
    /// Runs the effect `name` on `tool` the way the manager runs a phase (a locked tool runs nothing).
    void run(const std::string& name, Tool* tool, bool repick = false) {
        // repick says where the touch fell: false stands for a touch on the tool, true for a touch
        // elsewhere. Before_3 dims the picture only for false, for example.
        manager()->executeEffect(tool, 0, {name}, repick);
    }
    void run(const std::string& name) { run(name, tool_); }
    /// Gives the tool a current touch at `at`.
    void touchAt(const Vec2& at) {
        touch_ = new engine::Touch();
        touch_->setTouchInfo(1, at);
        tool_->setCurrentTouch(touch_);
        // Gives up the reference that came from new. From here on the touch lives only as long as
        // something else retains it, and touch_ owns nothing.
        touch_->release();
    }
    engine::Sprite* N() const { return tool_->getNormalSprite(); }
    engine::Sprite* S() const { return tool_->getSelectSprite(); }
    engine::Sprite* U() const { return tool_->getUseSprite(); }
    // Gives one letter for a visible picture and a dash for a hidden one, in the order N, S, U.
    // "N-U" means that only the select picture is hidden.
    std::string shown() const {
        return std::string(N()->isVisible() ? "N" : "-") + (S()->isVisible() ? "S" : "-") + (U()->isVisible() ? "U" : "-");
    }
    // Adds up the actions on the tool itself and on its three pictures, since an effect may
    // animate any of them. Zero means that none of the four nodes is still moving by an action.
    std::size_t running() const {
        return tool_->getNumberOfRunningActions() + N()->getNumberOfRunningActions() +
               S()->getNumberOfRunningActions() + U()->getNumberOfRunningActions();
    }

    Tool* tool_ = nullptr;
    engine::Touch* touch_ = nullptr;
};

TEST_F(EffectTest, DefaultEffectsPlaceThePicturesAndSaveThemAsOrigins) {
    // The tool is 40x40 (the normal picture), S is 60x60, U is 100x40 with its anchor at (0.25, 0.75).
    struct Case {
        const char* name;
        Vec2 use;
        std::string shown;
    };
    // Positions are those of U's anchor in the tool's own space. For Default_4 the anchor lies
    // (25, 30) inside the 100x40 picture, so at (-5, 30) the picture spans -30..70 by 0..40. Its
    // centre is then (20, 20), the centre of the tool.
    const Case cases[] = {
        {"Default_2", Vec2(40, 30), "N-U"},        {"Default_3", Vec2(70, 30), "N-U"},
        {"Default_4", Vec2(-5, 30), "N-U"},        {"DefaultShadow_4", Vec2(20, 20), "NS-"},
        {"DefaultShadow_4_2_e", Vec2(20, 20), "NS-"}, {"DefaultShadow_4_3", Vec2(20, 5), "N-U"},
        {"DefaultShadow_6", Vec2(-5, 30), "NSU"}, {"DefaultShadow_7", Vec2(-5, 30), "NSU"},
        {"DefaultShadow_8", Vec2(10, 30), "NSU"},
    };
    for (const Case& c : cases) {
        // A new tool for each case keeps positions and origins saved by one effect from hiding a
        // mistake in the next.
        Tool* tool = makeTool(kAt, false);
        tool->setDragPoint(Vec2(0.25f, 0.75f));
        run(c.name, tool);
        EXPECT_VEC_NEAR(tool->getUseSprite()->getPosition(), c.use) << c.name;
        EXPECT_EQ(tool->getOriginUse(), tool->getUseSprite()->getPosition()) << c.name;
        EXPECT_EQ(tool->getOriginSelect(), tool->getSelectSprite()->getPosition()) << c.name;
        EXPECT_FALSE(tool->isActionLock()) << c.name;
        // shown() reads tool_, so it has to point at this case's tool first.
        tool_ = tool;
        EXPECT_EQ(shown(), c.shown) << c.name;
    }
    Tool* tool = makeTool(kAt, false);
    run("DefaultShadow_7", tool);
    // S is 60 points high, so with its centre at y = 10 its top edge is at 40, the height of the
    // tool.
    EXPECT_VEC_NEAR(tool->getSelectSprite()->getPosition(), Vec2(20, 10)) << "S hangs from the tool's top centre";
}

// For Click_1 and ClickShadow_2 the outcome hangs on U: shown, the tool is unlocked after 40
// frames; hidden, it stays locked. ClickShadow_3 and ClickShadow unlock even with U hidden.
TEST_F(EffectTest, TapEffectsWithNothingToShowLeaveTheToolLocked) {
    struct Case {
        const char* name;
        bool useShown;
        bool lockedAfter;
    };
    const Case cases[] = {
        {"Click_1", true, false},      {"Click_1", false, true},      {"Click_4", false, true},
        {"ClickShadow_2", true, false}, {"ClickShadow_2", false, true}, {"ClickShadow_3", false, false},
        {"ClickShadow", false, false},
    };
    for (const Case& c : cases) {
        // The case before may have left the lock on, and then this effect would not run at all.
        tool_->setActionLock(false);
        U()->setVisible(c.useShown);
        run(c.name);
        step(40);
        EXPECT_EQ(tool_->isActionLock(), c.lockedAfter) << c.name << (c.useShown ? " with U shown" : " with U hidden");
    }
    // Locked: the next touch passes the tool by and no phase runs on it.
    tool_->setActionLock(true);
    began(1, kAt);
    ended(1, kAt);
    EXPECT_TRUE(journal().empty());
}

TEST_F(EffectTest, After_1PutsThePicturesBackUnderALock) {
    run("Default_1");
    S()->setVisible(true);
    U()->setVisible(true);
    // S is turned and both pictures are moved off their origins, so the checks below can only pass
    // if After_1 really brings them back.
    S()->setRotation(30);
    S()->setPosition(S()->getPosition() + Vec2(50, 50));
    U()->setPosition(U()->getPosition() + Vec2(80, 0));
    N()->setVisible(false);
    run("After_1");
    EXPECT_TRUE(tool_->isActionLock());
    // U disappears at once, while N stays hidden until S is home. Otherwise two pictures of the
    // tool would show during the way back.
    EXPECT_EQ(shown(), "-S-");
    step(30); // 0.5 s: S has turned back and is on its way
    EXPECT_TRUE(tool_->isActionLock());
    EXPECT_FLOAT_EQ(S()->getRotation(), 0);
    EXPECT_EQ(U()->getPosition(), tool_->getOriginUse());
    // 55 frames, about 0.92 s, have now passed since the effect began.
    step(25);
    EXPECT_FALSE(tool_->isActionLock());
    EXPECT_EQ(shown(), "N--");
    EXPECT_EQ(S()->getPosition(), tool_->getOriginSelect());
}

TEST_F(EffectTest, Before_3DimsTheNormalPictureOnlyForATouchOnTheTool) {
    // The run that must not dim comes first: after the other one the opacity would already be 150.
    run("Before_3", tool_, true);
    EXPECT_EQ(N()->getOpacity(), 255);
    run("Before_3", tool_, false);
    EXPECT_EQ(N()->getOpacity(), 150);
}

TEST_F(EffectTest, TheFourActiveToolUsingEffectsTakeTheToolIntoTheHand) {
    for (const char* name : {"Using_3", "UsingShadow", "UsingShadow_10", "UsingShadow_10_ext"}) {
        journal().clear();
        run(name);
        EXPECT_TRUE(manager()->isActive(tool_)) << name;
        const std::string look = shown();
        step(2);
        // The second run, with a touch elsewhere, must change neither the pictures nor the
        // journal. Only the third run, with a touch on the tool, ends the use, and it does so by
        // way of "logic up" and the After phase.
        run(name, tool_, true);
        EXPECT_TRUE(manager()->isActive(tool_)) << name << ": a touch elsewhere goes on with the tool in hand";
        EXPECT_EQ(shown(), look) << name;
        EXPECT_TRUE(journal().empty()) << name;
        run(name, tool_, false);
        EXPECT_FALSE(manager()->isActive(tool_)) << name << ": a touch on the tool puts it back";
        EXPECT_EQ(journal(), (Lines{"logic up", "After"})) << name;
        // Actions left over from this effect would otherwise run on into the next name.
        tool_->stopToolAction();
    }
}

TEST_F(EffectTest, TheAfterEffectsThatRespectTheHandWaitWhileTheToolIsActive) {
    for (const char* name : {"After_4", "AfterShadow", "AfterShadow_2", "AfterShadow_delay"}) {
        // Saves the origins again and resets the look, because the previous name has moved and
        // hidden pictures.
        run("Default_1");
        S()->setVisible(true);
        U()->setVisible(true);
        N()->setVisible(false);
        manager()->enterActive(tool_);
        run(name);
        step(60);
        EXPECT_EQ(shown(), "-SU") << name << " while active";
        EXPECT_EQ(running(), 0u) << name << " while active";
        manager()->exitActive();
        // Its own After state is the recorder; run the effect itself now that the tool is back.
        run(name);
        // Either sign will do: an effect may change the pictures at once, or only start an action,
        // such as a wait, that changes them later.
        EXPECT_TRUE(shown() != "-SU" || running() > 0) << name << " once the tool is back";
        step(60);
        tool_->stopToolAction();
    }
}

TEST_F(EffectTest, AToolInHandThroughTheManagerStaysUntilItsOwnPictureIsTouched) {
    Tool* tool = makeTool(Vec2(500, 300), false);
    // Real effects are set for all five phases, so the touches below run through the manager's own
    // sequence instead of single calls to run().
    tool->setUsingState(manager()->addUsingEffect("UsingShadow"));
    tool->setAfterState(manager()->addAfterEffect("AfterShadow"));
    tool->setBeforeState(manager()->addBeforeEffect("BeforeEffect_None"));
    tool->setClickState(manager()->addClickEffect("Click_3"));
    tool->setDefaultState(manager()->addDefaultEffect("Default_1"));
    manager()->registerTool(tool);
    began(1, Vec2(500, 300));
    step(20);
    ended(1, Vec2(500, 300));
    EXPECT_TRUE(manager()->isActive(tool));
    EXPECT_TRUE(tool->getUseSprite()->isVisible()) << "AfterShadow waits while the tool is in hand";
    began(1, kEmpty);
    step(20);
    ended(1, kEmpty);
    EXPECT_TRUE(manager()->isActive(tool)) << "a touch elsewhere keeps it in hand";
    began(1, Vec2(500, 300)); // its normal picture: the tool goes back
    step(20);
    ended(1, Vec2(500, 300));
    EXPECT_FALSE(manager()->isActive(tool));
    EXPECT_TRUE(tool->getNormalSprite()->isVisible());
    EXPECT_FALSE(tool->getUseSprite()->isVisible());
    EXPECT_FALSE(tool->getSelectSprite()->isVisible());
}

TEST_F(EffectTest, UsingShadow_8_eMovesWithATouchAndTurnsWithout) {
    run("UsingShadow_8_e");
    // No touch has been set on this tool yet, which is the case where U turns.
    step(20);
    EXPECT_FLOAT_EQ(U()->getRotation(), 45);
    U()->setRotation(0);
    touchAt(Vec2(400, 500));
    run("UsingShadow_8_e");
    step(20);
    EXPECT_FLOAT_EQ(U()->getRotation(), 0);
    // U is a child of the tool, so the touch is converted first. The 40x40 tool is centred on
    // (320, 480), its corner is at (300, 460), and the touch at (400, 500) becomes (100, 40).
    EXPECT_VEC_NEAR(U()->getPosition(), tool_->convertToNodeSpace(Vec2(400, 500)));
}

TEST_F(EffectTest, EyeMaskToolsTakeTheMaskPairsInTurnAndChooseAMaskByTheHalfTouched) {
    // Mask pictures 1 to 4, each 10 points wider than the one before, tell which pair a tool got.
    for (int n = 1; n <= 4; ++n) {
        for (int side = 1; side <= 2; ++side) {
            writePicture("spa/eye_mask" + std::to_string(n) + "_s" + std::to_string(side) + ".png", 10 * n, 10,
                         gltest::kGreen);
        }
    }
    engine::FileUtils::getInstance()->addSearchPath(scratchFolder());
    std::vector<int> pairs;
    std::vector<Tool*> tools;
    for (int i = 0; i < 5; ++i) {
        Tool* tool = makeTool(kAt, false);
        run("DefaultEyeMask", tool);
        engine::Node* first = tool->getChildByTag(1);
        engine::Node* second = tool->getChildByTag(2);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->getLocalZOrder(), Tool::kNormalZ);
        // The width gives the pair number back: 30 points wide means pair 3.
        pairs.push_back(static_cast<int>(first->getContentSize().width) / 10);
        EXPECT_EQ(second->getContentSize().width, first->getContentSize().width);
        tools.push_back(tool);
    }
    for (std::size_t i = 1; i < pairs.size(); ++i) {
        // Only the step from tool to tool is checked, not the first number. Five tools are enough
        // to pass the wrap from 4 to 1 from any start, for example 3, 4, 1, 2, 3.
        EXPECT_EQ(pairs[i], pairs[i - 1] % 4 + 1) << "tool " << i;
    }

    // A touch on the right half of the tool lays mask 2 on the model (its tray picture fades to 0).
    tool_ = tools.back();
    touchAt(kAt + Vec2(5, 0));
    run("UsingEyeMask");
    EXPECT_EQ(tool_->getChildByTag(2)->getOpacity(), 0);
    EXPECT_EQ(tool_->getChildByTag(1)->getOpacity(), 255);
    run("ClickEyeMask");
    step(40);
    EXPECT_FALSE(tool_->isActionLock()) << "mask 1 is still in the tray: it hops and unlocks";
    // A mask at opacity 100 no longer counts as lying in the tray, so with mask 2 at 0 there is
    // none left to hop.
    tool_->getChildByTag(1)->setOpacity(100);
    run("ClickEyeMask");
    step(40);
    EXPECT_TRUE(tool_->isActionLock()) << "no mask in the tray: nothing hops, the lock stays";
    tool_->setActionLock(false);
    run("AfterEyeMask");
    EXPECT_EQ(tool_->getChildByTag(1)->getOpacity(), 255);
    EXPECT_EQ(tool_->getChildByTag(2)->getOpacity(), 255);
}

TEST_F(EffectTest, TheBottleWaitsForItsFlipBeforeGoingHome) {
    run("Default_1");
    run("UsingBottleLogic_1");
    EXPECT_EQ(S()->getAnchorPoint(), Vec2(0.5f, 0.736f));
    run("AfterBottleLogic_1");
    EXPECT_TRUE(tool_->isActionLock());
    step(40); // 0.67 s: the flip and the wait are over, the way home is not
    EXPECT_TRUE(tool_->isActionLock());
    step(30);
    EXPECT_FALSE(tool_->isActionLock());
    // Anchor and position have to return together. On the 60 point high S, an anchor left at 0.736
    // would show the picture about 14 points too low at the same position.
    EXPECT_EQ(S()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(S()->getPosition(), tool_->getOriginSelect());
    EXPECT_EQ(shown(), "N--");
}

} // namespace
