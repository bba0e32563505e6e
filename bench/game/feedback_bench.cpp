/*
 * Measures what a settled scene tree full of small presentation nodes costs per step.
 * FeedbackFrame fills the tree once in its constructor, and the benchmark then does nothing in its
 * timed loop but step that same tree, so building the nodes is not part of the figure.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/camera_3d.h"
#include "engine/render/noise_texture_2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/utils/look_at_camera.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/sine_movement.h"

namespace {

constexpr int BILLBOARDS = 1000;
constexpr int SINE_MOVERS = 1000;
constexpr int NODE_SHAKERS = 200;
constexpr int ROW = 40;

eng::Vector3 spot(int i) {
    // Both divisions of ints are whole: i = 85 gives column 5 and row 2, so x = 5 - 20 = -15 and z
    // = -2.
    return eng::Vector3(float(i % ROW) - ROW / 2, 0.5f, -float(i / ROW));
}

// A level's worth of presentation nodes under the camera rig: what one frame of them costs.
struct FeedbackFrame {
    eng::SceneTree tree;

    FeedbackFrame() {
        auto rig = std::make_unique<LevelCameraController>();
        rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 12, 10), eng::Vector3());
        tree.get_root()->add_child(std::move(rig));
        // One texture is shared by all the shakers, so its size adds to the setup once and not 200
        // times.
        auto noise = std::make_shared<eng::NoiseTexture2D>(eng::ValueNoise(3, 0.05f));
        noise->set_width(128);
        noise->set_height(128);
        for (int i = 0; i < BILLBOARDS; ++i) {
            auto* billboard = tree.get_root()->add_new<LookAtCamera>();
            billboard->set_position(spot(i));
        }
        for (int i = 0; i < SINE_MOVERS; ++i) {
            auto mover = std::make_unique<SineMovement>();
            mover->amplitude = eng::Vector3(0, 0.5f, 0);
            // The cast comes before the division: mover 250 gets 0.25, where whole-number division
            // would give every mover 0 and the same phase.
            mover->offset = float(i) / SINE_MOVERS;
            mover->set_position(spot(i));
            tree.get_root()->add_child(std::move(mover));
        }
        for (int i = 0; i < NODE_SHAKERS; ++i) {
            auto shaker = std::make_unique<Node3DShaker>();
            shaker->noise_texture = noise;
            tree.get_root()->add_child(std::move(shaker));
        }
        // Runs the first two frames here, which keeps first-frame work out of the timed loop.
        tree.step_frames(2);
    }
};

// One frame of 1,000 camera billboards, 1,000 sine movers and 200 node shakers.
void BM_FeedbackFrame(benchmark::State& state) {
    FeedbackFrame frame;
    for (auto _ : state) frame.tree.step(1.0 / 60.0);
    state.counters["nodes"] = BILLBOARDS + SINE_MOVERS + NODE_SHAKERS;
}
BENCHMARK(BM_FeedbackFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
