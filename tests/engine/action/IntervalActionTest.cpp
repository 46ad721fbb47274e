#include <gtest/gtest.h>

#include <functional>

#include "ActionTestSupport.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::ActionFixture;

class IntervalActionTest : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        resetNode();
    }
    void resetNode() {
        node_ = Node::create();
        node_->setPosition(10, 20);
        node_->setScale(1.5f);
        node_->setRotation(30);
        node_->setOpacity(200);
        node_->setColor(Color3B(100, 100, 100));
    }
};

struct EndCase {
    const char* name;
    std::function<ActionInterval*()> make;
    std::function<void(const Node&)> check;
};

// Steps of 1/60 s: 30 of them make exactly half a second, and the last must land on the end state itself.
TEST_F(IntervalActionTest, EndsExactlyAtTheTargetStateOnTheLastFrame) {
    const EndCase cases[] = {
        {"MoveTo", [] { return MoveTo::create(0.5f, {100.3f, -7.1f}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100.3f, -7.1f)); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, {5.3f, -3.7f}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(10 + 5.3f, 20 - 3.7f)); }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 1.7f, 0.3f); },
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 1.7f);
             EXPECT_EQ(n.getScaleY(), 0.3f);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 3.0f, 0.5f); },
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 4.5f);
             EXPECT_EQ(n.getScaleY(), 0.75f);
         }},
        {"RotateTo", [] { return RotateTo::create(0.5f, 350.0f); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 350.0f); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 400.0f); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 430.0f); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 17); }, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 17); }},
        {"FadeIn", [] { return FadeIn::create(0.5f); }, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"TintTo", [] { return TintTo::create(0.5f, 1, 2, 3); },
         [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(1, 2, 3)); }},
        {"TintBy clamps each channel", [] { return TintBy::create(0.5f, 100, -200, 5); },
         [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(200, 0, 105)); }},
        {"JumpTo", [] { return JumpTo::create(0.5f, {50.1f, 60.7f}, 30, 3); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(50.1f, 60.7f)); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, {40, -5}, 25, 2); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(50, 15)); }},
        {"BezierTo", [] { return BezierTo::create(0.5f, {{0, 100}, {100, 100}, {77.7f, -3.3f}}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(77.7f, -3.3f)); }},
        {"BezierBy", [] { return BezierBy::create(0.5f, {{0, 100}, {100, 100}, {30, -10}}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(40, 10)); }},
        {"Eased MoveTo", [] { return EaseBackOut::create(MoveTo::create(0.5f, {3.3f, 4.4f})); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(3.3f, 4.4f)); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetNode();
        ActionInterval* action = run(c.make());
        ASSERT_NE(action, nullptr);
        tick(1.0f / 60, 29);
        EXPECT_EQ(manager_->getNumberOfRunningActions(), 1u) << "finished early";
        tick(1.0f / 60);
        EXPECT_EQ(manager_->getNumberOfRunningActions(), 0u) << "not finished after its duration";
        c.check(*node_);
    }
}

TEST_F(IntervalActionTest, ZeroDurationFinishesOnTheFirstStep) {
    run(MoveTo::create(0, {5, 6}));
    tick(0);
    EXPECT_EQ(node_->getPosition(), Vec2(5, 6));
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 0u);
}

TEST_F(IntervalActionTest, FirstStepCountsItsTime) {
    auto* probe = run(testing::Probe::create(1));
    tick(0.25f);
    EXPECT_EQ(probe->updates, (std::vector<float>{0.25f}));
}

TEST_F(IntervalActionTest, RotateToTurnsTheShortWay) {
    node_->setRotation(30);
    run(RotateTo::create(1, 350));  // 40 degrees anticlockwise, not 320 clockwise
    tick(0.5f);
    EXPECT_FLOAT_EQ(node_->getRotation(), 10.0f);

    node_->setRotation(-170);
    manager_->removeAllActions();
    run(RotateTo::create(1, 170));  // through 180, not through 0
    tick(0.5f);
    EXPECT_FLOAT_EQ(node_->getRotation(), -180.0f);
}

TEST_F(IntervalActionTest, RelativeMovesAddUp) {
    run(MoveBy::create(1, {10, 0}));
    run(MoveBy::create(1, {0, 4}));
    tick(0.5f, 2);
    EXPECT_EQ(node_->getPosition(), Vec2(20, 24));
}

TEST_F(IntervalActionTest, JumpPeaksHalfWayThroughEachHop) {
    run(JumpBy::create(1, {40, 0}, 25, 2));
    tick(0.25f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 20);
    EXPECT_FLOAT_EQ(node_->getPositionY(), 45);
    tick(0.25f);
    EXPECT_FLOAT_EQ(node_->getPositionY(), 20);
}

TEST_F(IntervalActionTest, BezierFollowsTheCubicCurve) {
    run(BezierBy::create(1, {{0, 80}, {40, 80}, {40, 0}}));
    tick(0.5f);
    // At half way: 3/8 of each control point plus 1/8 of the end.
    EXPECT_FLOAT_EQ(node_->getPositionX(), 10 + 0.375f * 40 + 0.125f * 40);
    EXPECT_FLOAT_EQ(node_->getPositionY(), 20 + 0.375f * 80 + 0.375f * 80);
}

TEST_F(IntervalActionTest, BlinkGivesBackTheVisibilityItStartedWith) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        node_->setVisible(visible);
        auto* blink = run(Blink::create(1, 4));
        bool changed = false;
        for (int i = 0; i < 10; ++i) {
            tick(0.03f);
            changed = changed || node_->isVisible() != visible;
        }
        EXPECT_TRUE(changed) << "never blinked";
        manager_->removeAction(blink);  // stopped part-way
        EXPECT_EQ(node_->isVisible(), visible);

        run(Blink::create(1, 3));
        tick(0.25f, 4);  // runs to the end
        EXPECT_EQ(manager_->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(node_->isVisible(), visible);
    }
}

TEST_F(IntervalActionTest, ReversesUndoOrSayTheyCannot) {
    run(Sequence::create(MoveBy::create(0.5f, {7, 3}), MoveBy::create(0.5f, {7, 3})->reverse()));
    run(Sequence::create(RotateBy::create(0.5f, 90), RotateBy::create(0.5f, 90)->reverse()));
    run(Sequence::create(ScaleBy::create(0.5f, 2), ScaleBy::create(0.5f, 2)->reverse()));
    tick(0.5f, 2);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 20));
    EXPECT_EQ(node_->getRotation(), 30);
    EXPECT_EQ(node_->getScale(), 1.5f);

    LogCapture capture;
    EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(DelayTime::create(1), FadeTo::create(1, 3))->reverse(), nullptr);
    EXPECT_EQ(capture.count("has no reverse"), 2);
}

TEST_F(IntervalActionTest, BadInputCreatesNothingAndSaysSo) {
    LogCapture capture;
    EXPECT_EQ(MoveBy::create(-1, {1, 1}), nullptr);
    EXPECT_EQ(DelayTime::create(std::nanf("")), nullptr);
    EXPECT_EQ(Blink::create(1, 0), nullptr);
    EXPECT_EQ(JumpBy::create(1, {1, 1}, 10, -1), nullptr);
    EXPECT_EQ(ProgressTo::create(1, 120), nullptr);
    EXPECT_EQ(EaseIn::create(MoveBy::create(1, {1, 1}), 0), nullptr);
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
    EXPECT_EQ(capture.lines().size(), 7u);
}

TEST_F(IntervalActionTest, CloneIsAFreshCopy) {
    auto* move = MoveBy::create(1, {10, 0});
    run(move);
    tick(0.5f);
    auto* copy = move->clone();
    EXPECT_EQ(copy->getTarget(), nullptr);
    EXPECT_EQ(copy->getElapsed(), 0.0f);
    run(copy);
    tick(0.5f);
    EXPECT_EQ(node_->getPosition(), Vec2(10 + 10 + 5, 20));
}

} // namespace
} // namespace engine
