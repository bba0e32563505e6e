#include <benchmark/benchmark.h>

#include "engine/anim/tween.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

// 1,000 node-bound tweens moving node positions at once; one iteration is one whole frame of the tree.
static void BM_ThousandTweensOnPositions(benchmark::State& state) {
    SceneTree tree;
    for (int i = 0; i < 1000; ++i) {
        auto* node = tree.get_root()->add_new<Node3D>();
        auto tween = node->create_tween();
        tween->set_loops(0).set_trans(Tween::Trans::Sine);
        tween->tween_property(node, prop::position, Vector3(float(i), 1, 0), 0.5 + i * 0.001).from(Vector3());
    }
    for (auto _ : state) tree.step(1.0 / 60);
}
BENCHMARK(BM_ThousandTweensOnPositions)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
