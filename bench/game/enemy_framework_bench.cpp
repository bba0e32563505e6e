/*
 * Times two loads with Google Benchmark: a mixed enemy field of walkers, shots, constellations and
 * wind, and the wind by itself on a bare tree. Both build their wind with add_wind(), so the
 * second shows how much of the first the receivers and generators may account for. Both warm up
 * before timing; the enemy field does so through its own step(), which replaces lost
 * constellations before advancing the tree.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "bench/game/bench_level.h"
#include "engine/core/log.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/elements/neutral/wind/force_generator_spherical.h"
#include "game/elements/neutral/wind/force_receiver.h"
#include "game/systems/general_ai/ai_walk_and_do.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/projectile/proj_enemy_basic.h"
#include "game/systems/projectile/projectile_costellation.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int WALKERS = 60;
constexpr int SHOTS = 200;
constexpr int CONSTELLATIONS = 2;
constexpr int CONSTELLATION_SHOTS = 14;
constexpr int RECEIVERS = 500;
constexpr int GENERATORS = 10;
constexpr int WARM_UP_FRAMES = 120;

// A walker that walks its ball of a body for good: steadily, or in jumps with rests between them.
class BenchWalker : public eng::Clones<BenchWalker, AI_WalkAndDo> {
public:
    eng::Node3D* get_body() override { return _body.get(); }

    // The parent owns the walker and the walker owns its body, so the returned pointer is good
    // only while the walker stays in the tree.
    static BenchWalker* add(eng::Node& parent, eng::Vector3 at, bool jumping) {
        auto* walker = parent.add_new<BenchWalker>("Walker");
        walker->set_position(at);
        if (jumping) {
            walker->useTweenJumpInstead = true;
            // A limit this large keeps the distance from ending the walk during a run.
            walker->distanceMax = 1e9f;
            walker->tweenJumpDistance = eng::Vector3(0, 0, 0.5f);
            walker->tweenJumpHeight = 0.5f;
            // With the 0.25 s rest, one cycle takes 0.75 s, or 45 frames, and covers 0.5 units
            // along z.
            walker->tweenJumpDuration = 0.5f;
            walker->tweenWaitTimeBetween = 0.25f;
        } else {
            walker->walkVelocity = eng::Vector3(0, 0, 0.05f);
        }
        auto* body = walker->add_new<eng::CharacterBody3D>("Body");
        // Bit 2, the value 4, puts the body on the third collision layer alone.
        body->set_collision_layer(1u << 2);
        body->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.4f));
        walker->_body = body;
        return walker;
    }

protected:
    // The walking logic works on whatever body it is handed, so the walker passes its own child
    // here on each physics step.
    void ai_physics_process(double delta) override { ai_physics_walk_and_do(get_body(), delta); }

private:
    // Weak because the scene tree owns the body; get_body() gives null once the body is gone.
    eng::Weak<eng::Node3D> _body;
};

// 500 receivers on a grid and 10 spherical generators among them.
void add_wind(eng::Node& parent) {
    // 25 columns by 20 rows, 0.8 apart: x runs from -10 to 9.2 and z from -8 to 7.2.
    for (int i = 0; i < RECEIVERS; ++i)
        parent.add_new<ForceReceiver>("Receiver")
            ->set_position(eng::Vector3(float(i % 25) * 0.8f - 10.0f, 0, float(i / 25) * 0.8f - 8.0f));
    // One curve is built and shared by the ten generators.
    const auto curve = ForceGenerator_Spherical::make_falling_curve();
    for (int i = 0; i < GENERATORS; ++i) {
        auto* generator = parent.add_new<ForceGenerator_Spherical>("Generator");
        generator->max_distance = 3.0f;
        generator->curve = curve;
        // Two rows of five, at z -4 and 4. With a reach of 3, neighbours 4 apart in a row overlap,
        // while the rows, 8 apart, do not; a receiver in the corner at (-10, -8) is about 4.5 from
        // the nearest generator and out of reach.
        generator->set_position(eng::Vector3(float(i % 5) * 4.0f - 8.0f, 0, float(i / 5) * 8.0f - 4.0f));
    }
}

// A level under a camera rig: 60 walkers (half jumping), 200 basic shots, two constellations of 14 and
// the wind. The basic shots hold still over the field, so that their number holds; a constellation that
// has grown out of sight is sent again.
struct EnemyField {
    // Initialised in this order: the level needs the tree, and the provider needs the level.
    eng::SceneTree tree;
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    BenchLevel provider{level};
    std::vector<eng::Weak<Projectile_Costellation>> fans;

    EnemyField() {
        auto rig = std::make_unique<LevelCameraController>();
        rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 20, 12), eng::Vector3());
        level->add_child(std::move(rig));
        // Twelve to a row, five rows. As twelve is even, the odd indices that jump fill whole
        // columns, and steady walkers fill the columns between.
        for (int i = 0; i < WALKERS; ++i)
            BenchWalker::add(*level, eng::Vector3(float(i % 12) - 6.0f, 0.5f, float(i / 12) - 6.0f),
                             i % 2 == 1);
        const auto shot = eng::load<eng::PackedScene>(enemy_shot_scenes::BASIC);
        for (int i = 0; i < SHOTS; ++i) {
            eng::Node3D* made = InstantiateUtils::InstantiatePositionRotation(
                shot, eng::Vector3(float(i % 20) * 0.8f - 8.0f, 0.5f, float(i / 20) * 0.8f - 4.0f));
            // The cast picks out the basic shots; a node of another type would keep its own speed.
            if (auto* basic = dynamic_cast<ProjEnemyBasic*>(made)) basic->set_velocity_multiplier(0.0f);
        }
        add_wind(*level);
        // The slots start empty, so the first warm-up step sends both constellations through the
        // same path that later replaces them.
        fans.resize(CONSTELLATIONS);
        for (int i = 0; i < WARM_UP_FRAMES; ++i) step();
    }

    void send_missing_constellations() {
        for (std::size_t i = 0; i < fans.size(); ++i) {
            // A weak slot reads null both before its first constellation and after that one has
            // been freed.
            if (fans[i].get()) continue;
            std::unique_ptr<Projectile_Costellation> fan =
                Projectile_Costellation::create_costellation_circle(CONSTELLATION_SHOTS,
                                                                    float(std::numbers::pi), 1.0f);
            fan->set_position(eng::Vector3(float(i) * 8.0f - 4.0f, 0.5f, -6.0f));
            // The topmost node takes ownership here and the slot only watches, so a constellation
            // can end by itself.
            fans[i] = provider.get_topmost_node()->add_child(std::move(fan));
        }
    }

    void step() {
        // Sending comes before the tree's step, so a new constellation already takes part in this
        // frame.
        send_missing_constellations();
        tree.step(FRAME);
    }
};

// One frame of the enemy field with its physics step.
void BM_EnemyFieldFrame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    EnemyField field;
    for (auto _ : state) field.step();
    state.counters["shots"] = double(field.tree.get_nodes_in_group("enemy_projectile").size());
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_EnemyFieldFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the wind alone: 500 receivers asking 10 generators, each on every fourth frame.
void BM_WindFieldFrame(benchmark::State& state) {
    eng::SceneTree tree;
    add_wind(*tree.get_root());
    // With each receiver asking on every fourth frame, 120 frames give it 30 turns before timing
    // starts.
    for (int i = 0; i < WARM_UP_FRAMES; ++i) tree.step(FRAME);
    for (auto _ : state) tree.step(FRAME);
}
BENCHMARK(BM_WindFieldFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
