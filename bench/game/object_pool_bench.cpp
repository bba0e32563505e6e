#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "bench/game/bench_level.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/pooling/current_level_provider.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/pooling/poolable.h"

using namespace eng;

namespace {

constexpr int FPS = 60;
constexpr int SPAWNS_PER_SECOND = 2000;
// How many frames a spawned instance stays in the scene before it hands itself back.
constexpr int LIFE_FRAMES = 30;

struct SpawnLoop {
    SceneTree tree;
    Node* level = tree.get_root()->add_new<Node3D>();
    BenchLevel provider{level};
    std::shared_ptr<PackedScene> shot = std::make_shared<PackedScene>([] {
        auto root = std::make_unique<Node3D>();
        root->add_new<Poolable>();
        return std::unique_ptr<Node>(std::move(root));
    });
    std::deque<std::vector<Node3D*>> alive;
    int frame = 0;

    // One frame: hand back what was spawned LIFE_FRAMES ago, spawn this frame's share, step the tree.
    void step() {
        if (int(alive.size()) == LIFE_FRAMES) {
            for (Node3D* n : alive.front()) ObjectPool::repool(n);
            alive.pop_front();
        }
        const int due = (frame + 1) * SPAWNS_PER_SECOND / FPS - frame * SPAWNS_PER_SECOND / FPS;
        std::vector<Node3D*>& spawned = alive.emplace_back();
        for (int i = 0; i < due; ++i) spawned.push_back(spawn(shot, {.parent = level}));
        ++frame;
        tree.step(1.0 / FPS);
    }
    int pool_size() const { return ObjectPool::instance.get()->get_total_pooled_objects(); }
};

// 2,000 pooled spawns and hand-backs a second; one iteration is one frame, ten simulated seconds in all
// after a first second of warm-up. The pool must not grow after that first second.
void BM_PooledSpawnAndHandBack(benchmark::State& state) {
    SpawnLoop loop;
    for (int i = 0; i < FPS; ++i) loop.step();
    const int after_first_second = loop.pool_size();
    for (auto _ : state) loop.step();
    state.counters["pool_after_1s"] = after_first_second;
    state.counters["pool_growth_after_1s"] = loop.pool_size() - after_first_second;
    state.counters["spawns_per_frame"] = double(SPAWNS_PER_SECOND) / FPS;
}
BENCHMARK(BM_PooledSpawnAndHandBack)->Iterations(9 * FPS)->Unit(benchmark::kMicrosecond);

}  // namespace
