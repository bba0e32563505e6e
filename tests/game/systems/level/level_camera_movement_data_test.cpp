/*
 * Checks how long a camera move lasts and how the command that performs it behaves, using a real
 * scene tree with a camera rig, stage, level and target node. The fixture drives each command by
 * hand, alternating tree frames with command steps, so a wait can be asserted as an exact step
 * number. The stage position, the rig position and the captured log then show what the command did
 * besides waiting.
 */
#include "game/systems/level/level_camera_movement_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/stage/level_stage_controller.h"
#include "tests/support/camera_rig.h"
#include "tests/support/log_capture.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct CameraMovementDataTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    LevelStageController* stage = tree.get_root()->add_new<LevelStageController>();
    Level* level = tree.get_root()->add_new<Level>();
    eng::Node3D* target = tree.get_root()->add_new<eng::Node3D>();

    // Runs the command with the tree stepping between its steps; the finishing step, 1 for the first.
    int steps_to_finish(Level::CMD& command) {
        command._prepare();
        for (int step = 1; step <= 600; ++step) {
            // The first step runs before any tree frame and with a zero delta, so a wait of n
            // frames finishes on step n + 1.
            if (step > 1) tree.step_frames(1);
            if (command._cmd_process(step == 1 ? 0.0 : FRAME)) return step;
        }
        // Zero means the command was still unfinished after 600 steps, about ten seconds of
        // frames.
        return 0;
    }
};

TEST_F(CameraMovementDataTest, AtSpeedTheGroundDistanceSetsTheDurationAndANonPositiveSpeedIsAnError) {
    CameraMovementData data;
    // The height of 5 must not count: with it the distance would be about 54.2 and the duration
    // slightly over 2.
    target->set_position(eng::Vector3(0, 5, -54));
    EXPECT_FLOAT_EQ(data.get_camera_duration(level, *target), 2.0f) << "54 units at 27 per second";
    data.camera_speed = 0.0f;
    // Clearing here makes the later count cover just the zero-speed call.
    log.problems.clear();
    EXPECT_FLOAT_EQ(data.get_camera_duration(level, *target), 1.9f);
    EXPECT_EQ(log.problems.size(), 1u);
    data.camera_duration_style = CameraMovementData::DURATION;
    data.camera_duration = 0.8f;
    EXPECT_FLOAT_EQ(data.get_camera_duration(level, *target), 0.8f);
}

TEST_F(CameraMovementDataTest, TheDefaultDataMovesByItsDurationAndIsOneForTheRun) {
    const std::shared_ptr<CameraMovementData> data = CameraMovementData::DefaultData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->camera_duration_style, CameraMovementData::DURATION);
    EXPECT_FLOAT_EQ(data->camera_duration, 1.9f);
    EXPECT_EQ(CameraMovementData::DefaultData(), data);
}

TEST_F(CameraMovementDataTest, ACameraTweenMakesTheNodeTheStageAndWaitsItsShareOfTheMove) {
    rig->set_offset(eng::Vector3(0, 26, 13));
    target->set_position(eng::Vector3(3, 2, -20));
    CameraMovementData data;
    data.camera_duration_style = CameraMovementData::DURATION;
    data.camera_duration = 1.0f;
    struct Case {
        float wait_multiplier;
        int finishing_step;
    };
    // With a one-second move, 0.7 waits 42 frames and ends on step 43, while 1.0 waits 60 and ends
    // on step 61.
    for (const Case c : {Case{0.0f, 1}, {0.7f, 43}, {1.0f, 61}}) {
        SCOPED_TRACE(c.wait_multiplier);
        rig->set_instant_position(eng::Vector3());
        stage->set_pivot_offset(eng::Vector3());
        Level::CmdRef command = data.cmd_camera_tween(level, target, c.wait_multiplier, -1.0f);
        EXPECT_EQ(steps_to_finish(*command), c.finishing_step);
        EXPECT_EQ(stage->get_pos(), eng::Vector3(3, 0, -20));
    }
    EXPECT_EQ(log.count("DIDNT NEED TO WAIT!"), 1);
    tree.step_frames(2);
    EXPECT_FLOAT_EQ(rig->get_x(), 3.0f);
    EXPECT_FLOAT_EQ(rig->get_z(), -20.0f);

    stage->set_pivot_offset(eng::Vector3());
    // The explicit 0.5 replaces the data's one second: 30 frames plus the first step give 31.
    Level::CmdRef fixed = data.cmd_camera_tween(level, target, 1.0f, 0.5f, false);
    EXPECT_EQ(steps_to_finish(*fixed), 31);
    EXPECT_EQ(stage->get_pos(), eng::Vector3()) << "no pivot asked for";
}

TEST_F(CameraMovementDataTest, ACameraTweenToAFreedNodeFinishesAtOnce) {
    CameraMovementData data;
    Level::CmdRef command = data.cmd_camera_tween(level, target, 1.0f);
    // The node is freed after the command was built but before it is prepared, so the command has
    // to cope with a target that is gone.
    target->queue_free();
    tree.step_frames(1);
    EXPECT_EQ(steps_to_finish(*command), 1);
}

}  // namespace
