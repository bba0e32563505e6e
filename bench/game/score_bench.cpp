#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/sound_engine.h"
#include "engine/core/log.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/score/score_giver.h"
#include "game/systems/score/score_hud.h"
#include "game/systems/score/score_manager.h"

namespace {

constexpr int KILLS = 40;

// A level with the score manager, its widgets and a camera rig, and a row of things that pay 10 when a
// scoring hit kills them.
struct ScoreFrame {
    eng::SceneTree tree;
    std::vector<Health*> healths;
    std::shared_ptr<ScoreInfo> info = std::make_shared<ScoreInfo>();

    ScoreFrame() {
        for (std::string_view bank : AudioManager::BANKS) eng::SoundEngine::of(tree).load_bank(bank);
        auto rig = std::make_unique<LevelCameraController>();
        rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 12, 10), eng::Vector3());
        tree.get_root()->add_child(std::move(rig));
        tree.get_root()->add_new<Player>();
        tree.get_root()->add_new<ScoreManager>();
        tree.get_root()->add_child(eng::load<eng::PackedScene>(ScoreHUD::SCENE_PATH)->instantiate());
        tree.step_frames(3);
    }

    void spawn() {
        healths.clear();
        for (int i = 0; i < KILLS; ++i) {
            auto* thing = tree.get_root()->add_new<eng::Node3D>();
            thing->set_position(eng::Vector3(float(i % 8) - 4.0f, 0.5f, -float(i / 8)));
            auto health = std::make_unique<Health>();
            health->immunity_after_ready = 0.0f;
            health->to_queue_free_on_death.push_back(thing);
            auto giver = std::make_unique<ScoreGiver>();
            giver->info = info;
            giver->health = health.get();
            healths.push_back(thing->add_child(std::move(health)));
            thing->add_child(std::move(giver));
        }
        tree.step_frames(1);
    }

    void kill_all() {
        for (Health* health : healths)
            health->damage(std::make_shared<Health::DamageData>(1.0f, nullptr, true));
        tree.step(1.0 / 60.0);
    }
};

// The frame in which 40 things die by scoring hits: their payments, combos, boost, pop-ups and combo
// panels, with the widgets connected.
void BM_ScoringKillsInOneFrame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    ScoreFrame frame;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous kills' pop-ups and panels finish and go first.
        frame.tree.step_frames(150);
        frame.spawn();
        state.ResumeTiming();
        frame.kill_all();
    }
    state.counters["kills"] = KILLS;
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_ScoringKillsInOneFrame)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
