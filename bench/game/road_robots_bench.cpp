/*
 * Measures a busy road of robots frame by frame and, separately, the frame in which a square
 * explosion's outer ring appears. The road fixture tops up whatever has ended before it advances
 * the tree, so the load stays steady however long the run is. Both benchmarks use objects from a
 * global pool that outlives their trees. They therefore close the scene in an inner block first
 * and clear the pool afterwards.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/game/bench_level.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/attacks/ai_cannon.h"
#include "game/elements/enemy/attacks/enemy_laser_area.h"
#include "game/elements/enemy/attacks/enemy_square_explosion_matrix.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int CANNONS = 30;
constexpr int LASERS = 4;
constexpr int COPTER_FILES = 10;
constexpr int COPTERS_PER_FILE = 5;
constexpr float SWEEP_PER_SECOND = 1.2f;  // radians
// Three simulated seconds, longer than the last cannon's first delay.
constexpr int WARM_UP_FRAMES = 180;
constexpr int RING_SETTLE_FRAMES = 45;  // a square's burst plays out and it goes back to the pool

// A level under a camera rig with 30 cannons on screen, four firing beams sweeping over the field, ten
// copter files of five and a 9 × 9 square explosion; files and explosions that have ended are made again,
// so their number holds.
struct RoadField {
    eng::SceneTree tree;
    Level* level = tree.get_root()->add_new<Level>("Level");
    BenchLevel provider{level};
    LevelObjectsController* objs = level->add_new<LevelObjectsController>("Objects");
    std::vector<eng::Node3D*> sweepers;
    // Weak because the explosion can be freed while the fixture still refers to it; `refill` reads
    // it again before relying on it.
    eng::Weak<Enemy_SquareExplosionMatrix> matrix;
    // The scenes are loaded by member initialisers, so they are ready when the warm-up in the
    // constructor body first calls `refill`.
    std::shared_ptr<eng::PackedScene> copter = eng::load<eng::PackedScene>(AI_Roboto_Copter::SCENE_PATH);
    std::shared_ptr<eng::PackedScene> square =
        eng::load<eng::PackedScene>(Enemy_SquareExplosionMatrix::SCENE_PATH);

    RoadField() {
        auto rig = std::make_unique<LevelCameraController>();
        rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 25, 12), eng::Vector3());
        level->add_child(std::move(rig));
        const auto cannon = eng::load<eng::PackedScene>(AI_Cannon::SCENE_PATH);
        for (int i = 0; i < CANNONS; ++i) {
            auto made = cannon->instantiate_as<AI_Cannon>();
            // Three rows of ten. Cannon 23 stands at x = 3 * 1.6 - 8 = -3.2, z = 2 * 3 - 9 = -3.
            made->set_position(eng::Vector3(float(i % 10) * 1.6f - 8.0f, 0.5f, float(i / 10) * 3.0f - 9.0f));
            // Delays run from 0 to 1.45 s in steps of 0.05, set before the cannon joins the level,
            // so the first shots are spread over frames instead of coming in one.
            made->firstDelay = float(i) * 0.05f;
            level->add_child(std::move(made));
        }
        const auto beam = eng::load<eng::PackedScene>(Enemy_LaserArea::SCENE_PATH);
        for (int i = 0; i < LASERS; ++i) {
            auto* sweeper = level->add_new<eng::Node3D>("Sweeper");
            sweeper->set_position(eng::Vector3(float(i) * 5.0f - 7.5f, 0.5f, -10.0f));
            sweeper->set_rotation(eng::Vector3(0, eng::PI, 0));
            // The beam is started after it has become a child of its sweeper. It is the sweeper
            // that `step` turns, and the beam goes round with it.
            sweeper->add_child(beam->instantiate_as<Enemy_LaserArea>())->start_laser();
            sweepers.push_back(sweeper);
        }
        for (int i = 0; i < WARM_UP_FRAMES; ++i) step();
    }

    // Runs at the head of each step. On the first call no group has members and `matrix` is empty,
    // so it makes all ten files and the explosion.
    void refill() {
        for (int file = 0; file < COPTER_FILES; ++file) {
            const std::string group = eng::str("file", file);
            // A file is replaced when its last copter has gone; one with a single survivor is left
            // as it is.
            if (objs->peek_group_elements_count(group) > 0) continue;
            AI_Roboto_Copter::make_copters_quick(level, {copter}, std::vector<int>(COPTERS_PER_FILE, 0),
                                                 eng::Vector3(-10.0f, 1.0f, float(file) * 1.8f - 9.0f),
                                                 eng::Vector3(1, 0, 0), {12, -6, -6}, group, 1.5f);
        }
        // An explosion that has ended may be gone, or still alive but without a parent. Either way
        // a new one is spawned.
        if (!matrix.get() || !matrix.get()->get_parent())
            matrix = spawn<Enemy_SquareExplosionMatrix>(square, {.transform = eng::Transform3D()});
    }

    // Refilling comes first so that new arrivals take part in this frame's step. Its cost is part
    // of the measured time.
    void step() {
        refill();
        // 1.2 / 60 = 0.02 radians a frame, a full turn in about 314 frames.
        for (eng::Node3D* sweeper : sweepers) sweeper->rotate_y(SWEEP_PER_SECOND * float(FRAME));
        tree.step(FRAME);
    }
};

// One frame of the road with its physics step.
void BM_RoadRobotsFrame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    {
        RoadField field;
        for (auto _ : state) field.step();
        state.counters["shots"] = double(field.tree.get_nodes_in_group("enemy_projectile").size());
    }
    // The field and its tree are already gone here, so the pool is cleared with no scene using its
    // objects.
    ObjectPool::clear_all();
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_RoadRobotsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame that places the outer ring of a 9 × 9 square explosion: 32 squares from the pool.
void BM_SquareExplosionRingFrame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    {
        eng::SceneTree tree;
        auto* level = tree.get_root()->add_new<eng::Node3D>("Level");
        BenchLevel provider{level};
        auto made = eng::load<eng::PackedScene>(Enemy_SquareExplosionMatrix::SCENE_PATH)
                        ->instantiate_as<Enemy_SquareExplosionMatrix>();
        // Has to be set before the matrix joins the level, where its own timing could begin.
        made->explosion_delay = 1e6f;  // it places its centre and then waits: the rings are the bench's
        Enemy_SquareExplosionMatrix* matrix = level->add_child(std::move(made));
        for (auto _ : state) {
            // Ring 4 is the border of the 9 × 9 square: 81 - 49 = 32 cells.
            matrix->place_ring(4);
            tree.step(FRAME);
            // The 45 settling frames, 0.75 s, stay off the clock. They let the squares return to
            // the pool, so the next iteration can take them again.
            state.PauseTiming();
            for (int i = 0; i < RING_SETTLE_FRAMES; ++i) tree.step(FRAME);
            state.ResumeTiming();
        }
    }
    ObjectPool::clear_all();
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_SquareExplosionRingFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
