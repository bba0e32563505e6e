#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/health/health.h"

namespace {

constexpr int HEALTHS = 100;
constexpr int MESHES_PER_HEALTH = 4;
constexpr int HITS_PER_STEP = 500;

// Enemies of a busy wave: each a body of four meshes with a health that never dies, so every hit lands
// and restarts the flash and squash of all four meshes.
struct HitWave {
    eng::SceneTree tree;
    std::uint64_t now_usec = 1'000'000;
    std::vector<Health*> healths;

    HitWave() {
        eng::Time::set_ticks_source([this] { return now_usec; });
        auto mesh = std::make_shared<eng::BoxMesh>();
        for (int i = 0; i < HEALTHS; ++i) {
            auto* enemy = tree.get_root()->add_new<eng::Node3D>();
            auto* body = enemy->add_new<eng::MeshInstance3D>(mesh);
            for (int m = 1; m < MESHES_PER_HEALTH; ++m) body->add_new<eng::MeshInstance3D>(mesh);
            auto health = std::make_unique<Health>();
            health->max_amount = 1e9f;
            health->immunity_after_ready = 0.0f;
            health->feedback = {body};
            health->use_default_sound = false;
            healths.push_back(enemy->add_child(std::move(health)));
        }
        tree.step_frames(2);
    }
    ~HitWave() { eng::Time::set_ticks_source({}); }
};

// 500 hits that land, spread over 100 healths of four feedback meshes each, then the physics step and
// frame that run their animations.
void BM_HitsPerPhysicsStep(benchmark::State& state) {
    HitWave wave;
    for (auto _ : state) {
        for (int i = 0; i < HITS_PER_STEP; ++i) {
            wave.now_usec += 1000;  // one millisecond apart, so each lands past the last one's window
            auto record = std::make_shared<Health::DamageData>(0.1f);
            record->immunityTime = 0.0f;
            wave.healths[std::size_t(i % HEALTHS)]->damage(record);
        }
        wave.tree.step(1.0 / 60.0);
    }
    state.counters["hits"] = HITS_PER_STEP;
}
BENCHMARK(BM_HitsPerPhysicsStep)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
