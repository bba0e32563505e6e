/*
 * Checks waves, which take their children out of the tree when they become ready and put them back
 * when they first come on screen. Wave groups among those children then pass their crates on to
 * the objects controller. The later tests cover how a wave places itself, and the strip command
 * that lays waves in a row, builds the road, sweeps the camera along and waits for a group to be
 * empty. Waves are filled before they are attached and parked far ahead, so that a test decides
 * when they start.
 */
#include "game/systems/level/level_wave.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/math/aabb.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_wave_group.h"
#include "tests/support/command_trace.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage_pieces.h"

namespace {

using Lines = std::vector<std::string>;

// Far enough ahead of the camera to be off the screen.
const eng::Vector3 OFF_SCREEN(0.0f, 0.0f, -200.0f);

struct LevelWaveTest : testing::Test {
    LogCapture log;
    LevelWorld world;
    CommandTrace trace;

    // A wave of `depth` (2 by 2 across), parked off the screen, not yet in the tree: what it holds is added
    // before it becomes ready.
    static std::unique_ptr<LevelWave> make_wave(const std::string& name, float depth) {
        auto wave = std::make_unique<LevelWave>();
        wave->set_name(name);
        // The box is centred on the wave's origin, so half of the depth lies ahead of it and half
        // behind.
        wave->set_aabb(eng::AABB(eng::Vector3(-1.0f, -1.0f, -depth / 2), eng::Vector3(2.0f, 2.0f, depth)));
        wave->set_position(OFF_SCREEN);
        wave->default_group_name = name + "_group";
        return wave;
    }
    LevelWave* attach(std::unique_ptr<LevelWave> wave) { return world.level->add_child(std::move(wave)); }
    // A wave group of two crates at (1, 0, 0) and (1, 0, 2) from the wave.
    static LevelWaveGroup* add_group(eng::Node* wave, const std::string& group_name,
                                     bool use_wave_group = false) {
        auto* group = wave->add_new<LevelWaveGroup>("Group");
        group->group_name = group_name;
        group->use_group_from_level_wave = use_wave_group;
        group->set_position(eng::Vector3(1.0f, 0.0f, 0.0f));
        // Named by index, so the log lines about each crate can be told apart.
        for (int i = 0; i < 2; ++i)
            group->add_child(crate_scene(eng::str("Grouped", i))->instantiate())
                ->set_name(eng::str("Grouped", i));
        static_cast<eng::Node3D*>(group->get_child(1))->set_position(eng::Vector3(0.0f, 0.0f, 2.0f));
        return group;
    }
    // Brings the wave in front of the camera and lets the screen check see it.
    void bring_on_screen(LevelWave* wave) {
        wave->set_global_position(eng::Vector3());
        world.tree.step_frames(2);
    }
};

TEST_F(LevelWaveTest, AWaveHoldsItsChildrenUntilItFirstComesOnScreen) {
    std::unique_ptr<LevelWave> made = make_wave("W", 10.0f);
    add_group(made.get(), "enemies");
    auto* own = made->add_child(crate_scene("Own")->instantiate_as<eng::Node3D>());
    own->set_position(eng::Vector3(0.0f, 0.0f, 3.0f));
    LevelWave* wave = attach(std::move(made));
    int started = 0;
    wave->wave_started.connect([&started] { ++started; });
    world.tree.step_frames(3);
    // The group and the crate have both been taken out. The wave now holds them with their local
    // positions.
    EXPECT_EQ(wave->get_child_count(), 0);
    ASSERT_EQ(wave->get_wave().size(), 2u);
    // The position is kept relative to the wave: (0, 0, 3), without the 200 units at which the
    // wave is parked.
    EXPECT_EQ(wave->get_wave()[1].local_position, eng::Vector3(0.0f, 0.0f, 3.0f));
    EXPECT_FALSE(own->is_inside_tree());
    EXPECT_EQ(started, 0) << "off the screen it never starts";

    bring_on_screen(wave);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(log.count("[WAVE] starting wave W"), 1);
    EXPECT_TRUE(own->is_inside_tree());
    EXPECT_EQ(own->get_parent(), wave);
    EXPECT_TRUE(own->get_global_position().is_equal_approx(eng::Vector3(0.0f, 0.0f, 3.0f)));
    // The wave group handed its crates to the controller where they stood.
    const std::vector<eng::Node*> grouped = world.group("enemies");
    ASSERT_EQ(grouped.size(), 2u);
    // The wave stands at the origin now, so the group's (1, 0, 0) and the crate's (0, 0, 2) add up
    // to (1, 0, 2).
    EXPECT_TRUE(static_cast<eng::Node3D*>(grouped[1])
                    ->get_global_position()
                    .is_equal_approx(eng::Vector3(1.0f, 0.0f, 2.0f)));
    EXPECT_EQ(log.count("[LevelWaveGroup] reparented child Grouped0"), 1);
    EXPECT_EQ(log.count("[LevelWaveGroup] reparented child Grouped1"), 1);

    // Leaving the screen and coming back must not start the wave a second time.
    wave->set_global_position(OFF_SCREEN);
    world.tree.step_frames(2);
    bring_on_screen(wave);
    EXPECT_EQ(started, 1) << "a wave starts once";
}

TEST_F(LevelWaveTest, AWaveFreedWhileHoldingFreesItsNodes) {
    std::unique_ptr<LevelWave> made = make_wave("W", 4.0f);
    // The handle follows a crate inside the held group, two levels below the wave.
    eng::Weak<eng::Node> held = add_group(made.get(), "enemies")->get_child(0);
    LevelWave* wave = attach(std::move(made));
    world.tree.step_frames(1);
    EXPECT_NE(held.get(), nullptr);
    EXPECT_FALSE(held.get()->is_inside_tree());
    // Held nodes are no longer children of the wave, so freeing its subtree does not reach them
    // and the wave has to free them itself.
    wave->queue_free();
    world.tree.step_frames(1);
    EXPECT_EQ(held.get(), nullptr);
}

TEST_F(LevelWaveTest, AWaveGroupTakesTheOutermostWavesGroupWhenToldTo) {
    struct Case {
        bool use_wave_group;
        bool nested;
        std::string expected;
    };
    for (const Case& c :
         {Case{false, false, "own"}, Case{true, false, "Outer_group"}, Case{true, true, "Outer_group"}}) {
        std::unique_ptr<LevelWave> made = make_wave("Outer", 4.0f);
        eng::Node* holder = made.get();
        if (c.nested) {
            holder = made->add_child(make_wave("Inner", 2.0f));
            // make_wave() parks each wave far away, and inside another wave that offset would
            // count twice. At zero the inner wave comes on screen together with the outer one.
            static_cast<LevelWave*>(holder)->set_position(eng::Vector3());
        }
        // The group sits in the inner wave when nested, yet the outer wave's name is expected, so
        // the search must not stop at the nearest wave.
        add_group(holder, "own", c.use_wave_group);
        LevelWave* outer = attach(std::move(made));
        world.tree.step_frames(1);
        bring_on_screen(outer);
        EXPECT_EQ(world.objs->peek_group_elements_count(c.expected), 2)
            << c.expected << " nested " << c.nested;
        // The last two cases use the same group in one world, so crates left behind would make the
        // second count 4 instead of 2.
        world.objs->free_group_elements(c.expected);
        outer->queue_free();
        world.tree.step_frames(1);
    }
}

TEST_F(LevelWaveTest, AWavePlacesItsOriginHalfItsDepthAheadAndReportsItThreeFramesLater) {
    LevelWave* wave = attach(make_wave("W", 10.0f));
    world.tree.step_frames(1);
    // The given point becomes the near edge. Ahead is towards negative z, so a depth of 10 puts
    // the origin at 0 - 10 / 2 = -5, while x is kept.
    wave->position_self(eng::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(wave->get_global_position().is_equal_approx(eng::Vector3(1.0f, 0.0f, -5.0f)));
    EXPECT_EQ(log.last(), "[LevelWave] positioned self W in (1, 0, -5)");
    // Two frames are too early for the report; the third one brings it.
    world.tree.step_frames(2);
    EXPECT_EQ(log.count("[LevelWave] W after 3 frames my position is (1, 0, -5) ((1, 0, -5))"), 0);
    world.tree.step_frames(1);
    EXPECT_EQ(log.count("[LevelWave] W after 3 frames my position is (1, 0, -5) ((1, 0, -5))"), 1);
}

TEST_F(LevelWaveTest, TheStripLaysWavesEndToEndFillsTheRoadSweepsTheCameraAndWaits) {
    LevelWave* first = attach(make_wave("First", 10.0f));
    LevelWave* second = attach(make_wave("Second", 6.0f));
    world.tree.step_frames(1);
    world.level->cmd(
        Level_Cmd_Utils::cmd_level_waves(world.level, "strip", {first, second}, {stage_piece_scene(5.0f)}));
    // Put at the back of the queue, so it runs once the strip has finished.
    world.level->cmd(cmd_callable(trace.mark("after the strip")), false);
    world.tree.step_frames(1);
    // The first wave covers z 0 to -10, with its origin at -5. The second starts at -10 and has
    // its origin 3 further on, at -13. Together they are 16 deep, which is where the camera ends.
    EXPECT_NEAR(first->get_global_position().z, -5.0f, 1e-5f);
    EXPECT_NEAR(second->get_global_position().z, -13.0f, 1e-5f);
    EXPECT_EQ(log.count("Found wave First with distance (2, 2, 10)"), 1);
    EXPECT_EQ(log.count("waves: total distance 16, pos.z of the camera -16"), 1);
    // 28 units of road past the stage position (z −0.5): six pieces of 5.
    EXPECT_EQ(world.stage->find_children_of_type<LevelStagePiece>(false).size(), 6u);
    EXPECT_NEAR(world.stage->get_stage_pivot().z, -30.0f, 1e-4f) << "repivoted onto the end of the road";

    // The sweep over 16 units takes 12 s, or 0.75 s a unit, so half the time must give half the
    // way.
    world.step_seconds(6.0);
    EXPECT_NEAR(world.cam->get_z(), -8.0f, 0.05f) << "a linear sweep";
    world.step_seconds(5.9);
    // At 11.9 s the sweep is still running. The next 0.2 s carry it past its end.
    EXPECT_TRUE(trace.calls.empty());
    world.step_seconds(0.2);
    EXPECT_NEAR(world.cam->get_z(), -16.0f, 1e-4f);
    EXPECT_EQ(trace.calls, Lines{"after the strip"}) << "a group never used counts as empty";
}

TEST_F(LevelWaveTest, TheStripWaitsForItsGroupAfterTheSweep) {
    LevelWave* wave = attach(make_wave("Only", 2.0f));
    world.tree.step_frames(1);
    // Put in the group before the strip is played, so the group is not empty when the sweep ends.
    Crate* left = static_cast<Crate*>(world.objs->create_object(crate_scene(), "strip"));
    world.level->cmd(
        Level_Cmd_Utils::cmd_level_waves(world.level, "strip", {wave}, {stage_piece_scene(5.0f)}, 0.5f));
    world.level->cmd(cmd_callable(trace.mark("cleared")), false);
    world.step_seconds(1.5);
    // The sweep is over by now, and the crate alone holds the queue back.
    EXPECT_TRUE(trace.calls.empty());
    left->queue_free();
    // The freed crate leaves the group empty, and two frames are enough for the strip to notice
    // and let the next command run.
    world.tree.step_frames(2);
    EXPECT_EQ(trace.calls, Lines{"cleared"});
}

}  // namespace
