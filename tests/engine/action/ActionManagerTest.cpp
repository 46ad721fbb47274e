#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::ActionFixture;
using testing::Probe;
using Log = std::vector<std::string>;

using ActionManagerTest = ActionFixture;

TEST_F(ActionManagerTest, StepsTargetsAndTheirActionsInOrderOfArrival) {
    RefPtr<Node> other = Node::create();
    run(Probe::create(1, &log_, "a"));
    manager_->addAction(Probe::create(1, &log_, "c"), other.get(), false);
    run(Probe::create(1, &log_, "b"));
    log_.clear();

    tick(0.1f);

    EXPECT_EQ(log_, (Log{"a step", "b step", "c step"}));
    EXPECT_EQ(manager_->getNumberOfRunningActionsInTarget(node_.get()), 2u);
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 3u);
}

TEST_F(ActionManagerTest, FinishedActionIsStoppedOnceAndDropped) {
    Probe* probe = run(Probe::create(0.5f));
    RefPtr<Probe> keep(probe);

    tick(0.25f, 4);

    EXPECT_EQ(probe->steps, 2);
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(probe->getTarget(), nullptr);
    EXPECT_EQ(probe->updates.back(), 1.0f);
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, KeepsTargetAliveWhileItsActionsRun) {
    const long before = Node::liveNodeCount();
    Node* loose = Node::create();
    manager_->addAction(Probe::create(0.5f), loose, false);
    AutoreleasePool::current()->clear();  // only the manager holds the node now
    EXPECT_EQ(Node::liveNodeCount(), before + 1);

    tick(0.5f);

    EXPECT_EQ(Node::liveNodeCount(), before);
}

TEST_F(ActionManagerTest, PausedTargetWaitsAndResumes) {
    Probe* probe = run(Probe::create(1));
    manager_->pauseTarget(node_.get());
    tick(0.1f, 3);
    EXPECT_EQ(probe->steps, 0);

    manager_->resumeTarget(node_.get());
    tick(0.1f);
    EXPECT_EQ(probe->steps, 1);

    // An action added for a paused target waits with the others.
    manager_->pauseTarget(node_.get());
    Probe* late = Probe::create(1);
    manager_->addAction(late, node_.get(), false);
    tick(0.1f);
    EXPECT_EQ(late->steps, 0);
}

TEST_F(ActionManagerTest, FindsAndRemovesByTag) {
    Probe* first = run(Probe::create(1));
    Probe* second = run(Probe::create(1));
    Probe* untagged = run(Probe::create(1));
    RefPtr<Probe> keepFirst(first), keepSecond(second);
    first->setTag(7);
    second->setTag(7);

    EXPECT_EQ(manager_->getActionByTag(7, node_.get()), first);
    EXPECT_EQ(manager_->getActionByTag(8, node_.get()), nullptr);
    EXPECT_EQ(manager_->getActionByTag(Action::INVALID_TAG, node_.get()), nullptr);

    manager_->removeActionByTag(7, node_.get());
    EXPECT_EQ(first->stops, 1);
    EXPECT_EQ(manager_->getActionByTag(7, node_.get()), second);

    manager_->removeAllActionsByTag(7, node_.get());
    EXPECT_EQ(second->stops, 1);
    EXPECT_EQ(manager_->getNumberOfRunningActionsInTarget(node_.get()), 1u);
    EXPECT_EQ(untagged->stops, 0);
}

TEST_F(ActionManagerTest, RefusesNullAndActionsAlreadyRunning) {
    LogCapture capture;
    Probe* probe = run(Probe::create(1));
    manager_->addAction(probe, node_.get(), false);
    manager_->addAction(nullptr, node_.get(), false);
    manager_->addAction(Probe::create(1), nullptr, false);

    EXPECT_EQ(manager_->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(probe->starts, 1);
    EXPECT_EQ(capture.lines().size(), 3u);
}

// ---- changes made from inside a step ----

TEST_F(ActionManagerTest, ActionAddedDuringStepFirstStepsNextFrame) {
    Probe* added = Probe::create(1);
    Probe* addedElsewhere = Probe::create(1);
    RefPtr<Probe> keep(added), keepElsewhere(addedElsewhere);
    RefPtr<Node> other = Node::create();
    run(CallFunc::create([&] {
        manager_->addAction(added, node_.get(), false);
        manager_->addAction(addedElsewhere, other.get(), false);
    }));

    tick(0.1f);
    EXPECT_EQ(added->steps, 0);
    EXPECT_EQ(addedElsewhere->steps, 0);
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 2u);

    tick(0.1f);
    EXPECT_EQ(added->steps, 1);
    EXPECT_EQ(addedElsewhere->steps, 1);
}

TEST_F(ActionManagerTest, RemovingAnotherActionDuringStepSkipsIt) {
    Probe* later = Probe::create(1, &log_, "later");
    run(CallFunc::create([&] { manager_->removeAction(later); }));
    run(later);
    RefPtr<Probe> keep(later);
    log_.clear();

    tick(0.1f);

    EXPECT_EQ(log_, (Log{"later stop"}));
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionRemovingItselfStopsThere) {
    Sequence* sequence = nullptr;
    sequence = Sequence::create(CallFunc::create([&] { manager_->removeAction(sequence); }),
                                MoveBy::create(1, {1, 0}));
    RefPtr<Sequence> keep(sequence);
    run(sequence);
    Probe* next = run(Probe::create(1));

    tick(0.1f);

    EXPECT_EQ(sequence->getTarget(), nullptr);
    EXPECT_EQ(node_->getPosition(), Vec2::ZERO);  // the move after the call never ran
    EXPECT_EQ(next->steps, 1);                    // the list goes on after the removed action
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, RemovingAllActionsOfTheSteppedTargetStopsTheRest) {
    run(CallFunc::create([&] { manager_->removeAllActionsFromTarget(node_.get()); }));
    Probe* rest = run(Probe::create(1, &log_, "rest"));
    RefPtr<Probe> keep(rest);
    log_.clear();

    tick(0.1f);

    EXPECT_EQ(log_, (Log{"rest stop"}));
    EXPECT_EQ(manager_->getNumberOfRunningActionsInTarget(node_.get()), 0u);

    // The target can get new actions at once; they run from the next frame.
    Probe* again = run(Probe::create(1));
    tick(0.1f);
    EXPECT_EQ(again->steps, 1);
}

TEST_F(ActionManagerTest, RemoveAllActionsFromInsideAStep) {
    RefPtr<Node> other = Node::create();
    Probe* otherProbe = Probe::create(1);
    RefPtr<Probe> keep(otherProbe);
    run(CallFunc::create([&] { manager_->removeAllActions(); }));
    manager_->addAction(otherProbe, other.get(), false);

    tick(0.1f);

    EXPECT_EQ(otherProbe->steps, 0);
    EXPECT_EQ(otherProbe->stops, 1);
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 0u);
}

} // namespace
} // namespace engine
