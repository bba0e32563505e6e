#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "engine/audio/sound_engine.h"
#include "engine/core/callable.h"
#include "engine/core/log.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "game/elements/player/projectiles/player_shot_scenes.h"
#include "game/elements/player/weapons/player_weapon.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/score/score_manager.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr double TIME_LIMIT = 300.0;
// Frames over which the hold potential climbs through every level, and the tap bar refills.
constexpr int HOLD_CYCLE = 5 * 60;
constexpr int TAP_CYCLE = 100;

// A gameplay level with the player, its hold and tap weapons at full hold level, and the heads-up display
// with a boss bar. Every frame the timer runs, the boss loses life, the hold potential climbs (dropping to
// nothing at the end of its cycle) and the tap bar refills (emptied at the end of its cycle): both panels
// fill, their level bars switch, the tap turns ready and its pop-up shows once a cycle.
struct HudFrame {
    eng::SceneTree tree;
    Player* player = nullptr;
    HUD* hud = nullptr;
    int frame = 0;
    double boss_life = 1.0;

    explicit HudFrame(bool with_hud) {
        for (std::string_view bank : AudioManager::BANKS) eng::SoundEngine::of(tree).load_bank(bank);
        auto rig = std::make_unique<LevelCameraController>();
        rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 12, 10), eng::Vector3());
        eng::Node* root = tree.get_root();
        root->add_child(std::move(rig));
        player = root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
        for (std::string_view weapon :
             {player_shot_scenes::WEAPON_HOLD_BLUE, player_shot_scenes::WEAPON_TAP_BLUE})
            player->add_weapon(
                root->add_child(eng::load<eng::PackedScene>(weapon)->instantiate_as<PlayerWeapon>()));
        player->set_hold_level(Player::get_max_hold_level());
        root->add_new<ScoreManager>();
        if (with_hud) {
            hud = root->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate_as<HUD>());
            hud->set_timer_range(TIME_LIMIT);
            hud->show_boss_life(std::make_shared<BossInfo>(),
                                eng::Callable<double()>::bind(hud, [this] { return boss_life; }));
        }
        tree.step_frames(3, FRAME);
    }

    void step() {
        ++frame;
        if (hud) hud->set_seconds_in_game(frame * FRAME);
        boss_life = 1.0 - double(frame % 6000) / 6000.0;
        Player::PlayerState& state = *player->currentState;
        const int hold = frame % HOLD_CYCLE;
        const int per_level = HOLD_CYCLE / (Player::get_max_hold_level() + 1);
        state.hold_potencial_bar = float(hold % per_level) / float(per_level);
        player->set_hold_potencial(hold / per_level);
        player->set_tap_bar(player->get_tap_bar_max() * float(frame % TAP_CYCLE) / float(TAP_CYCLE - 20));
        tree.step(FRAME);
    }
};

void run_frames(benchmark::State& state, bool with_hud) {
    eng::Log::set_console_enabled(false);
    HudFrame level(with_hud);
    // Past the start-up pop-ups and switches, into the steady cycles.
    for (int i = 0; i < HOLD_CYCLE; ++i) level.step();
    for (auto _ : state) level.step();
    eng::Log::set_console_enabled(true);
}

// One gameplay frame with the heads-up display as it plays: the timer, the boss bar, both player panels
// filling, and the layout of what moved.
void BM_HudGameplayFrame(benchmark::State& state) {
    run_frames(state, true);
}
BENCHMARK(BM_HudGameplayFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The same frame without the display, so that the display's share can be read off.
void BM_HudGameplayFrameWithoutTheDisplay(benchmark::State& state) {
    run_frames(state, false);
}
BENCHMARK(BM_HudGameplayFrameWithoutTheDisplay)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
