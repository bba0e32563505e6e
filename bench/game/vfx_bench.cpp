/*
 * Measures the frame cost of short-lived visual effects that are taken from a shared object pool.
 * A factory builds one effect in code and a PackedScene wraps it. Each frame spawns a batch of
 * effects under the provider's topmost node, then steps the tree by a sixtieth of a second. An
 * untimed warm-up brings the number of live effects to a steady level, and the pool size read
 * after it is the base for the growth counter.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/bench_level.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/vfx/simple_vfx.h"
#include "game/systems/pooling/current_level_provider.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"

using namespace eng;

namespace {

constexpr int FPS = 60;
constexpr int SPAWNS_PER_FRAME = 10;
// A sprite of one frame at 3 frames per second: each effect plays for 20 frames, so 200 are alive at once.
constexpr double SPRITE_FPS = 3.0;
constexpr int SPARKS = 16;

// The frames and the spark mesh are static, so the first call makes them and later calls share
// them: another effect costs only its nodes.
std::unique_ptr<Node> build_effect() {
    static const std::shared_ptr<SpriteFrames> frames = [] {
        auto made = std::make_shared<SpriteFrames>();
        made->add_frame("default", nullptr);
        made->set_animation_loop("default", false);
        made->set_animation_speed("default", SPRITE_FPS);
        return made;
    }();
    static const std::shared_ptr<SphereMesh> spark = std::make_shared<SphereMesh>();
    auto root = std::make_unique<SimpleVFX>();
    root->add_new<AnimatedSprite3D>("Sprite3D")->set_sprite_frames(frames);
    auto* sparks = root->add_new<CPUParticles3D>("Sparks");
    sparks->set_amount(SPARKS);
    sparks->set_one_shot(true);
    sparks->set_emitting(false);
    sparks->set_lifetime(0.25);
    sparks->set_explosiveness_ratio(1.0f);
    sparks->set_spread(180.0f);
    sparks->set_initial_velocity_max(3.0f);
    sparks->set_mesh(spark);
    // A plain pointer to a child that root owns, set by hand because the scene is assembled in
    // code.
    root->_cpu_particles_3d = sparks;
    return root;
}

// One iteration is one frame in which 10 effects come from the pool and about 10 hand themselves back,
// with about 200 playing; after two seconds of warm-up the pool must not grow.
void BM_PooledEffectsFrame(benchmark::State& state) {
    SceneTree tree;
    Node* level = tree.get_root()->add_new<Node3D>();
    BenchLevel provider{level};
    auto scene = std::make_shared<PackedScene>(build_effect);
    auto frame = [&] {
        for (int i = 0; i < SPAWNS_PER_FRAME; ++i)
            spawn<SimpleVFX>(scene, {.parent = provider.get_topmost_node()});
        tree.step(1.0 / FPS);
    };
    // 120 frames, six times the 20-frame life of an effect, so arrivals and departures balance
    // before the two baselines below are read.
    for (int i = 0; i < 2 * FPS; ++i) frame();
    const int pooled = ObjectPool::instance.get()->get_total_pooled_objects();
    const int alive = int(provider.get_topmost_node()->get_children().size());
    for (auto _ : state) frame();
    state.counters["live_effects"] = alive;
    state.counters["pool_growth"] = ObjectPool::instance.get()->get_total_pooled_objects() - pooled;
}
// A fixed 600 frames per repetition keeps the runs comparable. Each repetition calls the function
// again, with a new tree and its own warm-up.
BENCHMARK(BM_PooledEffectsFrame)
    ->Iterations(10 * FPS)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
