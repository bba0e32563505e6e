#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/level/commands/cmd_parallel_complete.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/stage/level_stage_controller.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int FORMATION_ROWS = 20;
constexpr int FORMATION_COLUMNS = 10;
constexpr int NODES_PER_OBJECT = 10;
constexpr int GROUPS = 50;
constexpr int OBJECTS_PER_GROUP = 200;

// A scene of ten nodes: a root and nine parts below it, three levels deep.
std::shared_ptr<eng::PackedScene> ten_node_scene() {
    return std::make_shared<eng::PackedScene>([]() -> std::unique_ptr<eng::Node> {
        auto root = std::make_unique<eng::Node3D>();
        root->set_name("Enemy");
        for (int branch = 0; branch < 3; ++branch) {
            auto* part = root->add_new<eng::Node3D>(eng::str("Part", branch));
            for (int leaf = 0; leaf < 2; ++leaf) part->add_new<eng::Node3D>(eng::str("Piece", leaf));
        }
        return root;
    });
}

// A level being played with its objects controller and stage.
struct ObjectsLevel {
    eng::SceneTree tree;
    Level* level = tree.get_root()->add_new<Level>("Level");
    LevelObjectsController* objs = level->add_new<LevelObjectsController>("Objects");

    ObjectsLevel() {
        level->add_new<LevelStageController>("Stage");
        tree.step(FRAME);
        level->play_level();
    }
};

// One iteration: a formation of 200 objects of a ten-node scene made, and the frame they enter.
void BM_FormationOf200ObjectsInOneFrame(benchmark::State& state) {
    ObjectsLevel world;
    const std::vector<std::vector<int>> map(FORMATION_ROWS, std::vector<int>(FORMATION_COLUMNS, 1));
    const Level::SceneList scenes{ten_node_scene()};
    for (auto _ : state) {
        world.level->formation_grid(map, scenes, eng::Vector3(), 1.0f, 1.0f, "formation");
        world.tree.step(FRAME);
        state.PauseTiming();
        world.objs->free_group_elements("formation");
        world.tree.step(FRAME);
        state.ResumeTiming();
    }
    state.counters["nodes"] = double(FORMATION_ROWS * FORMATION_COLUMNS * NODES_PER_OBJECT);
}
BENCHMARK(BM_FormationOf200ObjectsInOneFrame)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// One iteration: a frame's step of 50 group waits side by side, each over a group of 200 objects.
void BM_FiftyGroupWaitsInOneFrame(benchmark::State& state) {
    ObjectsLevel world;
    Level::CmdList waits;
    for (int g = 0; g < GROUPS; ++g) {
        const std::string group = eng::str("group", g);
        for (int i = 0; i < OBJECTS_PER_GROUP; ++i)
            world.objs->add_to_group_node(std::make_unique<eng::Node3D>(), group);
        waits.push_back(world.objs->cmd_wait_group(group));
    }
    Level::CMD_Parallel_Complete all(std::move(waits));
    all._prepare();
    for (auto _ : state) benchmark::DoNotOptimize(all._cmd_process(FRAME));
}
BENCHMARK(BM_FiftyGroupWaitsInOneFrame)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
