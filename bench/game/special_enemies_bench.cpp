/*
 * Measures one simulated frame of a field holding several unusual enemies at once. The fixture
 * places them, lets the tree run a frame, adjusts the parts that can be looked up after that, and
 * then warms up. Time limits are raised to huge values so that the population doesn't dwindle
 * during a long run. Each step replaces missing puffs before advancing the tree, and the counters
 * reported at the end show whether the load really held.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/game/bench_level.h"
#include "engine/core/log.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/chaser/enemy_chaser.h"
#include "game/elements/enemy/mole/enemy_mole.h"
#include "game/elements/enemy/snake/ai_snake.h"
#include "game/elements/enemy/snake/snake_segment.h"
#include "game/elements/enemy/statue/enemy_fake_ivo_statue.h"
#include "game/elements/enemy/tucano/ai_tucano.h"
#include "game/elements/enemy/tucano/tucano_smoke_puff.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_objects_controller.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int CHASERS = 10;
constexpr int SNAKE_SEGMENTS = 30;
constexpr int PUFFS = 60;
constexpr int MOLES = 4;
constexpr int STATUES = 4;
constexpr int WARM_UP_FRAMES = 180;

// Sets the position before adding the node, so that it enters the tree already in place. `T` has
// to fit the root of the scene at `path`. The parent owns the result, and the returned pointer is
// for further setup.
template <class T>
T* place(eng::Node* parent, std::string_view path, eng::Vector3 at) {
    auto made = eng::load<eng::PackedScene>(path)->instantiate_as<T>();
    made->set_position(at);
    return parent->add_child(std::move(made));
}

// A level under a camera rig: ten chasers, a snake of 30 segments creeping along its weave, a hovering
// toucan beside 60 puffs that linger (out of its reach, which would wipe them), four moles going through
// their cycles and four real statues dancing and firing their fans. Puffs that have gone are made again, so
// that their number holds.
struct SpecialField {
    eng::SceneTree tree;
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    BenchLevel provider{level};
    LevelObjectsController* objects = level->add_new<LevelObjectsController>("Objects");
    std::vector<eng::Weak<TucanoSmokePuff>> puffs;
    // Counts the first filling as well, so a run that loses no puffs reports 60.
    std::size_t puffs_remade = 0;

    SpecialField() {
        // Sizes the viewport before the camera and the enemies arrive, as what counts as on screen
        // depends on it.
        tree.get_root()->set_size(eng::Vector2i(720, 1280));
        auto rig = std::make_unique<LevelCameraController>();
        rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 22, 14), eng::Vector3());
        level->add_child(std::move(rig));
        for (int i = 0; i < CHASERS; ++i)
            place<Enemy_Chaser>(level, Enemy_Chaser::SCENE_PATH,
                                eng::Vector3(float(i % 5) * 2.5f - 5.0f, 0, float(i / 5) * 2.5f));
        auto snake = eng::load<eng::PackedScene>(AI_Snake::SCENE_PATH)->instantiate_as<AI_Snake>();
        // Length and speed are set before the snake joins the level, so they are in place when it
        // enters the tree.
        snake->bodies.assign(SNAKE_SEGMENTS, 0);
        snake->forward_velocity = 0.3f;
        snake->set_position(eng::Vector3(-6, 0, -10));
        level->add_child(std::move(snake));
        auto* toucan = place<AI_Tucano>(level, AI_Tucano::SCENE_PATH, eng::Vector3(6, 0, -6));
        // With no speed and a huge off-screen allowance, the toucan stays near (6, 0, -6). The
        // closest puff place, (3.2, 1, -10), is almost 5 away over the ground.
        toucan->speed = 0.0f;
        toucan->out_of_screen_count = 1e9;
        // Makes 60 empty references, which the first call of `step` fills.
        puffs.resize(PUFFS);
        for (int i = 0; i < MOLES; ++i) {
            auto* mole =
                place<Enemy_Mole>(level, Enemy_Mole::SCENE_PATH, eng::Vector3(float(i) * 3.0f - 4.5f, 0, 5));
            mole->time_down = 0.5;
            mole->time_post_shooting = 0.5;
        }
        for (int i = 0; i < STATUES; ++i) {
            auto* statue = place<Enemy_FakeIvoStatue>(level, Enemy_FakeIvoStatue::SCENE_PATH,
                                                      eng::Vector3(float(i) * 3.5f - 5.25f, 0, -4));
            // These values are set after the statue has joined the level but before the tree's
            // first step.
            statue->style = Enemy_FakeIvoStatue::Style::FORCE_ON;
            statue->dance_amplitude = eng::Vector2(0.6f, 0.3f);
            statue->dance_velocity = 2.0f;
        }
        // Steps the tree directly, so no puffs are made yet. The searches below come after this
        // frame, once the placed scenes have had a chance to set up their children.
        tree.step(FRAME);
        // Segments that creep off screen would vanish and shorten the chain as the run goes on.
        for (SnakeSegment* segment : level->find_children_of_type<SnakeSegment>())
            segment->time_outside_screen = 1e9;
        for (Enemy_FakeIvoStatue* statue : level->find_children_of_type<Enemy_FakeIvoStatue>(false))
            statue->activate();
        for (int i = 0; i < WARM_UP_FRAMES; ++i) step();
    }

    // A reference that still resolves is skipped; an empty one, whether not yet filled or left by
    // a freed puff, gets a new puff in its own place.
    void make_missing_puffs() {
        const auto scene = eng::load<eng::PackedScene>(TucanoSmokePuff::SCENE_PATH);
        for (std::size_t i = 0; i < puffs.size(); ++i) {
            if (puffs[i].get()) continue;
            ++puffs_remade;
            auto puff = scene->instantiate_as<TucanoSmokePuff>();
            puff->time_delay = 1e9;
            // Ten to a row, 0.8 apart. Puff 23 sits at x = 3 * 0.8 - 4 = -1.6, z = 2 * 0.8 - 14 =
            // -12.4.
            puff->set_position(eng::Vector3(float(i % 10) * 0.8f - 4.0f, 1, float(i / 10) * 0.8f - 14.0f));
            // The objects controller owns the puff; the weak reference stored here just tells
            // whether it still exists.
            puffs[i] = objects->add_child(std::move(puff));
        }
    }

    void step() {
        make_missing_puffs();
        tree.step(FRAME);
    }
};

// One frame of the special enemies with its physics step.
void BM_SpecialEnemiesFrame(benchmark::State& state) {
    eng::Log::set_console_enabled(false);
    SpecialField field;
    for (auto _ : state) field.step();
    // Taken after the last frame. A segment count that differs between runs means that the chain
    // didn't stay whole and the timings can't be compared.
    state.counters["segments"] = double(field.level->find_children_of_type<SnakeSegment>().size());
    state.counters["puffs_remade"] = double(field.puffs_remade);
    state.counters["shots"] = double(field.tree.get_nodes_in_group("enemy_projectile").size());
    eng::Log::set_console_enabled(true);
}
BENCHMARK(BM_SpecialEnemiesFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
