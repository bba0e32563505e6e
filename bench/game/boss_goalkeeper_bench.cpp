/*
 * Times one frame of the goalkeeper match with Google Benchmark while the load is held steady. The
 * field's constructor builds the level, starts the match and runs the warm-up through step(), the
 * same call the timed loop makes. Each step() first tops the field up and then advances the scene
 * tree, so the cost of refill() is part of the measured time.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/game/bench_level.h"
#include "engine/core/log.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/bosses/goleiro/ai_boss_goleiro.h"
#include "game/elements/enemy/bosses/goleiro/bossGoleiro/boss_goleiro_hand.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_level.h"
#include "game/elements/levels/lvl_2/lvl_2_sub_boss.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/stage/level_stage_controller.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Past the approach, the reveal and Ju's two lines: the match is on.
constexpr int WARM_UP_FRAMES = 60 * 14;
// Twelve shots 0.1 s apart keep a hand busy for a little over a second, roughly 70 frames.
constexpr int BURST_SHOTS = 12;
constexpr double BURST_INTERVAL = 0.1;

// The goalkeeper's field at its busiest: the ball in play, both hands firing 12-shot bursts every 0.1 s,
// all six enemy groups on the field, the scoreboard and the camera offset following. Groups that are
// gone come back, the bursts start again as they end, and Ju never dies.
struct GoalkeeperField {
    // Members are initialised in this order: the level hangs from the tree's root, and the
    // provider and the objects controller both take the level, so the tree must stay first.
    eng::SceneTree tree;
    Level* level = tree.get_root()->add_new<Level>("Level");
    BenchLevel provider{level};
    LevelObjectsController* objs = level->add_new<LevelObjectsController>("Objects");
    Boss_Goleiro_Level* match = nullptr;

    GoalkeeperField() {
        tree.get_root()->set_size(eng::Vector2i(720, 1280));
        level->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
        level->add_new<LevelStageController>("Stage");
        auto rig = std::make_unique<LevelCameraController>();
        rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 14, 9), eng::Vector3(0, 0, 0));
        level->add_child(std::move(rig));
        match = level->add_child(
            eng::load<eng::PackedScene>(lvl_2_sub_boss::SCENE_PATH)->instantiate_as<Boss_Goleiro_Level>());
        tree.step(FRAME);
        match->play_sublevel(level);
        // These 840 frames go through step() and not tree.step(), so groups and bursts are already
        // being renewed before timing begins.
        for (int i = 0; i < WARM_UP_FRAMES; ++i) step();
    }

    void refill() {
        Boss_Goleiro* keeper = match->boss.get();
        if (Health* h = keeper ? keeper->health() : nullptr) h->restore();
        for (std::size_t i = 0; i < match->possible_enemies.size(); ++i) {
            // Zero and negative counts both mean the group has to be made; the benchmark's sum
            // clamps negatives to 0 for the same reason.
            if (objs->peek_group_elements_count(match->possible_enemies[i].name) > 0) continue;
            // create_group() takes no argument, so the index has to be set just before each call.
            match->index_now = int(i);
            match->create_group();
        }
        if (Boss_Goleiro_Ball* ball = match->ball.get(); ball && !ball->is_active()) ball->start(true);
        // Groups and ball are renewed above this exit, so they keep coming back even while the
        // keeper is gone or locked.
        if (!keeper || keeper->locked) return;
        if (keeper->hand(0) && keeper->hand(0)->is_processing())
            eng::start(keeper->left_hand_machine_gun(BURST_SHOTS, BURST_INTERVAL));
        if (keeper->hand(1) && keeper->hand(1)->is_processing())
            eng::start(keeper->right_hand_machine_gun(BURST_SHOTS, BURST_INTERVAL));
    }

    void step() {
        refill();
        tree.step(FRAME);
    }
};

// One frame of the goalkeeper's busiest field with its physics step.
void BM_GoalkeeperFieldFrame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    {
        // The inner block destroys the field, and its tree with it, before the pools are cleared
        // below.
        GoalkeeperField field;
        for (auto _ : state) field.step();
        // Read once after the loop, so the counters describe the last frame, not an average.
        state.counters["shots"] = double(field.tree.get_nodes_in_group("enemy_projectile").size());
        int enemies = 0;
        for (const auto& group : field.match->possible_enemies)
            enemies += std::max(0, field.objs->peek_group_elements_count(group.name));
        state.counters["enemies"] = double(enemies);
    }
    ObjectPool::clear_all();
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_GoalkeeperFieldFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
