#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "bench/game/bench_level.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_final.h"
#include "game/elements/player/player.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/stage/level_stage_controller.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Long enough for the phase to fill the screen: the rings' eleven volleys, the bursts and the copter lines
// in the desperate phase; the transition, the first sweep and the weave in the chase.
constexpr int WARM_UP_FRAMES = 60 * 20;
const eng::Vector3 IVO_AHEAD(0.0f, 0.0f, -9.0f);

// Ivo in a level with the player, the stage and its endless chase road, the camera rig and the last
// level's look, running one phase of his fight at a health fraction that lets every attack of it come.
struct FinalField {
    eng::SceneTree tree;
    Level* level = tree.get_root()->add_new<Level>("Level");
    BenchLevel provider{level};
    LevelObjectsController* objs = level->add_new<LevelObjectsController>("Objects");
    Boss_Final* ivo = nullptr;

    FinalField(bool chase, float health_fraction) {
        eng::seed(54);
        tree.get_root()->set_size(eng::Vector2i(720, 1280));
        level->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
        level->add_child(eng::load<eng::PackedScene>(Level4_AnimationTree::ENVIRONMENT_SCENE)
                             ->instantiate_as<LevelEnvironment>());
        level->add_new<LevelStageController>("Stage");
        auto rig = std::make_unique<LevelCameraController>();
        rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 14, 9), eng::Vector3(0, 0, 0));
        level->add_child(std::move(rig));
        tree.step(FRAME);
        lay_road_under_camera(*level, {LevelBossIvo::CHASE_PIECE});
        add_endless_road(*level, {eng::load<eng::PackedScene>(LevelBossIvo::CHASE_PIECE)});
        auto made = eng::load<eng::PackedScene>(Boss_Final::SCENE_PATH)->instantiate_as<Boss_Final>();
        made->set_position(IVO_AHEAD);
        ivo = provider.get_topmost_node()->add_child(std::move(made));
        tree.step(FRAME);
        Health* health = ivo->boss_health.get();
        health->set_health(health->get_max_amount() * health_fraction);
        ivo->follow_camera = true;
        level->play_level();
        level->cmd(chase ? cmd_sequence({ivo->chase_transition(level), ivo->chase_mode(level)})
                         : cmd_sequence({ivo->desperate_transition(level), ivo->desperate_mode(level)}));
        for (int i = 0; i < WARM_UP_FRAMES; ++i) tree.step(FRAME);
    }
};

void run(benchmark::State& state, bool chase, float health_fraction) {
    eng::Log::set_console_enabled(false);
    {
        FinalField field(chase, health_fraction);
        for (auto _ : state) field.tree.step(FRAME);
        state.counters["shots"] = double(field.tree.get_nodes_in_group("enemy_projectile").size());
        state.counters["copters"] = double(field.objs->peek_group_elements_count("copter"));
    }
    ObjectPool::clear_all();
    eng::Log::set_console_enabled(true);
}

// One frame of the desperate phase near its end: bursts of seven spirits, the double rings at their
// densest, copter lines and the falling stones.
void BM_FinalDesperateFrame(benchmark::State& state) {
    run(state, false, 0.05f);
}
BENCHMARK(BM_FinalDesperateFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the chase below the pillars' threshold: the laser's curve and ribbon rebuilt every frame,
// spirits, falling pillars, the car's weave and the endless road.
void BM_FinalChaseFrame(benchmark::State& state) {
    run(state, true, 0.3f);
}
BENCHMARK(BM_FinalChaseFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
