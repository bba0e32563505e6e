/*
 * Measures the frame cost of props that sway in the wind, and the cost of bringing a piece full of
 * breakable props into a level. Three of the benchmarks share one grid of boxes and one camera
 * angle: the full simulation, the same street at low quality, and bare models as a baseline.
 * Subtracting the baseline from the others leaves roughly what the wind costs. The fourth times
 * the making and adding of a piece, and takes it out again off the clock.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/neutral/props/breakable_props.h"
#include "game/elements/neutral/wind/force_generator_spherical.h"
#include "game/elements/neutral/wind/force_generator_spherical_waves.h"
#include "game/elements/neutral/wind/generic_tumbler.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"
#include "game/systems/level/level_camera_controller.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/graphic_settings.h"

namespace {

constexpr int SWAYING_PROPS = 150;
constexpr int FINGERS = 5;
constexpr int PIECE_PROPS = 20;
// 150 props at 15 to a row make ten rows.
constexpr int ROW = 15;

// Falls from 1 at offset 0 to 0 at offset 1. Each call makes a new curve, so the generators don't
// share one.
std::shared_ptr<eng::Curve> falling_curve() {
    auto curve = std::make_shared<eng::Curve>();
    curve->add_point(eng::Vector2(0, 1));
    curve->add_point(eng::Vector2(1, 0));
    return curve;
}

// A prop that sways: a model tilted by its tumbler from the forces its receiver feels, gated on screen.
std::unique_ptr<eng::Node3D> swaying_prop(const std::shared_ptr<ForceTumbleData>& data,
                                          const std::shared_ptr<eng::Mesh>& mesh, eng::Vector3 at) {
    // The receiver and the notifier are made first because the tumbler is handed plain pointers to
    // them. All three are children of the prop, which owns them.
    auto prop = std::make_unique<eng::Node3D>();
    prop->set_position(at);
    auto* receiver = prop->add_new<ForceReceiver>();
    auto* notifier = prop->add_new<eng::VisibleOnScreenNotifier3D>();
    auto tumbler = std::make_unique<GenericTumbler>();
    // One data object serves the whole street, so a change to it would reach every prop's tumbler.
    // The links are set before the tumbler joins the prop.
    tumbler->tumble_data = data;
    tumbler->receiver = receiver;
    tumbler->only_in_screen = notifier;
    tumbler->add_new<eng::MeshInstance3D>("Model", mesh);
    prop->add_child(std::move(tumbler));
    return prop;
}

// A street of 150 swaying props in view, five fingers moving among them and a wave field.
struct SwayingStreet {
    // Owns the nodes that `fingers` and `settings` point at.
    eng::SceneTree tree;
    std::vector<ForceGenerator_Spherical*> fingers;
    GraphicSettingsManager* settings = nullptr;
    double clock = 0.0;

    SwayingStreet() {
        settings = add_graphic_settings(tree);
        auto rig = std::make_unique<LevelCameraController>();
        rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 22, 14), eng::Vector3(0, 0, -4));
        tree.get_root()->add_child(std::move(rig));
        const auto data = std::make_shared<ForceTumbleData>();
        auto mesh = std::make_shared<eng::BoxMesh>();
        // `ROW / 2` is an integer division giving 7, so x runs from -7 to 7 and z from 0 to -9.
        // Prop 37 is column 7 of row 2 and stands at x = 0, z = -2.
        for (int i = 0; i < SWAYING_PROPS; ++i)
            tree.get_root()->add_child(
                swaying_prop(data, mesh, eng::Vector3(float(i % ROW) - ROW / 2, 0, -float(i / ROW))));
        for (int i = 0; i < FINGERS; ++i) {
            auto* finger = tree.get_root()->add_new<ForceGenerator_Spherical>();
            finger->max_distance = 2.5f;
            finger->curve = falling_curve();
            fingers.push_back(finger);
        }
        // From (0, 0, -5) the farthest corner of the grid is about 8.6 away (7 across and 5 deep),
        // so a reach of 12 covers the whole street.
        auto* waves = tree.get_root()->add_new<ForceGenerator_Spherical_Waves>();
        waves->max_distance = 12.0f;
        waves->curve = falling_curve();
        waves->another_curve = std::make_shared<eng::Curve>();
        waves->set_position(eng::Vector3(0, 0, -5));
        // Two untimed frames let the new nodes enter and settle before the first measured one.
        tree.step_frames(2);
    }
    // The destructor body runs before the members go, so the settings are reset while the tree is
    // still alive.
    ~SwayingStreet() { reset_graphic_settings(); }
    void frame() {
        // The clock counts simulated time, so the fingers follow the same path on a fast machine
        // and on a slow one.
        clock += 1.0 / 60.0;
        // The phase `i` sets the fingers one radian apart. x swings between -6 and 6 and z between
        // -9 and -1, which keeps them over the grid. The factor 0.7 gives z a slower period than
        // x, so a finger doesn't retrace one ellipse.
        for (int i = 0; i < FINGERS; ++i)
            fingers[std::size_t(i)]->set_position(eng::Vector3(
                float(std::sin(clock + i)) * 6.0f, 0.5f, -5.0f + float(std::cos(clock * 0.7 + i)) * 4.0f));
        tree.step(1.0 / 60.0);
    }
};

// One frame of the swaying street: every receiver's share of the queries and every tumbler's spring.
void BM_SwayingPropsFrame(benchmark::State& state) {
    SwayingStreet street;
    for (auto _ : state) street.frame();
    state.counters["props"] = SWAYING_PROPS;
}
BENCHMARK(BM_SwayingPropsFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// The same street at quality Low, where no tumbler works.
void BM_SwayingPropsFrameAtLow(benchmark::State& state) {
    SwayingStreet street;
    // Set once the street has been built and stepped, and before the timed loop, so the switch
    // itself isn't measured.
    street.settings->set_quality(GraphicSettingsManager::Quality::Low);
    for (auto _ : state) street.frame();
    state.counters["props"] = SWAYING_PROPS;
}
BENCHMARK(BM_SwayingPropsFrameAtLow)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The same street's camera and 150 models with no wind, tumblers or screen checks: what drawing the props
// costs a frame in any case, to set against the street at Low.
void BM_StillStreetFrame(benchmark::State& state) {
    eng::SceneTree tree;
    auto rig = std::make_unique<LevelCameraController>();
    rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 22, 14), eng::Vector3(0, 0, -4));
    tree.get_root()->add_child(std::move(rig));
    auto mesh = std::make_shared<eng::BoxMesh>();
    // Grid and mesh match the swaying street's; a change to the layout there has to be made here
    // too, or the two results stop being comparable.
    for (int i = 0; i < SWAYING_PROPS; ++i) {
        auto* prop = tree.get_root()->add_new<eng::Node3D>();
        prop->set_position(eng::Vector3(float(i % ROW) - ROW / 2, 0, -float(i / ROW)));
        prop->add_new<eng::MeshInstance3D>("Model", mesh);
    }
    tree.step_frames(2);
    for (auto _ : state) tree.step(1.0 / 60.0);
    state.counters["props"] = SWAYING_PROPS;
}
BENCHMARK(BM_StillStreetFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// A stage piece with 20 breakable crates and bushes made and ready in the tree.
void BM_BreakablePieceReady(benchmark::State& state) {
    eng::SceneTree tree;
    auto* level = tree.get_root()->add_new<eng::Node3D>();
    TestLevelProvider provider{level};
    // Both scenes are loaded before the loop, so an iteration pays for instantiating them and not
    // for loading.
    const auto crate = eng::load<eng::PackedScene>(breakable_props::CRATE);
    const auto bush = eng::load<eng::PackedScene>(breakable_props::BUSH);
    for (auto _ : state) {
        auto piece = std::make_unique<eng::Node3D>();
        for (int i = 0; i < PIECE_PROPS; ++i) {
            // Even numbers are crates and odd ones bushes, ten of each, five to a row and 2 apart.
            // Prop 13 is a bush at x = 3 * 2 = 6, z = 2 * 2 = 4.
            std::unique_ptr<eng::Node> prop = (i % 2 ? bush : crate)->instantiate();
            static_cast<eng::Node3D*>(prop.get())
                ->set_position(eng::Vector3(float(i % 5) * 2, 0, float(i / 5) * 2));
            piece->add_child_node(std::move(prop));
        }
        // The piece is filled while outside the tree and joins the level in one call. The level
        // then owns it, and `added` is kept for the removal below.
        eng::Node* added = level->add_child_node(std::move(piece));
        benchmark::DoNotOptimize(added);
        // Removal is kept off the clock, and leaves the level without the old piece before the
        // next iteration.
        state.PauseTiming();
        level->remove_child(added);
        state.ResumeTiming();
    }
    state.counters["props"] = PIECE_PROPS;
}
BENCHMARK(BM_BreakablePieceReady)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
