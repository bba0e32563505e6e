#include <benchmark/benchmark.h>

#include <string>

#include "bench/game/game_run.h"
#include "engine/events/input_event.h"
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_boss.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_challenge_statue.h"
#include "game/elements/player/player.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_objects_controller.h"

// The first level's load and busiest frames are measured with the other levels'; here it is played whole.
namespace {

using bench_game::FINGERS;
using bench_game::GameRun;

// How long a wave of the lollipop's pizzas may stand before the whole run clears it.
constexpr int CROWD_STANDS_FRAMES = 180;
constexpr float STATUE_HEALTH = 60.0f;
constexpr float LOLLIPOP_PHASE_1_HEALTH = 37.0f;
constexpr float LOLLIPOP_PHASE_2_HEALTH = 2.0f;

// Where finger `index` of four rests, across the road low on the screen.
eng::Vector2 finger_at(const GameRun& run, int index) {
    const eng::Vector3 camera = LevelCameraController::instance.get()->get_pos();
    return run.screen(camera + eng::Vector3(float(index) * 2.0f - 3.0f, 0, 7.0f));
}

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
        bench_game::reset_peak_memory();
        GameRun run(level_infos::LVL_INFO_1);
        DevManager::instance.get()->set_setting(DevManager::SETTING_PLAYER_IMUNE, true);
        for (int finger = 0; finger < FINGERS; ++finger)
            run.tree->push_input(eng::InputEventScreenTouch(finger, finger_at(run, finger), true));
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
        peak = bench_game::peak_memory_mb();
        cleared = Game::instance.get() && Game::instance.get()->is_game_finished() &&
                  Player::instance.get()->hp > 0;
        for (int finger = 0; finger < FINGERS; ++finger)
            run.tree->push_input(eng::InputEventScreenTouch(finger, finger_at(run, finger), false));
    }
    state.counters["frames"] = frames;
    state.counters["cleared"] = cleared ? 1 : 0;
    state.counters["peak_mb"] = peak;
}
BENCHMARK(BM_Lvl1WholeRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
