#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/engine/baseline.h"
#include "engine/anim/tween.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

// The baseline's tween: a looping sine ease of one heap object's position, as plain code.
struct PlainMover {
    Vector3 position;
};
struct PlainTween {
    PlainMover* target;
    Vector3 from;
    Vector3 to;
    double duration;
    double elapsed = 0;
    void step(double delta) {
        elapsed += delta;
        if (elapsed >= duration) elapsed -= duration;
        const double w = -(std::cos(PI * elapsed / duration) - 1.0) * 0.5;
        target->position = from + (to - from) * float(w);
    }
};

}  // namespace

// 1,000 node-bound tweens moving node positions at once; one iteration is one whole frame of the tree,
// beside the same eases written to 1,000 heap objects' positions in plain code.
static void BM_ThousandTweensOnPositions(benchmark::State& state) {
    SceneTree tree;
    std::vector<std::unique_ptr<PlainMover>> movers;
    std::vector<PlainTween> plain;
    for (int i = 0; i < 1000; ++i) {
        auto* node = tree.get_root()->add_new<Node3D>();
        auto tween = node->create_tween();
        tween->set_loops(0).set_trans(Tween::Trans::Sine);
        const Vector3 to(float(i), 1, 0);
        const double duration = 0.5 + i * 0.001;
        tween->tween_property(node, prop::position, to, duration).from(Vector3());
        movers.push_back(std::make_unique<PlainMover>());
        plain.push_back({movers.back().get(), Vector3(), to, duration});
    }
    bench::run_beside_baseline(
        state, [&] { tree.step(1.0 / 60); },
        [&] {
            for (PlainTween& t : plain) t.step(1.0 / 60);
        });
    benchmark::DoNotOptimize(movers.front()->position);
}
BENCHMARK(BM_ThousandTweensOnPositions)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
