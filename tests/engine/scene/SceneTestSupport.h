#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace scenetest {

/// Lines such as "a:enter" in the order the hooks ran.
using HookLog = std::vector<std::string>;

/// Logs each stage hook, and its own drawing, under its name.
template <typename Base>
class Recording : public Base {
public:
    static Recording* create(const std::string& name, HookLog* log) {
        auto* node = new Recording();
        node->init();
        node->setName(name);
        node->log_ = log;
        node->autorelease();
        return node;
    }

    void onEnter() override {
        add("enter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        add("enterFinished");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        add("exitStart");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        add("exit");
        Base::onExit();
    }
    void cleanup() override {
        add("cleanup");
        Base::cleanup();
    }
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override {
        add("draw");
        Base::draw(renderer, transform, flags);
    }

private:
    void add(const char* what) {
        if (log_) log_->push_back(this->getName() + ":" + what);
    }
    HookLog* log_ = nullptr;
};

using RecordingNode = Recording<engine::Node>;
using RecordingScene = Recording<engine::Scene>;

/// Every test starts and ends with a clean director.
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { director->reset(); }
    void TearDown() override { director->reset(); }

    engine::Director* director = engine::Director::getInstance();
    // Outlives the test body: the reset in TearDown still runs the hooks of the scenes left on stage.
    HookLog log;
};

/// The entries of `log` that start with `prefix`.
inline HookLog only(const HookLog& log, const std::string& prefix) {
    HookLog out;
    for (const std::string& line : log) {
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    }
    return out;
}

} // namespace scenetest
