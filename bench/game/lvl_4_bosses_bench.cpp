/*
 * Times single simulated frames of two boss fights held at a heavy, steady load. A shared base
 * builds the level, player and camera, and each fight derives from it, spawns its boss, forces it
 * into the wanted state and runs warm-up frames, all inside constructors and so before timing
 * begins. One template then drives either fight through the benchmark loop, reports how many enemy
 * projectiles are in the tree at the end, and empties the object pool so that the next run starts
 * without leftovers.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/bench_level.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/attacks/enemy_laser_area.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_item_distributor.h"
#include "game/elements/enemy/bosses/hand/ai_boss_evil_hand.h"
#include "game/elements/enemy/bosses/hand/boss_hand_animation_tree.h"
#include "game/elements/enemy/projectiles/rachadura/proj_enemy_rachadura.h"
#include "game/elements/levels/lvl_4/ai_boss_cachorro.h"
#include "game/elements/player/player.h"
#include "game/systems/boss/boss_fight.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/stage/level_stage_controller.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int WARM_UP_FRAMES = 180;
constexpr int DOG_STEP = 9;
constexpr int DOG_ITEMS = 20;
constexpr int CRACKS = 3;

// A playing level with a player and a camera looking down at the arena.
struct Arena {
    // Members initialise in declaration order, so the tree must stay first and the level ahead of
    // the provider and the controller that are built from it.
    eng::SceneTree tree;
    Level* level = tree.get_root()->add_new<Level>("Level");
    BenchLevel provider{level};
    LevelObjectsController* objs = level->add_new<LevelObjectsController>("Objects");

    Arena() {
        // Reseeding for every arena starts each repetition from the same random sequence, which
        // keeps repetitions comparable.
        eng::seed(53);
        tree.get_root()->set_size(eng::Vector2i(720, 1280));
        level->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
        level->add_new<LevelStageController>("Stage");
        auto rig = std::make_unique<LevelCameraController>();
        rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 16, 9), eng::Vector3(0, 0, -2));
        level->add_child(std::move(rig));
        tree.step(FRAME);
        level->play_level();
    }
    template <class T>
    T* spawn(std::string_view path, eng::Vector3 at) {
        // The result is null when the root of the scene is not a T; the fights below use it
        // unchecked.
        return dynamic_cast<T*>(objs->create_object(eng::load<eng::PackedScene>(path), "boss", at));
    }
};

// The dog at its ninth step: a shot every 0.222 s, four secondary shots every 1.1 s, all eight lasers on
// and twenty items on the plate.
struct DogStep9 : Arena {
    // The base constructor has finished by the time this initialiser runs, so the boss is spawned
    // into a level that is already playing.
    Boss_Cachorro* dog = spawn<Boss_Cachorro>(Boss_Cachorro::SCENE_PATH, eng::Vector3(0, 0, -14));

    DogStep9() {
        tree.step(FRAME);
        dog->boss_into_screen();
        dog->start_boss();
        // The step is assigned outright, so no earlier steps have to be played through first.
        dog->step = DOG_STEP;
        if (Boss_Cachorro_Item_Distributor* plate = dog->plate.get()) plate->add_items(DOG_ITEMS);
        dog->set_shooting_intensity(DOG_STEP);
        for (const eng::Weak<Enemy_LaserArea>& laser : dog->lasers)
            if (Enemy_LaserArea* l = laser.get()) {
                l->pre_laser();
                l->start_laser();
            }
        // 180 frames of 1/60 s let three simulated seconds of fire build up before timing.
        for (int i = 0; i < WARM_UP_FRAMES; ++i) tree.step(FRAME);
    }
};

// The hand's second phase: double rings, fans, moves and specials, with a punch always coming and three
// cracks kept open on the ground.
struct HandPhase2 : Arena {
    Boss_EvilHand* hand = spawn<Boss_EvilHand>(Boss_EvilHand::SCENE_PATH, eng::Vector3());

    HandPhase2() {
        tree.step(FRAME);
        if (BossHandAnimationTree* t = hand->tree.get()) t->two_fingers = 1.0f;
        // The punch loop runs beside the phase, with half a second between one punch and the next.
        level->cmd(cmd_parallel(
            {hand->cmd_phase_2(), boss_fight::cmd_loop({hand->cmd_punch(), cmd_wait_seconds(0.5)})}));
        for (int i = 0; i < WARM_UP_FRAMES; ++i) step();
    }
    void step() {
        const auto cracks = provider.get_topmost_node()->find_children_of_type<Boss_Hand_Fissure>(false);
        // Fires only the shortfall: with one crack open, i runs over 1 and 2 and two shots go out;
        // with three or more, none. The search and these shots are part of the timed frame.
        for (int i = int(cracks.size()); i < CRACKS; ++i) hand->shoot_tap_shot();
        tree.step(FRAME);
    }
};

template <class Field>
void run(benchmark::State& state) {
    // Silenced before the fight is built, so setup does not log to the console either.
    eng::Log::set_console_enabled(false);
    {
        // The inner block destroys the whole tree before the pool is cleared below.
        Field field;
        for (auto _ : state) {
            // Chosen at compile time: the hand's own step tops up its cracks, while the dog has
            // none and its tree is stepped directly.
            if constexpr (requires { field.step(); })
                field.step();
            else
                field.tree.step(FRAME);
        }
        // A count taken once after the last frame, not an average over the run.
        state.counters["shots"] = double(field.tree.get_nodes_in_group("enemy_projectile").size());
    }
    ObjectPool::clear_all();
    eng::Log::set_console_enabled(true);
}

// One frame of the dog's ninth step with its physics step.
void BM_DogStep9Frame(benchmark::State& state) {
    run<DogStep9>(state);
}
BENCHMARK(BM_DogStep9Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the hand's second phase with its physics step.
void BM_HandPhase2Frame(benchmark::State& state) {
    run<HandPhase2>(state);
}
BENCHMARK(BM_HandPhase2Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
