#include <benchmark/benchmark.h>

#include <string>

#include "bench/game/boss_bench_arena.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo.h"
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo_zur_sidekick.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/enemy/projectiles/proj_big_follower/proj_enemy_big_follower.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/pooling/object_pool.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int COPTERS = 10;
constexpr int BIG_SHOTS = 6;
constexpr int WARM_UP_FRAMES = 120;
const eng::Vector3 STATUE_AT(0.0f, 0.0f, -12.0f);

// The statue's fourth tier at its busiest: three full columns of robots, ten copters, six big shots in
// flight, Zur pumping without pause and the statue dancing at full force. Columns, copters and shots that
// have gone are made again, so their number holds.
struct StatueField : BossBenchArena {
    Enemy_Statue_Ivo* statue = add_boss<Enemy_Statue_Ivo>(STATUE_AT);
    Level::CmdRef copters;

    StatueField() {
        tree.step(FRAME);
        statue->cmd_boss(level);
        statue->death_dance_force = 1.0f;
        statue->death_dance_amplitude = statue->death_dance_amplitude_final;
        copters = statue->cmd_copters(level, COPTERS, statue->copter_line2.get());
        for (int i = 0; i < WARM_UP_FRAMES; ++i) step();
    }

    void refill() {
        while (statue->find_free_column() >= 0) statue->attempt_pizzas();
        if (objs->find_children_of_type<AI_Roboto_Copter>().empty()) {
            copters->_prepare();
            copters->_cmd_process(FRAME);
        }
        const auto shots = provider.get_topmost_node()->find_children_of_type<ProjEnemyBigFollower>(false);
        if (int(shots.size()) < BIG_SHOTS)
            statue->shoot(eng::Vector3(0, 0, 1), 1.25, BIG_SHOTS - int(shots.size()), 15.0f);
        Enemy_Statue_Ivo_Zur_Sidekick* zur = statue->zur.get();
        if (zur && !zur->is_pumping()) statue->pump_then_shoot(eng::Vector3(0, 0, 1), 1.25, 1, 15.0f);
    }

    void step() {
        refill();
        tree.step(FRAME);
    }
};

// One frame of the statue's busiest tier with its physics step.
void BM_StatueTier4Frame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    {
        StatueField field;
        for (auto _ : state) field.step();
        state.counters["shots"] = double(field.tree.get_nodes_in_group("enemy_projectile").size());
        state.counters["robots"] = double(field.objs->peek_group_elements_count("stl1") +
                                          field.objs->peek_group_elements_count("stl3") +
                                          field.objs->peek_group_elements_count("stl4"));
    }
    ObjectPool::clear_all();
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_StatueTier4Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
