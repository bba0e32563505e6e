/*
 * Measures how long one simulated frame takes while the player fires at a crowd of targets. The
 * fixture builds the scene, presses four touches and runs a warm-up in its constructor, so the
 * timed loop sees a fight already in full swing. Each step moves the fixture's own clock, queues
 * touch input and then advances the scene tree, which turns that input into shots. The clock is
 * installed as the engine's global tick source for as long as the fixture lives.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>

#include "bench/game/bench_level.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "game/elements/player/player_extra_shot_manager.h"
#include "game/elements/player/projectiles/player_shot_scenes.h"
#include "game/elements/player/weapons/player_weapon.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"

namespace {

constexpr int FINGERS = 4;
// Lies outside 0 to FINGERS - 1, so a tap's press and release don't touch the four held fingers.
constexpr int TAP_FINGER = 9;
constexpr int DUMMIES = 40;
constexpr int BALLS_PER_FINGER = 4;
constexpr int TAP_EVERY_FRAMES = 4;
constexpr int WARM_UP_FRAMES = 600;

// A level of 40 target dummies under a camera rig, and the player at full hold potential with the blue hold
// and tap weapons: four fingers circle and fire, each with four extra-shot balls, and a fifth finger taps
// every few frames, each tap launching two magic missiles.
struct ShotsFrame {
    // Declared first and so destroyed last: the level, rig and player pointers point at nodes that
    // this tree owns.
    eng::SceneTree tree;
    std::uint64_t now_usec = 1'000'000;
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    BenchLevel provider{level};
    LevelCameraController* rig = nullptr;
    Player* player = nullptr;
    int frame = 0;

    ShotsFrame() {
        // The global tick source captures `this`, so the fixture must stay at one address, hence
        // the deleted copies, and the destructor must take the source out again.
        eng::Time::set_ticks_source([this] { return now_usec; });
        auto made = std::make_unique<LevelCameraController>();
        made->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 20, 12), eng::Vector3());
        rig = level->add_child(std::move(made));
        for (int i = 0; i < DUMMIES; ++i) {
            auto* dummy = level->add_new<eng::StaticBody3D>("Dummy");
            // Ten dummies to a row, 1.6 apart, with rows 1.5 apart going away from the camera.
            // Dummy 23 is column 3 of row 2, so x = 3 * 1.6 - 8 = -3.2 and z = -8 - 2 * 1.5 = -11.
            dummy->set_position(
                eng::Vector3(float(i % 10) * 1.6f - 8.0f, 0.5f, -8.0f - float(i / 10) * 1.5f));
            dummy->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1, 1, 1)));
            auto* health = dummy->add_new<Health>("Health");
            // So large an amount isn't worn down by ordinary hits, so the targets keep taking
            // contacts throughout a run.
            health->max_amount = 1e9f;
            health->use_default_sound = false;
            health->visual_style = Health::Style::NONE;
            dummy->add_to_group("enemy_position");
        }
        player = level->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
        for (std::string_view weapon :
             {player_shot_scenes::WEAPON_HOLD_BLUE, player_shot_scenes::WEAPON_TAP_BLUE})
            player->add_weapon(
                level->add_child(eng::load<eng::PackedScene>(weapon)->instantiate_as<PlayerWeapon>()));
        Player::PlayerState& state = *player->currentState;
        // 4 fingers * 4 balls = level 16.
        state.extra_shot_level = FINGERS * BALLS_PER_FINGER;
        state.tap_missile_level = 2;
        player->set_hold_level(Player::get_max_hold_level());
        player->set_hold_potencial(Player::get_max_hold_level());
        // These fingers are pressed once and not released; `step` sends them drags alone. `frame`
        // is still 0, so they start about a quarter turn apart.
        for (int finger = 0; finger < FINGERS; ++finger)
            tree.push_input(eng::InputEventScreenTouch(finger, screen(finger), true));
        // 600 steps are ten simulated seconds, spent before timing starts.
        for (int i = 0; i < WARM_UP_FRAMES; ++i) step();
    }
    ~ShotsFrame() { eng::Time::set_ticks_source({}); }
    ShotsFrame(const ShotsFrame&) = delete;
    ShotsFrame& operator=(const ShotsFrame&) = delete;

    // Where finger `finger` is now: on a circle that turns a little every frame.
    eng::Vector2 screen(int finger) const {
        // 1.57 radians is about a quarter turn between neighbouring fingers, and 0.03 a frame
        // brings a finger round in about 209 frames. On the ground x runs from -3 to 3 and z from
        // 1 to 3.
        const float angle = float(finger) * 1.57f + float(frame) * 0.03f;
        return rig->world_to_viewport_position(
            eng::Vector3(std::cos(angle) * 3.0f, 0, 2.0f + std::sin(angle)));
    }

    void step() {
        ++frame;
        // 16,667 microseconds matches the 1/60 s given to the tree below. The clock moves before
        // the input is pushed, so input and step see the same time.
        now_usec += 16'667;
        for (int finger = 0; finger < FINGERS; ++finger)
            tree.push_input(eng::InputEventScreenDrag(finger, screen(finger), eng::Vector2()));
        // Frames 4, 8, 12 and so on, which is 15 taps a simulated second. The bar is filled just
        // before the touch so that the tap finds it charged, and the press and release both go in
        // ahead of the tree's step.
        if (frame % TAP_EVERY_FRAMES == 0) {
            player->charge_tap_bar_fully();
            const eng::Vector2 at = rig->world_to_viewport_position(eng::Vector3(0, 0, 3));
            tree.push_input(eng::InputEventScreenTouch(TAP_FINGER, at, true));
            tree.push_input(eng::InputEventScreenTouch(TAP_FINGER, at, false));
        }
        tree.step(1.0 / 60.0);
    }

    // Counts the direct children of the provider's topmost node that are in the tree, whatever
    // their type.
    int live_shots() {
        int count = 0;
        for (const eng::Node* child : provider.get_topmost_node()->get_children())
            count += child->is_inside_tree() ? 1 : 0;
        return count;
    }
};

// One frame of the player's shots: four fingers firing at full potential, sixteen balls, missiles from
// taps, every shot's step and the physics step of their contacts with 40 dummies.
void BM_PlayerShotsFrame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    ShotsFrame shots;
    for (auto _ : state) shots.step();
    // Both counters are read once after the loop, so they describe the last frame and aren't
    // averages over the run.
    state.counters["shots"] = double(shots.live_shots());
    const auto* balls = shots.player->find_child_of_type<Player_ExtraShotManager>(false);
    state.counters["balls"] = balls ? double(balls->current_power()) : 0.0;
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_PlayerShotsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
