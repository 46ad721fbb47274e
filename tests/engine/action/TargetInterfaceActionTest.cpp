/*
 * Checks actions that need more than a plain node: progress actions drive a ProgressTarget, and
 * Animate drives a SpriteFrameTarget. Two small node classes implement these interfaces and keep
 * what they are given, so a test can add an action to the fixture's manager, advance time with
 * tick() and read the outcome back. The animation tests build on the same fixture and add a
 * texture, four frames and a sprite.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionTestSupport.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Animation.h"

namespace engine {
namespace {

using testing::ActionFixture;

class ProgressNode : public Node, public ProgressTarget {
public:
    // The new node is handed to the autorelease pool, so a caller that wants to keep it takes a
    // RefPtr, as the tests do.
    static ProgressNode* create() {
        auto* node = new ProgressNode();
        node->autorelease();
        return node;
    }
    void setPercentage(float percentage) override { percentage_ = percentage; }
    float getPercentage() const override { return percentage_; }

private:
    float percentage_ = 0;
};

class FrameNode : public Node, public SpriteFrameTarget {
public:
    static FrameNode* create() {
        auto* node = new FrameNode();
        node->autorelease();
        return node;
    }
    // Each call is logged, even when the frame is the one already shown, so a needless repeat
    // appears as an extra entry in the list.
    void setSpriteFrame(SpriteFrame* frame) override {
        frame_ = frame;
        shown.push_back(frame);
    }
    SpriteFrame* getSpriteFrame() const override { return frame_.get(); }

    // These pointers own nothing; the fixture's frames_ keeps the frames alive.
    std::vector<SpriteFrame*> shown;

private:
    RefPtr<SpriteFrame> frame_;
};

using TargetInterfaceActionTest = ActionFixture;

TEST_F(TargetInterfaceActionTest, ProgressMovesThePercentage) {
    RefPtr<ProgressNode> bar = ProgressNode::create();
    bar->setPercentage(20);
    manager_->addAction(ProgressTo::create(1, 60), bar.get(), false);
    // ProgressTo starts from the current value: half-way from 20 to 60 is 40.
    tick(0.5f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 40);
    tick(0.5f);
    EXPECT_EQ(bar->getPercentage(), 60);

    // The reversed action runs from 90 back to 10, so the bar peaks after one second and ends
    // where it began.
    manager_->addAction(Sequence::create(ProgressFromTo::create(1, 10, 90), ProgressFromTo::create(1, 10, 90)->reverse()),
                        bar.get(), false);
    tick(1);
    EXPECT_EQ(bar->getPercentage(), 90);
    tick(1);
    EXPECT_EQ(bar->getPercentage(), 10);
}

TEST_F(TargetInterfaceActionTest, ProgressOnAPlainNodeSaysSoOnceAndDoesNothing) {
    LogCapture capture;
    run(ProgressTo::create(1, 50));
    // Four ticks span the action's full second, so a message logged on each tick would be counted
    // more than once.
    tick(0.25f, 4);
    EXPECT_EQ(capture.count("shows no progress"), 1);
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 0u);
}

class AnimateTest : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        texture_ = adoptRef(new Texture2D());
        for (int i = 0; i < 4; ++i) frames_.pushBack(SpriteFrame::createWithTexture(texture_.get(), Rect(i * 10.0f, 0, 10, 10)));
        sprite_ = FrameNode::create();
        // The animations use frames 0 to 2. Frame 3 is kept as the original, so a restored frame
        // cannot be mistaken for an animated one. The log is then cleared so that it holds just
        // what the action sets.
        sprite_->setSpriteFrame(frames_.at(3));
        sprite_->shown.clear();
    }
    void TearDown() override {
        sprite_ = nullptr;
        ActionFixture::TearDown();
    }
    // Three frames of 0.1 s make a loop of 0.3 s; zero loops means endless play.
    Animation* animation(unsigned int loops, bool restore) {
        Vector<SpriteFrame*> three{frames_.at(0), frames_.at(1), frames_.at(2)};
        Animation* a = Animation::create(three, 0.1f, loops);
        a->setRestoreOriginalFrame(restore);
        return a;
    }

    RefPtr<Texture2D> texture_;
    Vector<SpriteFrame*> frames_;
    RefPtr<FrameNode> sprite_;
};

TEST_F(AnimateTest, ShowsEachFrameInItsSliceForEveryLoop) {
    manager_->addAction(Animate::create(animation(2, false)), sprite_.get(), false);
    // Starting with half a slice puts the samples at 0.05, 0.15 and so on, away from the slice
    // edges where float rounding could pick the neighbouring frame. The seventh tick reaches 0.65
    // s, past the 0.6 s of two loops, and must finish the action without showing another frame.
    tick(0.05f);
    for (int i = 0; i < 6; ++i) tick(0.1f);
    const std::vector<SpriteFrame*> expected{frames_.at(0), frames_.at(1), frames_.at(2),
                                             frames_.at(0), frames_.at(1), frames_.at(2)};
    EXPECT_EQ(sprite_->shown, expected);
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite_->getSpriteFrame(), frames_.at(2));
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenStoppedOrDone) {
    Animate* animate = Animate::create(animation(1, true));
    manager_->addAction(animate, sprite_.get(), false);
    // 0.15 s lies in the second slice, 0.1 to 0.2, hence frame 1. Removing the action midway must
    // bring frame 3 back.
    tick(0.15f);
    EXPECT_EQ(sprite_->getSpriteFrame(), frames_.at(1));
    manager_->removeAction(animate);
    EXPECT_EQ(sprite_->getSpriteFrame(), frames_.at(3));

    manager_->addAction(Animate::create(animation(1, true)), sprite_.get(), false);
    // This time the action runs past its 0.3 s and restores the frame by finishing, not by being
    // removed.
    tick(0.35f);
    EXPECT_EQ(sprite_->getSpriteFrame(), frames_.at(3));
}

TEST_F(AnimateTest, NoLoopsPlaysForever) {
    manager_->addAction(Animate::create(animation(0, false)), sprite_.get(), false);
    tick(0.05f);
    tick(0.1f, 31);  // 3.15 s: half-way through the second frame of the eleventh loop
    EXPECT_EQ(manager_->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(sprite_->getSpriteFrame(), frames_.at(1));
}

TEST_F(AnimateTest, ReverseShowsTheFramesBackwards) {
    manager_->addAction(Animate::create(animation(1, false))->reverse(), sprite_.get(), false);
    tick(0.05f);
    tick(0.1f, 2);
    const std::vector<SpriteFrame*> expected{frames_.at(2), frames_.at(1), frames_.at(0)};
    EXPECT_EQ(sprite_->shown, expected);
}

// An animation without frames and a null one are both refused with a null result and one log line
// each.
TEST_F(AnimateTest, RefusesAnEmptyAnimation) {
    LogCapture capture;
    EXPECT_EQ(Animate::create(Animation::create()), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(capture.lines().size(), 2u);
}

} // namespace
} // namespace engine
