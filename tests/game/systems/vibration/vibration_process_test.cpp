/*
 * Feeds movement and time to a VibrationProcess and watches its count, which grows until it
 * reaches 1, sends a pulse and starts again at 0. A far drop, a running vibration and the disable
 * flag are the exceptions tested after that.
 */
#include "game/systems/vibration/vibration_process.h"

#include <gtest/gtest.h>

#include "tests/support/vibration_recorder.h"

namespace {

using Pulse = VibrationRecorder::Pulse;
constexpr double FRAME = 1.0 / 60.0;

struct VibrationProcessTest : testing::Test, VibrationRecorder {
    VibrationProcess process;
    eng::Node3D* node = tree.get_root()->add_new<eng::Node3D>();
};

// Moving across adds 0.25 for the unit plus 0.05. Height counts 1 per unit up and -2 per unit
// down, and the still rate of 0.25 a second is added to it, as there is no movement across.
TEST_F(VibrationProcessTest, MovementAndStillnessAddToTheCount) {
    struct Case {
        const char* what;
        eng::Vector3 step;
        double added;
    };
    const Case cases[] = {
        {"one unit across", eng::Vector3(0.6f, 0, 0.8f), 0.25 + 0.05},
        {"still", eng::Vector3(), 0.25 / 60.0},
        {"half a unit up", eng::Vector3(0, 0.5f, 0), 0.5 + 0.25 / 60.0},
        {"half a unit down", eng::Vector3(0, -0.5f, 0), -1.0 + 0.25 / 60.0},
    };
    for (const Case& c : cases) {
        process.count = 0.0;
        // Makes the case's step the whole movement that the process sees.
        process.old_pos = node->get_global_position();
        node->set_position(node->get_position() + c.step);
        process.vibration_follow_node_process(node, FRAME);
        EXPECT_NEAR(process.count, c.added, 1e-6) << c.what;
    }
}

TEST_F(VibrationProcessTest, StandingStillPulsesAfterFourSeconds) {
    // At 0.25 a second the count reaches 1 after 4 s, in frame 240; this loop stops one frame
    // short.
    for (int frame = 1; frame < 240; ++frame) process.vibration_follow_node_process(node, FRAME);
    EXPECT_TRUE(pulses.empty());
    process.vibration_follow_node_process(node, FRAME);
    EXPECT_EQ(pulses, (std::vector<Pulse>{{50, 0.05f}}));
    EXPECT_EQ(process.count, 0.0);
}

TEST_F(VibrationProcessTest, TheExcessLengthensAndStrengthensThePulseAndIsNotCarried) {
    process.vibration_process(node, 1.5);
    // The 0.5 above the threshold turns 50 ms into 60 and 0.05 into 0.0525, and is then dropped.
    EXPECT_EQ(pulses, (std::vector<Pulse>{{60, 0.0525f}}));
    EXPECT_EQ(process.count, 0.0);
}

TEST_F(VibrationProcessTest, AFarDropPlaysTheFallPulseAndKeepsTheCount) {
    process.fall_vibration = std::make_shared<VibrationSingle>();
    process.fall_vibration->duration_ms = 120;
    process.count = 0.5;
    process.old_pos = eng::Vector3(0, 3, 0);
    process.vibration_follow_node_process(node, FRAME);
    EXPECT_EQ(pulses, (std::vector<Pulse>{{120, -1.0f}}));
    // The 3 units down neither lower the count nor does the frame's time raise it.
    EXPECT_EQ(process.count, 0.5);
}

TEST_F(VibrationProcessTest, MovementPulsesGiveWayToAnyRunningPriority) {
    VibrationManager::vibrate(0, 500);
    process.vibration_process(node, 1.0);
    EXPECT_EQ(pulses.size(), 1u);
    // The count is used up even though its pulse was held off.
    EXPECT_EQ(process.count, 0.0);
}

TEST_F(VibrationProcessTest, ADisabledProcessIgnoresMovement) {
    process.disable = true;
    node->set_position(eng::Vector3(5, 0, 0));
    process.vibration_follow_node_process(node, FRAME);
    EXPECT_EQ(process.count, 0.0);
    // The stored position does not follow the node either while the process is disabled.
    EXPECT_EQ(process.old_pos, eng::Vector3());
}

}  // namespace
