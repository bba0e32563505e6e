#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/engine/baseline.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

// Named: in an anonymous namespace the compiler sees every override and calls none through the table.
namespace scene_tree_bench {

// The baseline's object: the same two updates on a plain heap object of a node's size, its field as far
// from its virtual table as a node's, so that both walk the same memory. Not inlined: the compiler would
// guess the one type there is and inline the bodies, which no call into game classes can do.
class PlainBusy {
public:
    virtual ~PlainBusy() = default;
    [[gnu::noinline]] virtual void process(double delta) { total += delta; }
    [[gnu::noinline]] virtual void physics_process(double delta) { total -= delta * 0.5; }
    char body[sizeof(Node) - sizeof(void*)] = {};
    double total = 0;
};

}  // namespace scene_tree_bench

namespace {

using scene_tree_bench::PlainBusy;

class Busy : public Clones<Busy, Node> {
public:
    double total = 0;

protected:
    void _process(double delta) override { total += delta; }
    void _physics_process(double delta) override { total -= delta * 0.5; }
};
static_assert(sizeof(PlainBusy) == sizeof(Busy));

// One frame of a tree of 10,000 nodes that each do trivial work in both updates, beside a vector of
// 10,000 heap objects of the same size whose two virtual updates are called in turn.
void BM_FrameOf10000Nodes(benchmark::State& state) {
    SceneTree tree;
    Node* parent = tree.get_root();
    for (int i = 0; i < 10000; ++i) {
        Node* n = parent->add_new<Busy>();
        if (i % 10 == 9) parent = n;  // some depth, as real scenes have
    }
    tree.step(1.0 / 60);
    std::vector<std::unique_ptr<PlainBusy>> plain;
    for (int i = 0; i < 10000; ++i) plain.push_back(std::make_unique<PlainBusy>());
    bench::run_beside_baseline(
        state, [&] { tree.step(1.0 / 60); },
        [&] {
            for (const auto& p : plain) p->physics_process(1.0 / 60);
            for (const auto& p : plain) p->process(1.0 / 60);
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_FrameOf10000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
