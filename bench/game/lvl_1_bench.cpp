#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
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
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_boss.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_challenge_statue.h"
#include "game/elements/player/player.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/file_system/file_manager.h"
#include "game/startup/startup_scene.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_wave.h"
#include "game/systems/pooling/object_pool.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int MAX_FRAMES = 60 * 60 * 10;
constexpr int FINGERS = 4;
constexpr int BUSY_WARM_UP_FRAMES = 30;
constexpr int BUSY_FRAMES = 240;
// How long a wave of the lollipop's pizzas may stand before the whole run clears it.
constexpr int CROWD_STANDS_FRAMES = 180;
constexpr float STATUE_HEALTH = 60.0f;
constexpr float LOLLIPOP_PHASE_1_HEALTH = 37.0f;
constexpr float LOLLIPOP_PHASE_2_HEALTH = 2.0f;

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
    // Changes to the level of `info` and steps until it has started.
    void change_to(const std::shared_ptr<LevelInfo>& info) {
        bool started = false;
        manager->level_started.connect(
            manager, [&started] { started = true; }, eng::ConnectFlags::OneShot);
        eng::start(manager->change_level_by_info(info));
        step_until([&started] { return started; });
    }
    // Where finger `index` of four rests, across the road low on the screen.
    eng::Vector2 finger_at(int index) const {
        const eng::Vector3 camera = LevelCameraController::instance.get()->get_pos();
        return screen(camera + eng::Vector3(float(index) * 2.0f - 3.0f, 0, 7.0f));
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

// The process's peak resident memory since the last reset, in MB (the kernel's high-water mark).
double peak_memory_mb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}
// Starts the high-water mark again from what the process holds now.
void reset_peak_memory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// From the request to change from the hub to the first story level to its first frame of play: the save,
// the load on the loader thread, the swap and the first step, without a transition's cover. The hub is
// opened before each change, untimed, as a player comes from it.
void BM_Lvl1Load(benchmark::State& state) {
    GameRun run;
    const auto hub = eng::load<LevelInfo>(LevelManager::HUB_LEVEL_INFO);
    const auto info = eng::load<LevelInfo>(level_infos::LVL_INFO_1);
    for (auto _ : state) {
        run.change_to(hub);
        const auto begin = std::chrono::steady_clock::now();
        run.change_to(info);
        run.tree->step(FRAME);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
}
BENCHMARK(BM_Lvl1Load)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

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

// The bosses weakened as the first level's play test weakens them: the statue to a little health (kept
// until its fight opens), the lollipop just above its second phase and then to two points.
void weaken(LevelChallengeEstatua* challenge, Health* lollipop, eng::Weak<Health>& statue_weakened) {
    Enemy_Statue_Ivo* statue = challenge ? challenge->get_statue() : nullptr;
    if (Health* health = statue ? statue->_health.get() : nullptr;
        health && health != statue_weakened.get()) {
        health->max_amount = STATUE_HEALTH;
        health->min_amount = STATUE_HEALTH;
        health->restore();
        statue_weakened = health;
    }
    if (!lollipop) return;
    const float threshold =
        lollipop->get_health() < LOLLIPOP_PHASE_1_HEALTH ? LOLLIPOP_PHASE_2_HEALTH : LOLLIPOP_PHASE_1_HEALTH;
    if (lollipop->get_health() > threshold) lollipop->set_health(threshold);
}

// The first story level played from its start to its clear: four fingers hold fire across the road and
// the player cannot be hurt; the bosses are weakened and the lollipop's pizza waves cleared once they have
// stood a few seconds. Its frames, whether it was cleared, and the process's peak resident memory over the
// run, by which every part of the first level, its bosses and their effects have been made.
void BM_Lvl1WholeRun(benchmark::State& state) {
    int frames = 0;
    double peak = 0.0;
    bool cleared = false;
    for (auto _ : state) {
        reset_peak_memory();
        GameRun run;
        DevManager::instance.get()->set_setting(DevManager::SETTING_PLAYER_IMUNE, true);
        for (int finger = 0; finger < FINGERS; ++finger)
            run.tree->push_input(eng::InputEventScreenTouch(finger, run.finger_at(finger), true));
        int crowd_frames = 0;
        eng::Weak<Health> statue_weakened;
        frames = run.step_until([&] {
            const Game* game = Game::instance.get();
            if (game && game->is_game_finished()) return true;
            auto* top = dynamic_cast<Level*>(run.manager->current_level.get());
            Level* sub = top ? top->get_current_sub_level() : nullptr;
            const auto* lollipop = dynamic_cast<LevelSubBossPirulito*>(sub);
            const Boss_Pirulito* boss = lollipop ? lollipop->get_boss() : nullptr;
            LevelObjectsController* objects = sub ? sub->objs() : nullptr;
            const bool crowd =
                boss && objects && objects->peek_group_elements_count(std::string(Boss_Pirulito::CROWD)) > 0;
            crowd_frames = crowd ? crowd_frames + 1 : 0;
            if (crowd_frames > CROWD_STANDS_FRAMES) Game::instance.get()->kill_all_enemies();
            weaken(dynamic_cast<LevelChallengeEstatua*>(sub), boss ? boss->health.get() : nullptr,
                   statue_weakened);
            return false;
        });
        peak = peak_memory_mb();
        cleared = Game::instance.get() && Game::instance.get()->is_game_finished() &&
                  Player::instance.get()->hp > 0;
        for (int finger = 0; finger < FINGERS; ++finger)
            run.tree->push_input(eng::InputEventScreenTouch(finger, run.finger_at(finger), false));
    }
    state.counters["frames"] = frames;
    state.counters["cleared"] = cleared ? 1 : 0;
    state.counters["peak_mb"] = peak;
}
BENCHMARK(BM_Lvl1WholeRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
