// Cost of the per-frame work of actions and scheduled callbacks, without drawing: the director's
// step over a scene of N nodes each running a typical mix (a looping sequence of eased moves and
// scales, a rotation, a fade) plus one interval callback per node.

#include "engine/actions/EaseActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/TimingActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace kite;

namespace {

void populate(Layer* layer, int count, int* ticks)
{
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 320), static_cast<float>(i % 480));
        layer->addChild(node, i % 7);
        node->runAction(RepeatForever::create(Sequence::createWith(
            EaseBackOut::create(MoveBy::create(0.4f, { 10, 0 })), ScaleTo::create(0.1f, 1.2f, 1.f),
            ScaleTo::create(0.1f, 1.f), EaseBounceOut::create(MoveBy::create(0.4f, { -10, 0 })))));
        node->runAction(RotateBy::create(1000.f, 3600.f));
        node->runAction(FadeTo::create(1000.f, 0));
        node->schedule([ticks](float) { ++*ticks; }, "tick", 0.25f);
    }
}

void BM_StepActionsAndCallbacks(benchmark::State& state)
{
    Director& director = Director::shared();
    director.reset();
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    director.runWithScene(scene);
    int ticks = 0;
    populate(layer, static_cast<int>(state.range(0)), &ticks);
    director.step(1.f / 60.f);
    for (auto _ : state)
        director.step(1.f / 60.f);
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    director.reset();
}

BENCHMARK(BM_StepActionsAndCallbacks)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
