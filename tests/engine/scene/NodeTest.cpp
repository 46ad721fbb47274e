/*
 * Checks the node tree: transforms, drawing order, stage hooks, timers, actions, listeners,
 * inherited colour and lifetime. Many tests put a node on stage by calling onEnter themselves
 * instead of running a scene, and call visit or the scheduler directly. Created nodes sit in the
 * autorelease pool, which a director step drains, so tests that run frames or clear the pool hold
 * what they still need in a RefPtr. Recording nodes write their hooks and draws to a shared log
 * that is compared as a whole.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

using namespace engine;
using scenetest::HookLog;
using scenetest::RecordingNode;

namespace {

class NodeTest : public scenetest::DirectorTest {};

// The tolerance absorbs float error from sines and cosines. `what` names the failing case, as
// gtest would otherwise report just a line in this helper.
void expectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void expectNear(const Rect& actual, const Rect& expected, const char* what) {
    expectNear(actual.origin, expected.origin, what);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f) << what;
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f) << what;
}

// A 100x50 node configured as each case says.
Node* makeBox(Vec2 position, Vec2 anchor, bool ignoreAnchor, float scaleX, float scaleY, float rotation) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    node->setIgnoreAnchorPointForPosition(ignoreAnchor);
    node->setScale(scaleX, scaleY);
    node->setRotation(rotation);
    return node;
}

} // namespace

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndClockwiseRotation) {
    // Worked example for the ignored anchor with scale 2: unscaled, the box spans (10, 20) to
    // (110, 70) and its pivot is the centre (60, 45). Doubling around that gives 200x100 starting
    // at (60 - 100, 45 - 50) = (-40, -5).
    struct Case {
        const char* name;
        Vec2 position, anchor;
        bool ignoreAnchor;
        float scaleX, scaleY, rotation;
        Rect expected;
    } cases[] = {
        {"origin anchor", {10, 20}, {0, 0}, false, 1, 1, 0, {10, 20, 100, 50}},
        {"centre anchor", {10, 20}, {0.5f, 0.5f}, false, 1, 1, 0, {-40, -5, 100, 50}},
        {"ignored anchor places the origin", {10, 20}, {0.5f, 0.5f}, true, 1, 1, 0, {10, 20, 100, 50}},
        {"ignored anchor still pivots the scale", {10, 20}, {0.5f, 0.5f}, true, 2, 2, 0, {-40, -5, 200, 100}},
        {"scale per axis", {10, 20}, {0, 0}, false, 2, 3, 0, {10, 20, 200, 150}},
        {"negative scale mirrors", {10, 20}, {0, 0}, false, -1, 1, 0, {-90, 20, 100, 50}},
        {"rotation is clockwise", {0, 0}, {0, 0}, false, 1, 1, 90, {0, -100, 50, 100}},
        {"rotation pivots on the anchor", {0, 0}, {0.5f, 0.5f}, false, 1, 1, 90, {-25, -50, 50, 100}},
    };
    // A clockwise quarter turn takes (x, y) to (y, -x). A box of 100x50 at the origin therefore
    // ends up covering x 0 to 50 and y -100 to 0, which is the {0, -100, 50, 100} of the table.
    for (const Case& c : cases) {
        Node* node = makeBox(c.position, c.anchor, c.ignoreAnchor, c.scaleX, c.scaleY, c.rotation);
        expectNear(node->getBoundingBox(), c.expected, c.name);
    }
}

TEST_F(NodeTest, PointsMapThroughParentsAndBack) {
    Node* root = Node::create();
    root->setPosition(100, 100);
    root->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize(Size(40, 40));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(90);
    root->addChild(child);
    Node* leaf = Node::create();
    // The tangent of 45 degrees is 1, so a point 10 up moves 10 to the right. With the node's own
    // x of 5 it lands at 15 in the parent.
    leaf->setSkewX(45);
    leaf->setPosition(5, 0);
    child->addChild(leaf);

    // child's anchor (20,20) sits at (10,10) in root, i.e. (120,120) in the world.
    expectNear(child->convertToWorldSpace(Vec2(20, 20)), Vec2(120, 120), "anchor");
    // The AR forms count from the anchor point instead of the content origin, so a zero vector
    // here means the same spot as (20, 20) above.
    expectNear(child->convertToWorldSpaceAR(Vec2()), Vec2(120, 120), "anchor AR");
    // One point to the right of the anchor turns clockwise: it lands below the anchor, scaled by two.
    expectNear(child->convertToWorldSpace(Vec2(21, 20)), Vec2(120, 118), "clockwise");
    // Skew x shifts points right by their height.
    expectNear(leaf->getNodeToParentTransform().transformPoint(Vec2(0, 10)), Vec2(15, 10), "skew");

    // The rightmost matrix is applied first: a point goes from leaf to child to root. Another
    // order would give a different result, since rotation, skew and translation do not commute.
    Mat4 product = root->getNodeToParentTransform() * child->getNodeToParentTransform() *
                   leaf->getNodeToParentTransform();
    Vec2 p(3, 7);
    expectNear(leaf->convertToWorldSpace(p), product.transformPoint(p), "product of parents");
    // Converting to node space inverts the whole chain, so arbitrary world points must come back
    // to themselves even through skew, rotation and scale.
    for (Vec2 world : {Vec2(0, 0), Vec2(123, -45), Vec2(7.5f, 300)}) {
        expectNear(leaf->convertToWorldSpace(leaf->convertToNodeSpace(world)), world, "round trip");
        expectNear(child->convertToWorldSpaceAR(child->convertToNodeSpaceAR(world)), world, "round trip AR");
    }

    // An additional transform works in the node's own space: turned clockwise, +x in it is -y outside.
    Rect before = child->getBoundingBox();
    child->setAdditionalTransform(Mat4::translation(5, 0, 0));
    // The bounding box is measured in root's space, so root's own scale of two plays no part and
    // the shift is 5, not 10.
    expectNear(child->getBoundingBox().origin, before.origin - Vec2(0, 5), "additional transform");
    child->setAdditionalTransform(Mat4::IDENTITY);
    expectNear(child->getBoundingBox(), before, "identity removes it");
}

TEST_F(NodeTest, LayersAndScenesFillTheDesignAreaFromTheirPosition) {
    Layer* layer = Layer::create();
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getContentSize(), director->getWinSize());
    EXPECT_EQ(director->getWinSize(), Size(640, 960));
    layer->setPosition(10, 0);
    expectNear(layer->getBoundingBox(), Rect(10, 0, 640, 960), "layer");
    Scene* scene = Scene::create();
    EXPECT_TRUE(scene->isIgnoreAnchorPointForPosition());
    scene->addChild(layer);
    Node* deep = Node::create();
    layer->addChild(deep);
    // The lookup climbs through the layer to the scene at the top; a node whose tree has no scene
    // gets null.
    EXPECT_EQ(deep->getScene(), scene);
    EXPECT_EQ(Node::create()->getScene(), nullptr);
}

TEST_F(NodeTest, VisitDrawsByZThenArrivalWithNegativeZBeforeTheParent) {
    auto* parent = RecordingNode::create("p", &log);
    // Children 1 and 4 share z -1 and come before the parent in the order they were added. The two
    // with z 0 follow the parent, and the one with z 2 is last.
    const int zs[] = {0, -1, 2, 0, -1};
    std::vector<RecordingNode*> kids;
    for (int i = 0; i < 5; ++i) {
        kids.push_back(RecordingNode::create(std::to_string(i), &log));
        parent->addChild(kids.back(), zs[i]);
    }
    parent->visit(nullptr, Mat4::IDENTITY, 0);
    EXPECT_EQ(log, (HookLog{"1:draw", "4:draw", "p:draw", "0:draw", "3:draw", "2:draw"}));

    // A reorder puts the child behind the others of its z; setLocalZOrder goes through the parent.
    log.clear();
    parent->reorderChild(kids[0], 0);
    kids[4]->setLocalZOrder(5);
    kids[1]->setVisible(false);
    parent->visit(nullptr, Mat4::IDENTITY, 0);
    EXPECT_EQ(log, (HookLog{"p:draw", "3:draw", "0:draw", "2:draw", "4:draw"}));
    // Hiding affects drawing only. The invisible child keeps its z of -1 and so stays first in the
    // child list.
    EXPECT_EQ(parent->getChildren().at(0), kids[1]);
}

TEST_F(NodeTest, VisitSurvivesChildrenRemovedWhileDrawing) {
    struct Remover : Node {
        Node* victim = nullptr;
        int draws = 0;
        void draw(Renderer*, const Mat4&, uint32_t) override {
            ++draws;
            // The removal happens in the middle of the parent's walk over its children, which must
            // cope with the list changing under it.
            if (victim) victim->removeFromParent();
            victim = nullptr;
        }
    };
    Node* parent = Node::create();
    auto* remover = new Remover();
    remover->autorelease();
    auto* victim = RecordingNode::create("victim", &log);
    remover->victim = victim;
    parent->addChild(remover, 0);
    // The higher z puts the victim after the remover in drawing order, so it is still waiting for
    // its turn when it is removed.
    parent->addChild(victim, 1);
    long before = Node::liveNodeCount();
    parent->visit(nullptr, Mat4::IDENTITY, 0);
    EXPECT_EQ(remover->draws, 1);
    // No exit hooks appear because the parent was never on stage; cleanup is reported all the
    // same.
    EXPECT_EQ(log, (HookLog{"victim:cleanup"})) << "the removed sibling is not drawn";
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // The parent has no owner but the pool, so draining it takes down the parent and, through it,
    // the remover. `before` was counted with all three nodes alive.
    AutoreleasePool::current()->clear();
    EXPECT_EQ(Node::liveNodeCount(), before - 3);  // parent, remover and victim are gone
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    LogCapture capture;
    second->addChild(child);
    // The failed assertion is logged and execution continues, which lets the test check that both
    // parents are unchanged.
    EXPECT_TRUE(capture.contains("Assert failed"));
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

TEST_F(NodeTest, HooksFollowAddingAndRemovingOnARunningParent) {
    auto* parent = RecordingNode::create("p", &log);
    // Entering by hand makes this node a running parent without a scene or a director frame.
    parent->onEnter();
    log.clear();
    // Added before the parent finished entering: the finish hook comes with the parent's, once.
    parent->addChild(RecordingNode::create("e", &log));
    parent->onEnterTransitionDidFinish();
    EXPECT_EQ(log, (HookLog{"e:enter", "p:enterFinished", "e:enterFinished"}));
    auto* child = RecordingNode::create("c", &log);
    // The grandchild is attached while its parent is still off stage, so the later addChild brings
    // in a whole subtree at once.
    child->addChild(RecordingNode::create("g", &log));
    log.clear();
    parent->addChild(child);
    // This parent has finished entering, so adding runs both phases immediately: the whole subtree
    // enters before the first finish hook is called.
    EXPECT_EQ(log, (HookLog{"c:enter", "g:enter", "c:enterFinished", "g:enterFinished"}));
    EXPECT_TRUE(child->isRunning());

    // Each phase covers the whole subtree, parent first, before the next one begins. Cleanup comes
    // last and only when it is asked for.
    struct Case {
        bool cleanup;
        HookLog expected;
    } cases[] = {
        {false, {"c:exitStart", "g:exitStart", "c:exit", "g:exit"}},
        {true, {"c:exitStart", "g:exitStart", "c:exit", "g:exit", "c:cleanup", "g:cleanup"}},
    };
    // Removal gives up the parent's reference, and this one carries the child over until it is
    // added again.
    RefPtr<Node> keep(child);
    for (const Case& c : cases) {
        log.clear();
        parent->removeChild(child, c.cleanup);
        EXPECT_EQ(log, c.expected) << c.cleanup;
        EXPECT_FALSE(child->isRunning());
        EXPECT_EQ(child->getParent(), nullptr);
        // Puts the child back on stage so that the next case starts from the same state; the hooks
        // this logs are cleared at the top of the loop.
        parent->addChild(child);
    }

    // Off stage nothing is called.
    Node* idle = Node::create();
    log.clear();
    idle->addChild(RecordingNode::create("x", &log));
    idle->removeAllChildren();
    // Cleanup does not depend on the stage: the child gets it although neither node ever entered.
    EXPECT_EQ(log, (HookLog{"x:cleanup"}));
    parent->onExit();
}

TEST_F(NodeTest, OnlyCleanupStopsTheScheduledEntriesOfARemovedChild) {
    struct Case {
        bool cleanup;
        // Without cleanup the entry stays registered, is paused off stage and fires once more
        // after the child returns, for 2 calls in all. With cleanup it is gone and the count stays
        // at 1.
        bool scheduledAfterRemoval;
        int callsAfterReadding;
    } cases[] = {{false, true, 1}, {true, false, 0}};
    Node* parent = Node::create();
    parent->onEnter();
    for (const Case& c : cases) {
        Node* child = Node::create();
        RefPtr<Node> keep(child);
        parent->addChild(child);
        int calls = 0;
        child->schedule([&](float) { ++calls; }, "tick");
        // Updating the scheduler directly runs no frame, so the pool is not drained and `parent`
        // can remain a plain pointer.
        director->getScheduler()->update(0.1f);
        EXPECT_EQ(calls, 1);
        parent->removeChild(child, c.cleanup);
        EXPECT_EQ(child->isScheduled("tick"), c.scheduledAfterRemoval) << c.cleanup;
        director->getScheduler()->update(0.1f);
        EXPECT_EQ(calls, 1) << "an off-stage node's entries wait";
        parent->addChild(child);
        director->getScheduler()->update(0.1f);
        EXPECT_EQ(calls, 1 + c.callsAfterReadding) << c.cleanup;
        child->removeFromParent();
    }
    parent->onExit();
}

TEST_F(NodeTest, UpdateAndTimersOfANodeStopWhenItGoes) {
    struct Ticker : Node {
        // The counter lives outside the node so that it can still be read after the node is
        // destroyed.
        int* updates = nullptr;
        void update(float) override { ++*updates; }
    };
    int updates = 0, timers = 0;
    // Deliberately not autoreleased: the test owns the only reference, so the release below
    // destroys the node at once.
    auto* node = new Ticker();
    node->updates = &updates;
    node->onEnter();
    node->scheduleUpdate();
    node->schedule([&](float) { ++timers; }, 0.0f, "t");
    director->getScheduler()->update(0.1f);
    node->onExit();
    node->release();  // the destructor takes its entries with it
    // An entry that outlived the node would call into freed memory here. Both counters staying at
    // 1 shows that neither the update nor the timer ran again.
    director->getScheduler()->update(0.1f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(timers, 1);
}

TEST_F(NodeTest, OpacityAndColourCascadeThroughEnabledParents) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    child->setOpacity(128);
    grandchild->setOpacity(200);
    parent->addChild(child);
    child->addChild(grandchild);
    // Displayed opacity is the node's own value times the parent's displayed value over 255, in
    // integer arithmetic: 128 * 128 / 255 is 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 128 * 128 / 255);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 200) << "the child does not cascade";
    child->setCascadeOpacityEnabled(true);
    // Multiplies by the child's displayed 64, not its own 128: 200 * 64 / 255 is 50. When the
    // parent goes back to 255, the result rises to 200 * 128 / 255 = 100.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 200 * (128 * 128 / 255) / 255);
    parent->setOpacity(255);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 200 * 128 / 255);
    parent->setCascadeOpacityEnabled(false);
    // Switching the cascade off takes effect at once, without another setOpacity call, and the
    // child's own value was not touched by any of this.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 128, 0));
    // The child's own colour is white, so multiplying leaves the parent's colour as it is, for
    // example 255 * 128 / 255 = 128 for green.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 128, 0));
    EXPECT_EQ(child->getColor(), Color3B::WHITE);
    RefPtr<Node> keep(child);
    child->removeFromParent();
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE) << "a removed child shows its own colour";
}

TEST_F(NodeTest, FindNodeByNameSearchesDepthFirstInChildOrder) {
    Node* root = Node::create();
    Node* a = Node::create();
    Node* deepInA = Node::create();
    Node* b = Node::create();
    deepInA->setName("target");
    b->setName("target");
    root->addChild(a);
    a->addChild(Node::create());
    a->addChild(deepInA);
    root->addChild(b);
    // The search finishes a's whole subtree before it looks at b, so the deeper match wins.
    // getChildByName looks at direct children only and therefore finds b.
    EXPECT_EQ(root->findNodeByName("target"), deepInA);
    EXPECT_EQ(root->getChildByName("target"), b);
    EXPECT_EQ(root->findNodeByName("none"), nullptr);
    b->setLocalZOrder(-1);  // now b comes first in child order
    // The new z already counts here although no visit has happened since it changed.
    EXPECT_EQ(root->findNodeByName("target"), b);
}

TEST_F(NodeTest, ChildrenAreFoundAndRemovedByTagAndName) {
    Node* root = Node::create();
    Node* tagged = Node::create();
    Node* named = Node::create();
    // The third argument selects the overload: a number is stored as the tag, a string as the
    // name.
    root->addChild(tagged, 0, 7);
    root->addChild(named, 0, "n");
    EXPECT_EQ(root->getChildByTag(7), tagged);
    EXPECT_EQ(root->getChildByName("n"), named);
    root->removeChildByTag(7);
    root->removeChildByName("n");
    EXPECT_EQ(root->getChildrenCount(), 0u);
    LogCapture capture;
    // Asking for a child that is no longer there is harmless to the tree but leaves one line in
    // the log.
    root->removeChildByTag(7);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(NodeTest, ComponentsAreKeptByNameAndFollowTheStage) {
    struct Probe : Component {
        HookLog* log = nullptr;
        void onAdd() override { log->push_back("add"); }
        void onRemove() override { log->push_back("remove"); }
        void onEnter() override { log->push_back("enter"); }
        void onExit() override { log->push_back("exit"); }
    };
    auto* probe = new Probe();
    probe->autorelease();
    // Has to be set before addComponent, because onAdd writes through this pointer as soon as the
    // component is attached.
    probe->log = &log;
    probe->setName("probe");
    Node* node = Node::create();
    EXPECT_TRUE(node->addComponent(probe));
    EXPECT_EQ(probe->getOwner(), node);
    Component* clash = Component::create();
    clash->setName("probe");
    // Names are unique within a node: the second component is refused and the first stays in
    // place.
    EXPECT_FALSE(node->addComponent(clash));
    EXPECT_EQ(node->getComponent("probe"), probe);
    node->onEnter();
    node->onExit();
    EXPECT_TRUE(node->removeComponent("probe"));
    EXPECT_FALSE(node->removeComponent("probe"));
    // The probe can still be read after its removal because the pool, not yet drained, holds a
    // reference to it.
    EXPECT_EQ(probe->getOwner(), nullptr);
    EXPECT_EQ(log, (HookLog{"add", "enter", "exit", "remove"}));
}

TEST_F(NodeTest, TreesLeaveNoNodeBehind) {
    long before = Node::liveNodeCount();
    {
        RefPtr<Node> root(Node::create());
        for (int i = 0; i < 10; ++i) {
            Node* child = Node::create();
            child->addChild(Node::create());
            // Spreads the children over z 0, 1 and 2, so ownership is also checked with a list
            // that needs sorting.
            root->addChild(child, i % 3);
        }
        root->onEnter();
        root->onExit();
        // Until the pool is drained its references would keep removed nodes alive. From here on
        // the tree alone owns its nodes: one root plus ten pairs, 21 in all.
        AutoreleasePool::current()->clear();
        EXPECT_EQ(Node::liveNodeCount(), before + 21);
        root->removeChild(root->getChildren().at(0));
        // The removed child takes its own child with it, so the count drops by two. The remaining
        // 19 go when `root` leaves the block.
        EXPECT_EQ(Node::liveNodeCount(), before + 19);
    }
    EXPECT_EQ(Node::liveNodeCount(), before);
}

namespace {

// Counts its steps; never ends on its own.
class CountingAction : public FiniteTimeAction {
public:
    static CountingAction* create(int* steps) {
        auto* action = new CountingAction();
        action->steps_ = steps;
        action->autorelease();
        return action;
    }
    // The copy shares the caller's counter, so steps of an original and its clone would add up in
    // one place.
    CountingAction* clone() const override { return create(steps_); }
    CountingAction* reverse() const override { return nullptr; }
    // An action that finished would leave the running list by itself, and the counts below could
    // no longer show that cleanup removed it.
    bool isDone() const override { return false; }
    void step(float) override { ++*steps_; }

private:
    int* steps_ = nullptr;
};

} // namespace

TEST_F(NodeTest, ActionsWaitOffStageAndStopWithCleanup) {
    int steps = 0;
    RefPtr<Node> parent(Node::create());  // frames drain the pool
    parent->onEnter();
    Node* node = Node::create();
    RefPtr<Node> keep(node);
    // The node is not on stage yet, so the action is registered but waits.
    node->runAction(CountingAction::create(&steps));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    director->step(0.1f);
    EXPECT_EQ(steps, 0) << "off stage the action is paused";
    parent->addChild(node);
    director->step(0.1f);
    EXPECT_EQ(steps, 1);
    parent->removeChild(node, false);
    director->step(0.1f);
    EXPECT_EQ(steps, 1);
    // Removal without cleanup only pauses the action: it still counts as running but receives no
    // steps. The removal with cleanup below drops it for good.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    parent->addChild(node);
    parent->removeChild(node, true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    parent->onExit();
}

TEST_F(NodeTest, ListenersOfANodeGoWithItsCleanupOrItsEnd) {
    EventDispatcher* dispatcher = director->getEventDispatcher();
    auto makeListener = [] {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        return listener;
    };
    Node* parent = Node::create();
    Node* cleaned = Node::create();
    parent->addChild(cleaned);
    dispatcher->addEventListenerWithSceneGraphPriority(makeListener(), cleaned);
    // Has no parent and no RefPtr, so the pool is its only owner and clearing the pool destroys it
    // along with its listener.
    Node* destroyed = Node::create();
    dispatcher->addEventListenerWithSceneGraphPriority(makeListener(), destroyed);
    EXPECT_EQ(dispatcher->getListenerCount(), 2u);
    parent->removeChild(cleaned, true);
    // Only the listener of the removed node is gone. The cleaned node itself is still alive in the
    // pool, so it was the cleanup that removed it and not the destructor.
    EXPECT_EQ(dispatcher->getListenerCount(), 1u);
    AutoreleasePool::current()->clear();  // `destroyed` goes
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

TEST_F(NodeTest, VisitFlagsReportTransformChangesFromAnyAncestor) {
    struct FlagProbe : Node {
        uint32_t flags = 0;
        void draw(Renderer*, const Mat4&, uint32_t f) override { flags = f; }
    };
    RefPtr<Node> root(Node::create());
    Node* parent = Node::create();
    auto* probe = new FlagProbe();
    probe->autorelease();
    root->addChild(parent);
    parent->addChild(probe);
    auto visit = [&] {
        // Starts from all bits set so that a visit which skipped the draw cannot pass for one that
        // reported no change.
        probe->flags = 0xff;
        root->visit(nullptr, Mat4::IDENTITY, 0);
        return probe->flags & kFlagTransformDirty;
    };
    EXPECT_TRUE(visit()) << "first visit";
    EXPECT_FALSE(visit()) << "nothing moved";
    parent->setPosition(5, 5);
    EXPECT_TRUE(visit()) << "the parent moved";
    EXPECT_FALSE(visit());
    parent->setVisible(false);
    // The order matters: the root moves and is visited while the branch is hidden, which uses up
    // the root's own change. The hidden branch must remember it missed one and report it when it
    // is next drawn.
    root->visit(nullptr, Mat4::IDENTITY, 0);
    root->setScale(2.0f);
    root->visit(nullptr, Mat4::IDENTITY, 0);  // the root's change is reported while the branch is hidden
    parent->setVisible(true);
    EXPECT_TRUE(visit()) << "moved while hidden";
    probe->setContentSize(Size(1, 1));
    // Visits directly because the helper above masks out everything but the transform flag.
    root->visit(nullptr, Mat4::IDENTITY, 0);
    EXPECT_TRUE(probe->flags & kFlagContentSizeDirty);
}

namespace {

// A node that takes its children down itself before the base destructor runs, as the workshop's step
// layers do; the removal must not try to hold the dying node.
class TidyNode : public Node {
public:
    static TidyNode* create() {
        auto* node = new TidyNode();
        node->autorelease();
        return node;
    }
    ~TidyNode() override {
        // Covers two ways of removal from a destructor: one child looked up by name, then all that
        // are left.
        if (Node* first = getChildByName("first")) removeChild(first, true);
        removeAllChildrenWithCleanup(true);
    }
};

TEST_F(NodeTest, ADestructorMayRemoveItsChildrenFirst) {
    RefPtr<Node> survivor(Node::create());
    {
        RefPtr<TidyNode> parent(TidyNode::create());
        Node* first = Node::create();
        first->setName("first");
        parent->addChild(first);
        parent->addChild(survivor.get());
        Scene* scene = Scene::create();
        director->runWithScene(scene);
        // This frame also drains the pool, so from here the parent lives through its RefPtr, and
        // `first` through its parent.
        director->step(1.0f / 60);
        scene->addChild(parent.get());
        // The parent has been on stage and was removed with cleanup before it dies, so its
        // destructor works on children that have already been through their exit.
        scene->removeChild(parent.get(), true);
        AutoreleasePool::current()->clear();
    }
    // The parent went with its children detached, the survivor still whole (the sanitizer watches the rest).
    EXPECT_EQ(survivor->getParent(), nullptr);
    // Only the RefPtr above still counts; a reference the dying parent failed to give back would
    // make this 2.
    EXPECT_EQ(survivor->getReferenceCount(), 1u);
}

} // namespace
