#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine::testing {

/// An interval action that records what is done to it, into its own lists and an optional shared log.
class Probe : public ActionInterval {
public:
    static Probe* create(float duration, std::vector<std::string>* log = nullptr,
                         std::string name = "probe") {
        auto* probe = new Probe();
        probe->setDuration(duration);
        probe->log_ = log;
        probe->name_ = std::move(name);
        probe->autorelease();
        return probe;
    }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        ++starts;
        record("start");
    }
    void stop() override {
        ++stops;
        record("stop");
        ActionInterval::stop();
    }
    void step(float dt) override {
        ++steps;
        record("step");
        ActionInterval::step(dt);
    }
    void update(float time) override { updates.push_back(time); }

    Probe* clone() const override { return create(duration_, log_, name_); }
    Probe* reverse() const override { return clone(); }

    int starts = 0, stops = 0, steps = 0;
    std::vector<float> updates;

private:
    Probe() = default;
    void record(const char* what) {
        if (log_) log_->push_back(name_ + " " + what);
    }
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

/// Runs actions on nodes through a manager of its own, and checks that no node outlives the test.
class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        liveNodes_ = Node::liveNodeCount();
        manager_ = adoptRef(new ActionManager());
        node_ = Node::create();
    }
    void TearDown() override {
        manager_->removeAllActions();
        manager_ = nullptr;
        node_ = nullptr;
        AutoreleasePool::current()->clear();
        Director::getInstance()->reset();
        AutoreleasePool::current()->clear();
        EXPECT_EQ(Node::liveNodeCount(), liveNodes_) << "a node was leaked or released too often";
    }

    /// Starts `action` on the fixture's node.
    template <typename A>
    A* run(A* action) {
        manager_->addAction(action, node_.get(), false);
        return action;
    }
    void tick(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) manager_->update(dt);
    }

    std::vector<std::string> log_; // outlives the actions, which record into it until TearDown stops them
    RefPtr<ActionManager> manager_;
    RefPtr<Node> node_;
    long liveNodes_ = 0;
};

} // namespace engine::testing
