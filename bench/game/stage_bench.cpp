#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/tests/stage_camera.h"

namespace {

constexpr float FILL_UNITS = 100.0f;
constexpr int ATTACHED_PIECES = 60;

// The road pieces of the stage test scene: 5 units long, each with a notifier, a measure and three boxes.
std::vector<std::shared_ptr<eng::PackedScene>> road_pieces() {
    return {eng::load<eng::PackedScene>(StageCameraScene::PLAIN_PIECE_PATH),
            eng::load<eng::PackedScene>(StageCameraScene::PILLARS_PIECE_PATH)};
}

LevelCameraController* add_rig(eng::SceneTree& tree) {
    auto rig = std::make_unique<LevelCameraController>();
    auto* dynamic = rig->add_new<eng::Node3D>("Dynamic Position");
    dynamic->set_unique_name_in_owner(true);
    dynamic->set_owner(rig.get());
    dynamic->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 16, 9), eng::Vector3(0, 0, -4));
    return tree.get_root()->add_child(std::move(rig));
}

// Filling 100 units of road ahead of the stage: 20 pieces made, placed, linked and added to the tree.
void BM_StageFillWith(benchmark::State& state) {
    const auto pieces = road_pieces();
    eng::SceneTree tree;
    for (auto _ : state) {
        state.PauseTiming();
        auto* stage = tree.get_root()->add_new<LevelStageController>();
        state.ResumeTiming();
        stage->fill_with(pieces, FILL_UNITS);
        state.PauseTiming();
        stage->queue_free();
        tree.step_frames(1);
        state.ResumeTiming();
    }
    state.counters["pieces"] = FILL_UNITS / 5.0f;
}
BENCHMARK(BM_StageFillWith)->Unit(benchmark::kMillisecond);

// One frame of 60 attached pieces (360 nodes with their notifiers and measures) under a rig whose dynamic
// offset sways, so the measured point moves every frame.
void BM_StageFrame(benchmark::State& state) {
    eng::SceneTree tree;
    LevelCameraController* rig = add_rig(tree);
    double time = 0.0;
    rig->add_dynamic_positioner([&time](double delta) {
        time += delta;
        return eng::Vector3(0, 0, 2.0f * float(std::sin(time)));
    });
    auto* stage = tree.get_root()->add_new<LevelStageController>();
    const auto pieces = road_pieces();
    for (int i = 0; i < ATTACHED_PIECES; ++i)
        stage->create_piece_and_attach(pieces[std::size_t(i) % pieces.size()]);
    tree.step_frames(2);
    for (auto _ : state) tree.step(1.0 / 60.0);
    state.counters["pieces"] = double(stage->get_child_count());
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
