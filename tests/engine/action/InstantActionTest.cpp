#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::ActionFixture;

using InstantActionTest = ActionFixture;

class FlippableNode : public Node, public Flippable {
public:
    static FlippableNode* create() {
        auto* node = new FlippableNode();
        node->autorelease();
        return node;
    }
    void setFlippedX(bool flipped) override { flippedX_ = flipped; }
    void setFlippedY(bool flipped) override { flippedY_ = flipped; }
    bool isFlippedX() const override { return flippedX_; }
    bool isFlippedY() const override { return flippedY_; }

private:
    bool flippedX_ = false, flippedY_ = false;
};

TEST_F(InstantActionTest, EachRunsOnceOnItsFirstStep) {
    int calls = 0;
    Node* seen = nullptr;
    run(Hide::create());
    run(Place::create({4, 5}));
    run(CallFunc::create([&] { ++calls; }));
    run(CallFuncN::create([&](Node* target) { seen = target; }));

    tick(0);
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->getPosition(), Vec2(4, 5));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, node_.get());
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 0u);

    tick(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(InstantActionTest, VisibilityActionsAndTheirReverses) {
    run(Sequence::create(Show::create(), Show::create()->reverse(), ToggleVisibility::create()));
    tick(0);
    EXPECT_TRUE(node_->isVisible());  // shown, hidden by the reversed Show, toggled back
    run(ToggleVisibility::create());
    tick(0);
    EXPECT_FALSE(node_->isVisible());
}

TEST_F(InstantActionTest, FlipActsOnFlippableNodesOnly) {
    RefPtr<FlippableNode> sprite = FlippableNode::create();
    manager_->addAction(Sequence::create(FlipX::create(true), FlipY::create(true), FlipY::create(true)->reverse()),
                        sprite.get(), false);
    tick(0);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY());

    LogCapture capture;
    run(FlipX::create(true));
    tick(0);
    EXPECT_EQ(capture.count("cannot be flipped"), 1);
}

TEST_F(InstantActionTest, CallFuncRefusesAnEmptyFunction) {
    LogCapture capture;
    EXPECT_EQ(CallFunc::create(nullptr), nullptr);
    EXPECT_EQ(CallFuncN::create(nullptr), nullptr);
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(InstantActionTest, RemoveSelfTakesTheNodeOutOfItsParent) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    manager_->addAction(RemoveSelf::create(), child, false);
    tick(0);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

} // namespace
} // namespace engine
