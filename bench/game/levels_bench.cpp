#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "bench/game/game_run.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/levels/level_infos.h"
#include "game/systems/game/game.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_set.h"

namespace {

using bench_game::FRAME;
using bench_game::GameRun;

constexpr int BUSY_WARM_UP_FRAMES = 90;
constexpr int BUSY_FRAMES = 240;
// How long a whole-level run stays in each of the level's parts when nobody plays.
constexpr int FRAMES_PER_PART = 60 * 30;

struct PlayedLevel {
    std::string_view info;
    std::string_view set;
};

const PlayedLevel LVL_1{level_infos::LVL_INFO_1, level_infos::LVL_1};
const PlayedLevel LVL_2{level_infos::LVL_INFO_2, level_infos::LVL_2};
const PlayedLevel LVL_3{level_infos::LVL_INFO_3, level_infos::LVL_3};
const PlayedLevel LVL_4{level_infos::LVL_INFO_4, level_infos::LVL_4};
const PlayedLevel ARCADE{level_infos::LVL_INFO_ARCADE, level_infos::LVL_ARCADE};

// The levels in the order a player meets them; the hub comes between them.
const std::vector<PlayedLevel> WHOLE_GAME{LVL_1, LVL_2, LVL_3, LVL_4, ARCADE};

std::shared_ptr<LevelInfo> info_of(const PlayedLevel& level) {
    return eng::load<LevelInfo>(level.info);
}

std::shared_ptr<LevelInfo> hub() {
    return eng::load<LevelInfo>(LevelManager::HUB_LEVEL_INFO);
}

// From the request in the hub to change to the level to its first frame of play: the save, the load on the
// loader thread, the swap and the first step, without a transition's cover. Each repetition is a new game,
// so the level is loaded as a player first meets it; `cpu_ms` is the CPU of every thread of the process.
void BM_LevelLoad(benchmark::State& state, PlayedLevel level) {
    GameRun run(LevelManager::HUB_LEVEL_INFO);
    const auto info = info_of(level);
    double cpu = 0.0;
    double to_first_part = 0.0;
    for (auto _ : state) {
        const double cpu_begin = bench_game::process_cpu_seconds();
        const auto begin = std::chrono::steady_clock::now();
        run.change_to(info);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        cpu += bench_game::process_cpu_seconds() - cpu_begin;
        state.PauseTiming();
        const auto first_part = std::chrono::steady_clock::now();
        run.ready_sub_level();
        to_first_part += std::chrono::duration<double>(std::chrono::steady_clock::now() - first_part).count();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0, benchmark::Counter::kAvgIterations);
    // The frames after the first until the level's first part has become ready.
    state.counters["first_part_ms"] =
        benchmark::Counter(to_first_part * 1000.0, benchmark::Counter::kAvgIterations);
}
// Five new games, each loading the level once: the median is a player's first load.
void load_runs(benchmark::internal::Benchmark* runs) {
    runs->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
    runs->ReportAggregatesOnly(true);
}
BENCHMARK_CAPTURE(BM_LevelLoad, lvl_1, LVL_1)->Apply(load_runs);
BENCHMARK_CAPTURE(BM_LevelLoad, lvl_2, LVL_2)->Apply(load_runs);
BENCHMARK_CAPTURE(BM_LevelLoad, lvl_3, LVL_3)->Apply(load_runs);
BENCHMARK_CAPTURE(BM_LevelLoad, lvl_4, LVL_4)->Apply(load_runs);
BENCHMARK_CAPTURE(BM_LevelLoad, arcade, ARCADE)->Apply(load_runs);

// The busiest moment of a stretch of road: the level started at its part `part`, every wave of it on the
// road at once with two files of copters, four fingers down firing the hold weapon and dragging across the
// road, the enemies' shots flying. One frame, its physics step included.
void BM_StretchBusiestFrame(benchmark::State& state, PlayedLevel level, int part) {
    GameRun run(LevelManager::HUB_LEVEL_INFO);
    const auto set = eng::load<LevelSet>(level.set);
    if (part >= int(set->sub_levels.size())) {
        state.SkipWithError("the level has no such part");
        return;
    }
    run.change_to(info_of(level), std::dynamic_pointer_cast<eng::PackedScene>(set->sub_levels[part]));
    if (Level* stretch = run.ready_sub_level()) bench_game::start_every_wave(*stretch);
    bench_game::move_fingers(run, 0.0f, true);
    int frame = 0;
    for (; frame < BUSY_WARM_UP_FRAMES; ++frame) {
        bench_game::move_fingers(run, bench_game::finger_sway(frame), false);
        run.tree->step(FRAME);
    }
    bench_game::Busyness most;
    for (auto _ : state) {
        state.PauseTiming();
        most = most.max(bench_game::busyness(*run.tree));
        bench_game::move_fingers(run, bench_game::finger_sway(++frame), false);
        state.ResumeTiming();
        run.tree->step(FRAME);
    }
    most.count_in(state);
}
void frame_runs(benchmark::internal::Benchmark* runs) {
    runs->Unit(benchmark::kMicrosecond)->Iterations(BUSY_FRAMES)->Repetitions(3);
}
BENCHMARK_CAPTURE(BM_StretchBusiestFrame, lvl_1_first, LVL_1, 0)->Apply(frame_runs);
BENCHMARK_CAPTURE(BM_StretchBusiestFrame, lvl_1_second, LVL_1, 3)->Apply(frame_runs);
BENCHMARK_CAPTURE(BM_StretchBusiestFrame, lvl_2_shore, LVL_2, 0)->Apply(frame_runs);
BENCHMARK_CAPTURE(BM_StretchBusiestFrame, lvl_2_stadium, LVL_2, 1)->Apply(frame_runs);
BENCHMARK_CAPTURE(BM_StretchBusiestFrame, lvl_3_sheds, LVL_3, 0)->Apply(frame_runs);
BENCHMARK_CAPTURE(BM_StretchBusiestFrame, lvl_3_doors, LVL_3, 1)->Apply(frame_runs);
BENCHMARK_CAPTURE(BM_StretchBusiestFrame, lvl_4_outskirts, LVL_4, 0)->Apply(frame_runs);
BENCHMARK_CAPTURE(BM_StretchBusiestFrame, lvl_4_halls, LVL_4, 3)->Apply(frame_runs);
BENCHMARK_CAPTURE(BM_StretchBusiestFrame, lvl_4_to_the_lab, LVL_4, 5)->Apply(frame_runs);
BENCHMARK_CAPTURE(BM_StretchBusiestFrame, arcade_traffic, ARCADE, 2)->Apply(frame_runs);
BENCHMARK_CAPTURE(BM_StretchBusiestFrame, arcade_doors, ARCADE, 5)->Apply(frame_runs);

// Plays each part of the level in turn from the hub with nobody touching the screen, for half a minute or
// to the level's end, and goes back to the hub; the frames stepped.
int visit_every_part(GameRun& run, const PlayedLevel& level) {
    const auto info = info_of(level);
    const auto set = eng::load<LevelSet>(level.set);
    int frames = 0;
    for (const auto& part : set->get_sub_levels_from()) {
        run.change_to(info, part);
        frames += run.step_until(
            [] { return Game::instance.get() && Game::instance.get()->is_game_finished(); }, FRAMES_PER_PART);
        run.change_to(hub());
    }
    return frames;
}

// The peak memory of the process while it plays each part of one level.
void BM_WholeLevelMemory(benchmark::State& state, PlayedLevel level) {
    int frames = 0;
    double peak = 0.0;
    for (auto _ : state) {
        GameRun run(LevelManager::HUB_LEVEL_INFO);
        bench_game::reset_peak_memory();
        frames = visit_every_part(run, level);
        peak = bench_game::peak_memory_mb();
    }
    state.counters["frames"] = frames;
    state.counters["peak_mb"] = peak;
}
BENCHMARK_CAPTURE(BM_WholeLevelMemory, lvl_2, LVL_2)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WholeLevelMemory, lvl_3, LVL_3)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WholeLevelMemory, lvl_4, LVL_4)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WholeLevelMemory, arcade, ARCADE)->Unit(benchmark::kSecond)->Iterations(1);

// The peak memory of one process that plays every level after another, back to the hub between them:
// everything a player meets in a whole game.
void BM_WholeGameMemory(benchmark::State& state) {
    int frames = 0;
    double peak = 0.0;
    for (auto _ : state) {
        GameRun run(LevelManager::HUB_LEVEL_INFO);
        bench_game::reset_peak_memory();
        frames = 0;
        for (const PlayedLevel& level : WHOLE_GAME) frames += visit_every_part(run, level);
        peak = bench_game::peak_memory_mb();
    }
    state.counters["frames"] = frames;
    state.counters["peak_mb"] = peak;
}
BENCHMARK(BM_WholeGameMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
