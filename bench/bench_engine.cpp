// Per-tick costs of the engine core: eased actions, touch dispatch, idle ticks.
#include <benchmark/benchmark.h>

#include "core/Action.h"
#include "core/Director.h"
#include "core/Input.h"
#include "core/Node.h"
#include "core/Scene.h"

using namespace eng;

namespace {
constexpr float kTick = 1.0f / 60.0f;

Scene* freshScene() {
    Director& d = Director::instance();
    d.reset();
    auto s = std::make_unique<Scene>("Bench");
    Scene* raw = s.get();
    d.runWithScene(std::move(s));
    d.tick(0);
    return raw;
}

ActionPtr easedChain() {
    return act::seq(act::easeBackOut(act::moveBy(0.5f, {10, 0})),
                    act::easeBackInOut(act::moveBy(0.5f, {-10, 0})),
                    act::easeElasticInOut(act::fadeTo(0.5f, 10), 0.3f), act::fadeTo(0.5f, 255));
}
}  // namespace

// 10,000 nodes, each running a repeated sequence of eased moves and fades.
void BM_EasedActionsPerTick(benchmark::State& state) {
    Scene* scene = freshScene();
    const int nodes = static_cast<int>(state.range(0));
    for (int i = 0; i < nodes; ++i) {
        Node* n = scene->add(std::make_unique<Node>());
        n->runAction(act::repeatForever(easedChain()));
    }
    for (auto _ : state) Director::instance().tick(kTick);
    state.counters["ns_per_action"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * nodes,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Director::instance().reset();
}
BENCHMARK(BM_EasedActionsPerTick)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One touch (began, moved, ended) through 500 listeners, none of which claims
// until the bottom one.
void BM_TouchThrough500Listeners(benchmark::State& state) {
    Scene* scene = freshScene();
    int claimed = 0;
    for (int i = 0; i < 500; ++i) {
        Node* n = scene->add(std::make_unique<Node>(), i % 7);
        n->setContentSize({10, 10});
        auto l = std::make_unique<TouchListener>();
        const bool last = i == 0;
        l->onBegan = [last, n](const Touch& t) {
            // Children of the scene: the scene's space is the design space.
            return last || n->boundingBox().contains(t.location);
        };
        l->onEnded = [&claimed](const Touch&) { ++claimed; };
        n->addTouchListener(std::move(l));
    }
    Director& d = Director::instance();
    for (auto _ : state) {
        d.touch(TouchPhase::Began, {700, 1000});
        d.touch(TouchPhase::Moved, {701, 1000});
        d.touch(TouchPhase::Ended, {701, 1000});
    }
    benchmark::DoNotOptimize(claimed);
    d.reset();
}
BENCHMARK(BM_TouchThrough500Listeners)->Unit(benchmark::kMicrosecond);

// A tick of a 300-node scene with nothing running.
void BM_IdleTick300Nodes(benchmark::State& state) {
    Scene* scene = freshScene();
    Node* parent = scene;
    for (int i = 0; i < 300; ++i) {
        Node* n = parent->add(std::make_unique<Node>(), i % 5);
        if (i % 10 == 0) parent = n;
    }
    for (auto _ : state) Director::instance().tick(kTick);
    Director::instance().reset();
}
BENCHMARK(BM_IdleTick300Nodes)->Unit(benchmark::kMicrosecond);
