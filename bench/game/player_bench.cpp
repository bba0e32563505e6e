#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/engine/baseline.h"
#include "bench/game/bench_level.h"
#include "engine/core/log.h"
#include "engine/events/input_event.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/player/weapons/player_weapon_level_instantiate.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/tests/player_fingers_shot.h"

namespace {

constexpr int FINGERS = 10;
constexpr int BOXES = 200;
constexpr int WARM_UP_FRAMES = 120;

// A level of 200 terrain boxes ("water" and "cloud" by turns) under a camera rig and, unless left out, a
// player whose hold weapon fires pooled shots from ten fingers that circle over them.
struct FingersFrame {
    eng::SceneTree tree;
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    BenchLevel provider{level};
    LevelCameraController* rig = nullptr;
    Player* player = nullptr;
    int frame = 0;

    explicit FingersFrame(bool with_player = true) {
        auto made = std::make_unique<LevelCameraController>();
        made->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 20, 12), eng::Vector3());
        rig = level->add_child(std::move(made));
        for (int i = 0; i < BOXES; ++i) {
            auto* box = level->add_new<eng::StaticBody3D>(i % 2 ? "Water" : "Cloud");
            box->set_collision_layer(1u << (PlayerToken::TERRAIN_LAYER - 1));
            box->set_position(eng::Vector3(float(i % 20) - 10.0f, -0.95f, float(i / 20) * 1.2f - 6.0f));
            box->add_new<eng::CollisionShape3D>(
                std::make_shared<eng::BoxShape3D>(eng::Vector3(0.8f, 2.0f, 0.8f)));
        }
        if (with_player) add_player();
        for (int i = 0; i < WARM_UP_FRAMES; ++i) step();
    }

    void add_player() {
        player = level->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
        auto* weapon = level->add_new<PlayerWeaponHold>("Hold");
        weapon->id = PlayerWeapon::WeaponID::BLUE;
        auto shots = std::make_unique<PlayerWeaponLevel_Instantiate>();
        shots->projectile = eng::load<eng::PackedScene>(PlayerFingersShot::LEVEL_1_PATH);
        weapon->add_child(std::move(shots));
        player->add_weapon(weapon);
        for (int finger = 0; finger < FINGERS; ++finger)
            tree.push_input(eng::InputEventScreenTouch(finger, screen(finger), true));
    }

    // Where finger `finger` is now: on a circle that turns a little every frame.
    eng::Vector2 screen(int finger) const {
        const float angle = float(finger) * 0.628f + float(frame) * 0.05f;
        const eng::Vector3 at(std::cos(angle) * (3.0f + float(finger % 3)), 0, std::sin(angle) * 3.0f);
        return rig->world_to_viewport_position(at);
    }

    void step() {
        ++frame;
        for (int finger = 0; finger < FINGERS; ++finger)
            tree.push_input(eng::InputEventScreenDrag(finger, screen(finger), eng::Vector2()));
        tree.step(1.0 / 60.0);
    }
};

// One frame of ten fingers dragging over 200 boxes: the cast and the terrain of every finger, their trail
// marks and the hold weapon's pooled shots, in the whole tree step. The same level without the player is
// then stepped as often: "world_us" is its frame, and "player_us", the difference, the share of the player,
// its finger bodies and what they spawn.
void BM_TenFingersDraggingAndFiring(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    FingersFrame fingers;
    FingersFrame world(false);
    const double start = bench::seconds_on(bench::Clock::Thread);
    for (auto _ : state) fingers.step();
    const double whole = bench::seconds_on(bench::Clock::Thread) - start;
    const double world_start = bench::seconds_on(bench::Clock::Thread);
    for (std::int64_t i = 0; i < state.iterations(); ++i) world.step();
    const double alone = bench::seconds_on(bench::Clock::Thread) - world_start;
    const auto per_frame_us = [&](double seconds) { return seconds / double(state.iterations()) * 1e6; };
    state.counters["world_us"] = per_frame_us(alone);
    state.counters["player_us"] = per_frame_us(whole - alone);
    state.counters["fingers"] = double(fingers.player->currentTouches.size());
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_TenFingersDraggingAndFiring)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
