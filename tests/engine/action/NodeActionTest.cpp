/*
 * Runs actions on nodes through the director: a test puts a node in the fixture's running scene,
 * starts actions with runAction, and moves time on with frame(), which calls Director::step.
 * Results are read from the node's position, its running-action count or values captured by
 * callbacks. The director, the autorelease pool and the live-node count are shared between tests,
 * so setup takes a baseline count and teardown checks that it is reached again.
 */
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Actions as the game runs them: through Node and the director's frame.
class NodeActionTest : public ::testing::Test {
protected:
    // The director is reset before the baseline is taken, so nodes dropped by the reset do not
    // count. The zero-length step gives the scene a frame without using up action time.
    void SetUp() override {
        director_->reset();
        liveNodes_ = Node::liveNodeCount();
        scene_ = Scene::create();
        director_->runWithScene(scene_.get());
        director_->step(0);
    }
    // The order matters: the fixture, the director and the pool may each hold the last reference
    // to a node, so all three let go before the count is compared.
    void TearDown() override {
        scene_ = nullptr;
        director_->reset();
        AutoreleasePool::current()->clear();
        EXPECT_EQ(Node::liveNodeCount(), liveNodes_);
    }
    void frame(float dt, int count = 1) {
        for (int i = 0; i < count; ++i) director_->step(dt);
    }
    /// A node on stage that only its parent holds.
    Node* stagedNode() {
        Node* node = Node::create();
        scene_->addChild(node);
        return node;
    }

    Director* director_ = Director::getInstance();
    RefPtr<Scene> scene_;
    long liveNodes_ = 0;
};

TEST_F(NodeActionTest, OneStepPerFrame) {
    Node* node = stagedNode();
    node->runAction(MoveBy::create(1, {60, 0}));
    // Thirty frames make half of the one-second move, so 60 * 0.5 = 30; stepping an action twice
    // per frame would give 60.
    frame(1.0f / 60, 30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
}

TEST_F(NodeActionTest, StopsAndFindsByTag) {
    Node* node = stagedNode();
    Action* blink = node->runAction(Blink::create(1, 3));
    Action* move = node->runAction(MoveBy::create(1, {1, 0}));
    node->runAction(RotateBy::create(1, 10))->setTag(5);
    blink->setTag(5);
    move->setTag(9);

    EXPECT_EQ(node->getActionByTag(9), move);
    EXPECT_EQ(node->getActionByTag(5), blink);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);

    // Blink and rotation share tag 5. Lookup gave the one started first, and this call stops one
    // action, leaving two; stopAllActionsByTag then takes the rotation too.
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_NE(node->getActionByTag(5), nullptr);  // the rotation still has it
    node->stopAllActionsByTag(5);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    node->stopAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeActionTest, ActionsWaitWhileTheNodeIsOffStage) {
    // The RefPtr keeps the node alive while it has no parent.
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(1, {10, 0}));
    frame(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);

    scene_->addChild(node.get());
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);

    node->removeFromParentAndCleanup(false);  // leaves the stage, keeps its actions
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    scene_->addChild(node.get());
    // Time off stage does not count: 0.5 s and 0.25 s on stage give 10 * 0.75 = 7.5.
    frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 7.5f);
}

TEST_F(NodeActionTest, CallbackRemovingItsOwnNodeEndsTheSequence) {
    for (bool useRemoveSelf : {false, true}) {
        SCOPED_TRACE(useRemoveSelf);
        const long before = Node::liveNodeCount();
        Node* node = stagedNode();
        bool later = false;
        Vec2 seenAfterRemoval;
        FiniteTimeAction* remove = useRemoveSelf ? static_cast<FiniteTimeAction*>(RemoveSelf::create())
                                                 : CallFuncN::create([](Node* n) {
                                                       n->removeFromParent();
                                                       n->setName("still alive");  // ASan knows if not
                                                   });
        node->runAction(Sequence::create(
            MoveBy::create(0.1f, {3, 0}), remove,
            CallFuncN::create([&](Node* n) { later = true; n->setPosition(0, 0); }), MoveBy::create(1, {1, 0})));
        node->runAction(CallFuncN::create([&](Node* n) { seenAfterRemoval = n->getPosition(); }));
        // Dropping the pool's references now means a node that outlives the frame is held by
        // something else, which the final count would show.
        AutoreleasePool::current()->clear();  // the scene holds the node, and the action manager

        // One frame of 0.2 s covers the 0.1 s move and the removal, with 0.1 s left over that
        // would reach the later callback if the sequence carried on.
        frame(0.2f);

        EXPECT_FALSE(later) << "the sequence went on after its node was cleaned up";
        EXPECT_EQ(seenAfterRemoval, Vec2::ZERO);  // the second action was removed before it ran
        EXPECT_EQ(scene_->getChildrenCount(), 0u);
        EXPECT_EQ(Node::liveNodeCount(), before) << "the removed node must go once the frame is over";
    }
}

TEST_F(NodeActionTest, StopAllActionsFromInsideAStep) {
    Node* node = stagedNode();
    bool afterStop = false;
    // The callback stops its own action while it is being stepped, then adds a move to the same
    // node; the single action counted afterwards is that move.
    node->runAction(CallFuncN::create([](Node* n) {
        n->stopAllActions();
        n->runAction(MoveBy::create(1, {10, 0}));
    }));
    node->runAction(CallFunc::create([&] { afterStop = true; }));

    frame(0.5f);
    EXPECT_FALSE(afterStop);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getPositionX(), 0);  // the new move starts with the next frame

    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
}

} // namespace
} // namespace engine
