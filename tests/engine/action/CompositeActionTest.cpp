#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::ActionFixture;
using testing::Probe;
using Log = std::vector<std::string>;

class CompositeActionTest : public ActionFixture {
protected:
    CallFunc* note(const std::string& what) {
        return CallFunc::create([this, what] { calls_.push_back(what); });
    }
    Log calls_;
};

// ---- Sequence ----

TEST_F(CompositeActionTest, SequenceFiresEachInstantOnceWhateverTheStep) {
    for (float dt : {1.0f / 60, 0.3f, 100.0f}) {
        SCOPED_TRACE(dt);
        calls_.clear();
        node_->setPosition(0, 0);
        run(Sequence::create(note("a"), MoveBy::create(1, {10, 0}), note("b"), note("c"), DelayTime::create(0.5f),
                             note("d")));
        for (int frame = 0; frame < 1000 && manager_->getNumberOfRunningActions() > 0; ++frame) {
            tick(dt);
            if (node_->getPositionX() < 10) {
                EXPECT_EQ(calls_, (Log{"a"})) << "b fired before the move ended";
            }
        }
        EXPECT_EQ(calls_, (Log{"a", "b", "c", "d"}));
        EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
    }
}

TEST_F(CompositeActionTest, SequenceStartsEachActionWhenItsTurnComes) {
    node_->setPosition(0, 0);
    run(Sequence::create(MoveBy::create(1, {10, 0}), MoveTo::create(1, {10, 10}), MoveBy::create(1, {-10, 0})));
    tick(1.5f);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 5));  // the MoveTo began from where the MoveBy left the node
    tick(1.5f);
    EXPECT_EQ(node_->getPosition(), Vec2(0, 10));
}

TEST_F(CompositeActionTest, SequenceStoppedMidwayStopsOnlyTheRunningAction) {
    auto* sequence = run(Sequence::create(Probe::create(1, &log_, "a"), Probe::create(1, &log_, "b"),
                                          Probe::create(1, &log_, "c"), note("never")));
    tick(1.5f);
    manager_->removeAction(sequence);

    EXPECT_EQ(log_, (Log{"a start", "a stop", "b start", "b stop"}));
    EXPECT_TRUE(calls_.empty());
}

TEST_F(CompositeActionTest, SequenceRunsAgainFromTheStart) {
    auto* sequence = Sequence::create(note("x"), MoveBy::create(1, {1, 0}));
    RefPtr<Sequence> keep(sequence);
    run(sequence);
    tick(0.5f);
    manager_->removeAction(sequence);
    run(sequence);
    tick(2);
    EXPECT_EQ(calls_, (Log{"x", "x"}));
    EXPECT_EQ(node_->getPosition(), Vec2(1.5f, 0));
}

TEST_F(CompositeActionTest, SequenceOfInstantsFinishesInOneStep) {
    run(Sequence::create(note("a"), note("b"), Place::create({3, 4})));
    tick(0);
    EXPECT_EQ(calls_, (Log{"a", "b"}));
    EXPECT_EQ(node_->getPosition(), Vec2(3, 4));
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, SequenceRefusesNullOrEmpty) {
    LogCapture capture;
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 0}), nullptr), nullptr);
    EXPECT_EQ(Sequence::create(Vector<FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(CompositeActionTest, ReversedSequenceRunsBackwards) {
    node_->setPosition(0, 0);
    auto* forth = Sequence::create(MoveBy::create(1, {10, 0}), note("turn"), MoveBy::create(1, {0, 10}));
    run(Sequence::create(forth, forth->reverse()));
    tick(3);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 0));  // back along y first
    tick(1);
    EXPECT_EQ(node_->getPosition(), Vec2(0, 0));
    EXPECT_EQ(calls_, (Log{"turn", "turn"}));
}

// ---- Spawn ----

TEST_F(CompositeActionTest, SpawnRunsSideBySideAndFinishesEachOnItsTime) {
    node_->setPosition(0, 0);
    node_->setRotation(0);
    run(Spawn::create(MoveBy::create(1, {10, 0}), RotateBy::create(0.5f, 90), note("once"),
                      Probe::create(0.5f, &log_, "short")));
    tick(0.25f);
    EXPECT_EQ(calls_, (Log{"once"}));
    EXPECT_FLOAT_EQ(node_->getRotation(), 45);
    tick(0.25f);
    EXPECT_EQ(node_->getRotation(), 90);
    EXPECT_EQ(log_, (Log{"short start", "short stop"}));
    tick(0.5f);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
    EXPECT_EQ(calls_, (Log{"once"}));
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, ReversedSpawnEndsAllItsActionsTogether) {
    node_->setPosition(0, 0);
    node_->setRotation(0);
    auto* spawn = Spawn::create(MoveBy::create(1, {10, 0}), RotateBy::create(0.5f, 90));
    run(Sequence::create(spawn, spawn->reverse()));
    tick(1.25f);
    EXPECT_EQ(node_->getRotation(), 90);  // the shorter reversed action waits for its turn
    tick(0.75f);
    EXPECT_EQ(node_->getRotation(), 0);
    EXPECT_EQ(node_->getPosition(), Vec2(0, 0));
}

// ---- Repeat, RepeatForever ----

TEST_F(CompositeActionTest, RepeatRunsTheGivenNumberOfTimes) {
    for (float dt : {0.05f, 100.0f}) {
        SCOPED_TRACE(dt);
        calls_.clear();
        node_->setPosition(0, 0);
        run(Repeat::create(Sequence::create(MoveBy::create(0.25f, {1, 0}), note("lap")), 3));
        tick(dt, 100);
        EXPECT_EQ(calls_.size(), 3u);
        EXPECT_EQ(node_->getPosition(), Vec2(3, 0));
    }
    calls_.clear();
    run(Repeat::create(note("instant"), 4));
    tick(0);
    EXPECT_EQ(calls_.size(), 4u);
}

TEST_F(CompositeActionTest, RepeatForeverCarriesExcessTimeIntoTheNextRun) {
    node_->setPosition(0, 0);
    run(RepeatForever::create(MoveBy::create(1, {10, 0})));
    tick(0.75f, 2);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 15);

    run(RepeatForever::create(Sequence::create(DelayTime::create(1), note("beat"))));
    tick(2.5f);
    EXPECT_EQ(calls_.size(), 2u);
    tick(0.5f);
    EXPECT_EQ(calls_.size(), 3u);
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 2u);  // never done
}

TEST_F(CompositeActionTest, StoppingRepeatForeverStopsItsRun) {
    auto* forever = run(RepeatForever::create(Probe::create(1, &log_, "lap")));
    tick(1.5f);
    manager_->removeAction(forever);
    EXPECT_EQ(log_, (Log{"lap start", "lap step", "lap stop", "lap start", "lap step", "lap stop"}));
}

// ---- TargetedAction ----

TEST_F(CompositeActionTest, TargetedActionMovesAnotherNode) {
    RefPtr<Node> other = Node::create();
    run(Sequence::create(TargetedAction::create(other.get(), MoveBy::create(1, {5, 0})), note("done")));
    tick(1);
    EXPECT_EQ(other->getPosition(), Vec2(5, 0));
    EXPECT_EQ(node_->getPosition(), Vec2::ZERO);
    EXPECT_EQ(calls_, (Log{"done"}));
}

} // namespace
} // namespace engine
