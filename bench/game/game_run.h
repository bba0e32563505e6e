#pragma once

#include <malloc.h>
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/io/os.h"
#include "engine/io/project_settings.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/player/player.h"
#include "game/modules/file_system/file_manager.h"
#include "game/startup/startup_scene.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_wave.h"
#include "game/systems/pooling/object_pool.h"

namespace bench_game {

inline constexpr double FRAME = 1.0 / 60.0;
inline constexpr int MAX_FRAMES = 60 * 60 * 10;
inline constexpr int FINGERS = 4;

// The game as the executable starts it in the level of `first_level` (a description's path), on a scratch
// folder, with a clock that lets a save's second of warning pass in a few frames.
class GameRun {
public:
    explicit GameRun(std::string_view first_level) {
        eng::Log::set_console_enabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "kv7-bench-XXXXXX").string();
        _dir = ::mkdtemp(pattern.data());
        eng::ProjectSettings::set_user_data_dir(_dir.string());
        FileManager::reset();
        eng::Time::set_ticks_source([this] { return _now_usec += 100000; });
        tree = std::make_unique<eng::SceneTree>();
        kv7::install_startup_scene(*tree, {.level = std::string(first_level)});
        manager = LevelManager::instance.get();
        step_until([this] { return playing(); });
    }
    ~GameRun() {
        tree.reset();
        ObjectPool::clear_all();
        eng::Time::set_ticks_source(nullptr);
        eng::OS::set_auto_accept_quit(true);
        FileManager::reset();
        eng::ProjectSettings::set_user_data_dir("");
        std::filesystem::remove_all(_dir);
        eng::Log::set_console_enabled(true);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // A level is played, with its camera rig and the player.
    bool playing() const {
        return manager && manager->current_level.get() && !manager->is_transitioning &&
               LevelCameraController::instance.get() && Player::instance.get();
    }
    template <class Done>
    int step_until(Done done, int max_frames = MAX_FRAMES) {
        int frames = 0;
        while (!done() && frames < max_frames) {
            tree->step(FRAME);
            ++frames;
        }
        return frames;
    }
    // Changes to the level of `info` without a transition, from its sub-level `start` on (none: from its
    // beginning), and steps to its first frame of play.
    void change_to(std::shared_ptr<LevelInfo> info, std::shared_ptr<eng::PackedScene> start = nullptr) {
        bool started = false;
        manager->level_started.connect(
            manager, [&started] { started = true; }, eng::ConnectFlags::OneShot);
        eng::start(manager->change_level_by_info(std::move(info), std::move(start)));
        step_until([&started] { return started; });
        tree->step(FRAME);
    }
    // The top level's sub-level being played once it is ready.
    Level* ready_sub_level() {
        auto* top = dynamic_cast<Level*>(manager->current_level.get());
        if (!top) return nullptr;
        step_until(
            [top] { return top->get_current_sub_level() && top->get_current_sub_level()->is_level_ready(); });
        return top->get_current_sub_level();
    }
    eng::Vector2 screen(eng::Vector3 at) const {
        return LevelCameraController::instance.get()->world_to_screen_position(at);
    }

    std::unique_ptr<eng::SceneTree> tree;
    LevelManager* manager = nullptr;

private:
    std::filesystem::path _dir;
    std::uint64_t _now_usec = 0;
};

// Where the fingers and the first wave are, ahead of the camera's point (the road runs to -z).
inline constexpr float FINGERS_AHEAD = -9.0f;
inline constexpr float WAVES_AHEAD = -6.0f;

// Puts every wave of `stretch` on the road at once, end to end as a strip lays them from just above the
// fingers, and sends two files of copters across the screen.
inline void start_every_wave(Level& stretch) {
    const eng::Vector3 camera = LevelCameraController::instance.get()->get_pos();
    float ahead = WAVES_AHEAD;
    for (LevelWave* wave : stretch.find_children_of_type<LevelWave>(false)) {
        wave->position_self(camera + eng::Vector3(0, 0, -ahead));
        wave->start_wave();
        ahead += wave->get_distance().z;
    }
    const auto copter = eng::load<eng::PackedScene>(AI_Roboto_Copter::SCENE_PATH);
    for (float side : {-1.0f, 1.0f})
        AI_Roboto_Copter::make_copters_quick(
            &stretch, {copter}, std::vector<int>(6, 0), camera + eng::Vector3(side * 8.0f, 1.5f, -6.0f),
            eng::Vector3(-side, 0, 0), {side * 7.0f, side * -6.0f}, "bench_copters");
}

// Four fingers across the road in front of the camera, swaying `sway` to the side: pressed with `press`,
// dragged otherwise.
inline void move_fingers(GameRun& run, float sway, bool press) {
    const eng::Vector3 now = LevelCameraController::instance.get()->get_pos();
    for (int finger = 0; finger < FINGERS; ++finger) {
        const eng::Vector2 at =
            run.screen(now + eng::Vector3(float(finger) * 2.0f - 3.0f + sway, 0, -FINGERS_AHEAD));
        if (press)
            run.tree->push_input(eng::InputEventScreenTouch(finger, at, true));
        else
            run.tree->push_input(eng::InputEventScreenDrag(finger, at, eng::Vector2()));
    }
}

// The sway of the fingers at `frame`: back and forth across a lane.
inline float finger_sway(int frame) {
    return float(std::sin(double(frame) * 0.05)) * 0.8f;
}

// What is on the field: the most of each over frames.
struct Busyness {
    int nodes = 0;
    int enemies = 0;
    int enemy_shots = 0;

    Busyness max(const Busyness& other) const {
        return {std::max(nodes, other.nodes), std::max(enemies, other.enemies),
                std::max(enemy_shots, other.enemy_shots)};
    }
    void count_in(benchmark::State& state) const {
        state.counters["nodes"] = nodes;
        state.counters["enemies"] = enemies;
        state.counters["enemy_shots"] = enemy_shots;
    }
};

inline Busyness busyness(eng::SceneTree& tree) {
    return {int(tree.get_root()->find_children_of_type<eng::Node>().size()),
            tree.get_node_count_in_group("enemy_healths"), tree.get_node_count_in_group("enemy_projectile")};
}

// Seconds of CPU the whole process (the loader thread included) has used.
inline double process_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Starts a new peak of the resident memory from what the process holds now, what it freed given back.
inline void reset_peak_memory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident memory since the last reset (or the start), in MB.
inline double peak_memory_mb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

}  // namespace bench_game
