#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/boss_bench_arena.h"
#include "engine/core/log.h"
#include "game/elements/enemy/attacks/ai_cannon.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/player/player.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/pooling/object_pool.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Long enough for five curtain rows, the lamps' warning and Nando's landing.
constexpr int WARM_UP_FRAMES = 60 * 6;
constexpr float PHASE_2_HEALTH = 30.0f;
const eng::Vector3 BOSS_AT(0.0f, 0.0f, -12.0f);

// The lollipop's second phase at its busiest: the curtain at five rows, both lamps burning at a finger
// held down, machine gun D firing over and over, the middle cannon and Nando out of the cabin.
struct LollipopPhase2 : BossBenchArena {
    Boss_Pirulito* boss = add_boss<Boss_Pirulito>(BOSS_AT);
    Level::CmdRef curtain;
    Level::CmdRef machine_gun;

    LollipopPhase2() {
        tree.step(FRAME);
        boss->health->set_health(PHASE_2_HEALTH);
        boss->set_phase(Boss_Pirulito::Phase::Phase_2);
        boss->start_phase_2();
        boss->release_nando();
        if (AI_Cannon* cannon = boss->cannon_middle_surprise.get()) cannon->disabled = false;
        if (Player* player = Player::instance.get())
            player->currentTouches.push_back(std::make_shared<Player::TouchData>());
        curtain = boss->_cmd_shoot_constant(level, 1.0f);
        curtain->_prepare();
        machine_gun = boss->cmd_machine_gun(level, 120, 0.05f, 90.0f, 18, 12, 6);
        machine_gun->_prepare();
        for (int i = 0; i < WARM_UP_FRAMES; ++i) step();
    }

    void step() {
        curtain->_cmd_process(FRAME);
        if (machine_gun->_cmd_process(FRAME)) machine_gun->_prepare();
        tree.step(FRAME);
    }
};

// One frame of the second phase with its physics step.
void BM_LollipopPhase2Frame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    {
        LollipopPhase2 field;
        for (auto _ : state) field.step();
        state.counters["shots"] = double(field.tree.get_nodes_in_group("enemy_projectile").size());
        state.counters["rows"] = double(field.boss->get_curtain_rows().size());
    }
    ObjectPool::clear_all();
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_LollipopPhase2Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
