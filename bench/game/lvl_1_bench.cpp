#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/io/os.h"
#include "engine/io/project_settings.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/player/player.h"
#include "game/modules/file_system/file_manager.h"
#include "game/startup/startup_scene.h"
#include "game/systems/game/game.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_wave.h"
#include "game/systems/pooling/object_pool.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int MAX_FRAMES = 60 * 60 * 10;
constexpr int FINGERS = 4;
constexpr int BUSY_WARM_UP_FRAMES = 30;
constexpr int BUSY_FRAMES = 240;

// The game as the executable starts it in the first story level, on a scratch folder, with a clock that
// lets a save's second of warning pass in a few frames.
class GameRun {
public:
    GameRun() {
        eng::Log::set_console_enabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "kv7-bench-XXXXXX").string();
        _dir = ::mkdtemp(pattern.data());
        eng::ProjectSettings::set_user_data_dir(_dir.string());
        FileManager::reset();
        eng::Time::set_ticks_source([this] { return _now_usec += 100000; });
        tree = std::make_unique<eng::SceneTree>();
        kv7::install_startup_scene(*tree, {.level = std::string(level_infos::LVL_INFO_1)});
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

    bool playing() const {
        return manager && manager->current_level.get() && !manager->is_transitioning &&
               LevelCameraController::instance.get() && Player::instance.get();
    }
    template <class Done>
    int step_until(Done done) {
        int frames = 0;
        while (!done() && frames < MAX_FRAMES) {
            tree->step(FRAME);
            ++frames;
        }
        return frames;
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

double peak_memory_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// From the request to change to the first story level (the level already running) to its first frame of
// play: the save, the load on the loader thread, the swap and the first step, without a transition's cover.
void BM_Lvl1Load(benchmark::State& state) {
    GameRun run;
    const auto info = eng::load<LevelInfo>(level_infos::LVL_INFO_1);
    for (auto _ : state) {
        bool started = false;
        run.manager->level_started.connect(
            run.manager, [&started] { started = true; }, eng::ConnectFlags::OneShot);
        const auto begin = std::chrono::steady_clock::now();
        eng::start(run.manager->change_level_by_info(info));
        run.step_until([&started] { return started; });
        run.tree->step(FRAME);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
}
BENCHMARK(BM_Lvl1Load)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The busiest moment of the first story level: every wave of its first stretch on the screen at once with
// two files of copters, four fingers down firing the hold weapon and dragging across the road. One frame,
// its physics step included.
void BM_Lvl1BusiestFrame(benchmark::State& state) {
    GameRun run;
    auto* top = dynamic_cast<Level*>(run.manager->current_level.get());
    run.step_until(
        [top] { return top->get_current_sub_level() && top->get_current_sub_level()->is_level_ready(); });
    Level* stretch = top->get_current_sub_level();
    const eng::Vector3 camera = LevelCameraController::instance.get()->get_pos();
    float ahead = -2.0f;
    for (LevelWave* wave : stretch->find_children_of_type<LevelWave>(false)) {
        wave->position_self(camera + eng::Vector3(0, 0, ahead));
        wave->start_wave();
        ahead -= 3.0f;
    }
    const auto copter = eng::load<eng::PackedScene>(AI_Roboto_Copter::SCENE_PATH);
    for (float side : {-1.0f, 1.0f})
        AI_Roboto_Copter::make_copters_quick(
            stretch, {copter}, std::vector<int>(6, 0), camera + eng::Vector3(side * 8.0f, 1.5f, -6.0f),
            eng::Vector3(-side, 0, 0), {side * 7.0f, side * -6.0f}, "bench_copters");
    for (int finger = 0; finger < FINGERS; ++finger)
        run.tree->push_input(eng::InputEventScreenTouch(
            finger, run.screen(camera + eng::Vector3(float(finger) * 2.0f - 3.0f, 0, 7.0f)), true));
    for (int i = 0; i < BUSY_WARM_UP_FRAMES; ++i) run.tree->step(FRAME);
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const eng::Vector3 now = LevelCameraController::instance.get()->get_pos();
        const float sway = float(std::sin(double(++frame) * 0.05)) * 0.8f;
        for (int finger = 0; finger < FINGERS; ++finger)
            run.tree->push_input(eng::InputEventScreenDrag(
                finger, run.screen(now + eng::Vector3(float(finger) * 2.0f - 3.0f + sway, 0, 7.0f)),
                eng::Vector2()));
        state.ResumeTiming();
        run.tree->step(FRAME);
    }
    state.counters["enemy_shots"] = double(run.tree->get_nodes_in_group("enemy_projectile").size());
    state.counters["enemies"] = double(run.tree->get_nodes_in_group("enemy_healths").size());
}
BENCHMARK(BM_Lvl1BusiestFrame)->Unit(benchmark::kMicrosecond)->Iterations(BUSY_FRAMES)->Repetitions(3);

// The first story level with nobody touching the screen, to its clear or for ten minutes of play (the statue
// waits for a player): its frames and the peak memory of the process.
void BM_Lvl1WholeRun(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        GameRun run;
        frames =
            run.step_until([] { return Game::instance.get() && Game::instance.get()->is_game_finished(); });
    }
    state.counters["frames"] = frames;
    state.counters["peak_mb"] = peak_memory_mb();
}
BENCHMARK(BM_Lvl1WholeRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
