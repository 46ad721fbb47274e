/*
 * Times two per-frame costs of the scene graph with Google Benchmark: a scheduler pass and a tree
 * visit. Both benchmarks reset the shared director, build their nodes under a root held by a
 * RefPtr, and clear the autorelease pool before the timed loop, so setup and teardown stay out of
 * the measurement.
 */
#include <benchmark/benchmark.h>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace {

constexpr int kNodes = 10000;

class Counter : public Node {
public:
    // The pool owns the returned node's first reference, so a caller must add it to a parent or
    // retain it before the pool is cleared.
    static Counter* create() {
        auto* node = new Counter();
        node->autorelease();
        return node;
    }
    void update(float dt) override { total_ += dt; }

private:
    float total_ = 0.0f;
};

// One scheduler pass over 10,000 on-stage nodes, each with an update and a keyed timer.
void BM_SchedulerFrame(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    RefPtr<Node> root(Node::create());
    root->onEnter();
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Counter::create();
        root->addChild(node);
        node->scheduleUpdate();
        // The 0.05 s interval spans three 1/60 s steps, so the timer comes due on roughly every
        // third pass. The lambda holds a raw pointer, so it must not outlive the node.
        node->schedule([node](float) { node->setRotation(node->getRotation() + 1.0f); }, 0.05f, "spin");
    }
    AutoreleasePool::current()->clear();
    Scheduler* scheduler = director->getScheduler();
    for (auto _ : state) scheduler->update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kNodes);
    root->onExit();
    root = nullptr;
    director->reset();
}
BENCHMARK(BM_SchedulerFrame)->Unit(benchmark::kMicrosecond);

// A full visit (no renderer) of 10,000 nodes: about 100 parents of 98 children each.
void BM_VisitTree(benchmark::State& state) {
    Director::getInstance()->reset();
    RefPtr<Node> root(Node::create());
    // Starts at 1 for the root; each full parent adds 99 nodes, and 1 + 101 * 99 = 10,000.
    int count = 1;
    while (count < kNodes) {
        Node* parent = Node::create();
        root->addChild(parent, count % 3);
        ++count;
        for (int i = 0; i < 98 && count < kNodes; ++i, ++count) {
            Node* child = Node::create();
            child->setPosition(static_cast<float>(i), 1.0f);
            // Local z orders cycle from -2 to 2.
            parent->addChild(child, i % 5 - 2);
        }
    }
    AutoreleasePool::current()->clear();
    float angle = 0.0f;
    for (auto _ : state) {
        // Moving the root's children dirties every parent transform, as an animated screen does.
        angle += 1.0f;
        for (Node* parent : root->getChildren()) parent->setRotation(angle);
        root->visit(nullptr, Mat4::IDENTITY, 0);
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
    root = nullptr;
    Director::getInstance()->reset();
}
BENCHMARK(BM_VisitTree)->Unit(benchmark::kMicrosecond);

} // namespace
