/*
 * Runs a SpawnArea through its ways of spawning: all at once, spread over a tween, and as a
 * coroutine with start and finish signals. Signal counters and the children of the receiving node
 * show what was made and when. The last test puts the same area to work as the exploder of a
 * ShakeAndExplode. Durations are turned into frames of 1/60 s, with some frames to spare.
 */
#include "game/systems/utils/spawn_area.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/coro/coro.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/shake_and_explode.h"
#include "game/systems/utils/vfx_utils.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The members build on one another in the order of declaration: the provider needs the level, and
// elements needs the provider. Instances land under elements unless the area is given a parent.
struct SpawnAreaTest : ::testing::Test {
    SceneTree tree;
    Node3D* level = tree.get_root()->add_new<Node3D>("Level");
    TestLevelProvider provider{level};
    SpawnArea* area = level->add_new<SpawnArea>("Area");
    Node3D* elements = provider.get_topmost_node();

    void SetUp() override {
        area->scenes = {
            std::make_shared<PackedScene>([] { return std::unique_ptr<Node>(std::make_unique<Node3D>()); })};
        area->set_aabb(AABB(Vector3(1, 0, 0), Vector3(2, 1, 1)));
        area->set_position(Vector3(5, 0, 0));
    }
};

}  // namespace

// The box reaches from 1 to 3 along x, and a quarter turn lays that length along z. The turned and
// unturned boxes therefore share no volume, and a spawn by the wrong rule fails its check.
TEST_F(SpawnAreaTest, TurnedAreaSpawnsAtUnturnedOffsetsButSpreadsInsideItsWorldBox) {
    area->set_rotation(Vector3(0, TAU / 4, 0));
    area->spawn_multiple(6);
    ASSERT_EQ(elements->get_children().size(), 6u);
    for (Node* child : elements->get_children()) {
        const Vector3 offset = static_cast<Node3D*>(child)->get_global_position() - Vector3(5, 0, 0);
        EXPECT_TRUE(area->get_aabb().grow(1e-4f).has_point(offset)) << "the box's own offsets, unturned";
        EXPECT_NEAR(static_cast<Node3D*>(child)->get_global_rotation().y, TAU / 4, 1e-4f);
    }

    // A parent of its own keeps the spread instances apart from the six already under elements.
    auto* holder = level->add_new<Node3D>("Holder");
    area->parent = holder;
    int instantiated = 0;
    area->instantiated.connect(level, [&](Node3D*) { ++instantiated; });
    area->spawn_tween(6, 0.5);
    tree.step_frames(40);
    EXPECT_EQ(instantiated, 6);
    ASSERT_EQ(holder->get_children().size(), 6u);
    const AABB world = VFX_Utils::get_global_box(*area);
    for (Node* child : holder->get_children())
        EXPECT_TRUE(world.grow(1e-4f).has_point(static_cast<Node3D*>(child)->get_global_position()));
}

TEST_F(SpawnAreaTest, LoopingSpreadFinishesEveryLoopAndSpawnsInTheFirst) {
    // Three loops of 0.25 s take 45 frames. The finish signal comes once a loop, but the instances
    // are made once, so 3 and not 9.
    std::shared_ptr<Tween> tween = area->spawn_tween(3, 0.25);
    tween->set_loops(3);
    int finishes = 0;
    area->tween_finish.connect(level, [&] { ++finishes; });
    tree.step_frames(60);
    EXPECT_EQ(finishes, 3);
    EXPECT_EQ(elements->get_children().size(), 3u);
    EXPECT_EQ(area->curr, tween);
}

// Without a duration, start and finish both come inside eng::start, before any frame is stepped.
TEST_F(SpawnAreaTest, DoSpawnFinishesAtOnceWithoutDurationAndWhenItsSpreadEndsOrIsKilled) {
    int starts = 0;
    int finishes = 0;
    area->do_spawn_start.connect(level, [&] { ++starts; });
    area->do_spawn_finish.connect(level, [&] { ++finishes; });
    eng::start(area->do_spawn(2));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1);

    eng::start(area->do_spawn(4, 0.5));
    // The spread of 0.5 s ends at frame 30, between the checks at 20 and 35.
    tree.step_frames(20);
    EXPECT_EQ(finishes, 1);
    tree.step_frames(15);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(elements->get_children().size(), 6u);

    eng::start(area->do_spawn(4, 0.5));
    tree.step_frames(5);
    area->curr->kill();
    tree.step_frames(2);
    EXPECT_EQ(finishes, 3) << "a killed spread ends the spawning";
}

TEST_F(SpawnAreaTest, EmptyListWarnsForEverySpawn) {
    LogCapture log;
    // With no scene to pick, each of the two spawns logs its own warning and adds no child.
    area->scenes.clear();
    area->spawn_multiple(2);
    EXPECT_EQ(log.count("[VFX-Utils] trying to make null vfx in 'elements'"), 2);
    EXPECT_TRUE(elements->get_children().empty());
}

TEST_F(SpawnAreaTest, ShakeAndExplodeSwellsTheShakeAndSaysWhenTheExplosionsAreOver) {
    auto made = std::make_unique<ShakeAndExplode>();
    auto* shaker = made->add_new<Node3DShaker>("Shaker");
    made->shaker = shaker;
    made->exploder = area;
    made->duration = 0.5;
    made->number_of_explosions = 5;
    ShakeAndExplode* node = level->add_child(std::move(made));
    tree.step(FRAME);
    EXPECT_EQ(shaker->shake_amplitude_ratio, 0.0f) << "nothing shakes before";
    int exploded = 0;
    node->exploded.connect(level, [&] { ++exploded; });
    eng::start(node->explode());
    tree.step_frames(15);
    EXPECT_GT(shaker->shake_amplitude_ratio, 0.0f);
    EXPECT_EQ(exploded, 0);
    // Frame 35 is past the 0.5 s, and the shake stays at its full ratio of 1.
    tree.step_frames(20);
    EXPECT_EQ(exploded, 1);
    EXPECT_EQ(shaker->shake_amplitude_ratio, 1.0f);
    EXPECT_EQ(elements->get_children().size(), 5u);

    eng::start(node->explode());
    tree.step_frames(5);
    area->queue_free();
    // Only 9 of the 30 frames have run by now, so the signal comes from the freeing and not from
    // the end of the duration.
    tree.step_frames(4);
    EXPECT_EQ(exploded, 2) << "an exploder freed midway ends the explosion";
}
