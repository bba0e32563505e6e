#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/game/bench_level.h"
#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/bosses/trem/boss_train_graphic.h"
#include "game/elements/enemy/bosses/trem/boss_trem.h"
#include "game/elements/player/player.h"
#include "game/elements/stage_pieces/velmora/stage_piece_velmora.h"
#include "game/systems/health/health.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/stage/constant_piece_creator.h"
#include "game/systems/stage/level_stage_controller.h"
#include "tests/support/camera_rig.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr float CAMERA_SPEED = 1.5f;
constexpr float TRAIN_DISTANCE = 20.0f;
constexpr float PHASE_5_HEALTH = 0.1f;
constexpr int WARM_UP_FRAMES = 300;

// The train's last phase at its busiest: rows of up to five shots every second, five-shot salvos, heavy
// pairs, the three faces open and wobbling, every smoke pillar up, the constant shake and the camera running
// down an endless road. The train is held at a middle distance so that its cannon never strikes.
struct TrainField {
    eng::SceneTree tree;
    Level* level = tree.get_root()->add_new<Level>("Level");
    BenchLevel provider{level};
    LevelStageController* stage = nullptr;
    ConstantPieceCreator* creator = nullptr;
    LevelCameraController* rig = nullptr;
    Boss_Trem* train = nullptr;
    Level::CmdRef fight;

    TrainField() {
        tree.get_root()->set_size(eng::Vector2i(720, 1280));
        level->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
        level->add_new<LevelObjectsController>("Objects");
        stage = level->add_new<LevelStageController>("Stage");
        rig = add_camera_rig(level, eng::Vector3(0, 18, 10));
        std::vector<std::shared_ptr<eng::PackedScene>> road;
        for (std::string_view piece : stage_piece_velmora::PIECES)
            road.push_back(eng::load<eng::PackedScene>(piece));
        creator = level->add_child(ConstantPieceCreator::make_forward(
            road, eng::AABB(eng::Vector3(-8, 0, -1), eng::Vector3(16, 1, 1))));
        train =
            level->add_child(eng::load<eng::PackedScene>(Boss_Trem::SCENE_PATH)->instantiate_as<Boss_Trem>());
        tree.step(FRAME);
        stage->create_piece_and_attach(creator->pieces.front());
        train->follow_camera = true;
        train->max_camera_speed = CAMERA_SPEED;
        rig->_speed_z = -CAMERA_SPEED;
        Health* health = train->get_health();
        health->set_health(health->get_max_amount() * PHASE_5_HEALTH);
        fight = train->cmd_boss();
        fight->_prepare();
        fight->_cmd_process(0.0);
        // Past the intro's openings: at this health the rows go straight to their last phase.
        train->intro_end.emit();
        train->open_faces(train->get_faces());
        if (Boss_Trem_Graphic* graphic = train->get_graphic()) graphic->set_smoke_progress(1.0f);
        for (int i = 0; i < WARM_UP_FRAMES; ++i) step();
    }

    void step() {
        train->set_global_position(rig->get_pos_with_dynamic() - eng::Vector3(0.0f, 0.0f, TRAIN_DISTANCE));
        fight->_cmd_process(FRAME);
        tree.step(FRAME);
    }
};

// One frame of the train's fifth phase with its physics step.
void BM_TrainPhase5Frame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    {
        TrainField field;
        for (auto _ : state) field.step();
        state.counters["shots"] = double(field.tree.get_nodes_in_group("enemy_projectile").size());
        state.counters["pieces"] = double(field.stage->get_child_count());
        state.counters["road_ahead"] =
            double(field.rig->get_pos().z - field.creator->get_global_position().z);
    }
    ObjectPool::clear_all();
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_TrainPhase5Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
