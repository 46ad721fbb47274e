/*
 * Measures the cost of one action-manager update by stepping many nodes with endless actions at a
 * fixed 1/60 s, with setup and teardown kept outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr int kActionNodes = 10000;

// One action-manager pass over 10,000 on-stage nodes, each running a repeated move-then-turn.
void BM_ActionManagerFrame(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    RefPtr<Node> root(Node::create());
    root->onEnter();
    for (int i = 0; i < kActionNodes; ++i) {
        Node* node = Node::create();
        root->addChild(node);
        // One cycle lasts a second, half moving and half turning, and repeats, so the actions do
        // not run out however many iterations are timed.
        node->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, {10.0f, 0.0f}), RotateBy::create(0.5f, 90.0f))));
    }
    // Drained before timing, so the pool's setup leftovers are not carried into the loop.
    AutoreleasePool::current()->clear();
    ActionManager* actions = director->getActionManager();
    for (auto _ : state) actions->update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kActionNodes);
    root->onExit();
    root->cleanup();
    root = nullptr;
    director->reset();
}
BENCHMARK(BM_ActionManagerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
