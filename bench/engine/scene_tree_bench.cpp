#include <benchmark/benchmark.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

class Busy : public Clones<Busy, Node> {
public:
    double total = 0;

protected:
    void _process(double delta) override { total += delta; }
    void _physics_process(double delta) override { total -= delta * 0.5; }
};

// One frame of a tree of 10,000 nodes that each do trivial work in both updates.
void BM_FrameOf10000Nodes(benchmark::State& state) {
    SceneTree tree;
    Node* parent = tree.get_root();
    for (int i = 0; i < 10000; ++i) {
        Node* n = parent->add_new<Busy>();
        if (i % 10 == 9) parent = n;  // some depth, as real scenes have
    }
    tree.step(1.0 / 60);
    for (auto _ : state) tree.step(1.0 / 60);
}
BENCHMARK(BM_FrameOf10000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
