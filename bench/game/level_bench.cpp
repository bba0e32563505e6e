#include <benchmark/benchmark.h>

#include "engine/core/signal.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_commands.h"

namespace {

constexpr int WAITS = 1000;
constexpr int CALLABLES = 1000;
constexpr double FRAME = 1.0 / 60.0;
constexpr double NEVER_SECONDS = 1e9;

// A level whose one command runs, side by side, a complete parallel of waits that never end (on time, on
// a callable, on a signal, in turn) and an endless sequence of instant callables, one pass per frame.
struct BusyLevel {
    eng::Signal<> never;  // outlives the waits that listen to it
    eng::SceneTree tree;
    int calls = 0;

    BusyLevel() {
        Level::CmdList waits;
        for (int i = 0; i < WAITS; ++i) {
            switch (i % 3) {
                case 0:
                    waits.push_back(cmd_wait_seconds(NEVER_SECONDS));
                    break;
                case 1:
                    waits.push_back(
                        cmd_wait_callable(eng::Callable<eng::Variant()>([] { return false; }, "no")));
                    break;
                default:
                    waits.push_back(cmd_wait_signal(never, nullptr, "never"));
            }
        }
        Level::CmdList callables;
        for (int i = 0; i < CALLABLES; ++i)
            callables.push_back(cmd_callable(eng::Callable<void()>([this] { ++calls; }, "count")));
        Level* level = tree.get_root()->add_new<Level>("Busy");
        level->cmd(cmd_parallel({cmd_parallel_complete(waits), cmd_sequence(callables, -1)}));
        level->play_level();
    }
};

// One iteration is one frame of the whole tree.
void BM_LevelFrameOfBusyCommands(benchmark::State& state) {
    BusyLevel busy;
    busy.tree.step(FRAME);
    for (auto _ : state) busy.tree.step(FRAME);
    state.counters["callables_per_frame"] = double(busy.calls) / double(state.iterations() + 1);
}
BENCHMARK(BM_LevelFrameOfBusyCommands)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
