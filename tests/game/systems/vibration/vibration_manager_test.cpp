/*
 * Sends requests to the vibration manager and compares the pulses that reach the recorder. A pulse
 * occupies its priority for its duration, and while it does, requests of lower priority are
 * dropped. The recorder base supplies the tree, the manager and the list of pulses.
 */
#include "game/systems/vibration/vibration_manager.h"

#include <gtest/gtest.h>

#include "tests/support/vibration_recorder.h"

namespace {

using Pulse = VibrationRecorder::Pulse;

struct VibrationManagerTest : testing::Test, VibrationRecorder {};

TEST_F(VibrationManagerTest, APulseHoldsOffLowerPrioritiesForItsDurationAndLetsEqualOnesThrough) {
    VibrationManager::vibrate(1, 500);
    tree.step_frames(1);
    VibrationManager::vibrate(-1, 50, 0.05f);
    VibrationManager::vibrate(1, 100, 0.5f);
    EXPECT_EQ(pulses, (std::vector<Pulse>{{500, -1.0f}, {100, 0.5f}}));
    // This makes 29 frames of the 30 that 500 ms last. The 100 ms pulse of equal priority ended
    // long ago, but the longer one still holds; the next frame releases it and the priority falls
    // back to -9999.
    tree.step_frames(28);
    VibrationManager::vibrate(-1, 50, 0.05f);
    EXPECT_EQ(pulses.size(), 2u);
    EXPECT_EQ(manager->get_current_priority(), 1);
    tree.step_frames(1);
    EXPECT_EQ(manager->get_current_priority(), -9999);
    VibrationManager::vibrate(-1, 50, 0.05f);
    EXPECT_EQ(pulses.back(), (Pulse{50, 0.05f}));
}

TEST_F(VibrationManagerTest, RequestsThatCannotVibrateAreDroppedWithoutAMessage) {
    struct Case {
        const char* what;
        bool enabled;
        int duration_ms;
        float amplitude;
        std::vector<Pulse> expected;
    };
    const Case cases[] = {
        {"off", false, 100, 0.5f, {}},
        {"no strength", true, 100, 0.0f, {}},
        {"no length", true, 0, 0.5f, {}},
        {"any negative strength asks for the default", true, 100, -0.3f, {{100, -1.0f}}},
    };
    for (const Case& c : cases) {
        pulses.clear();
        manager->enabled = c.enabled;
        EXPECT_EQ(manager->vibrations.size(), 0u) << c.what;
        VibrationManager::vibrate(0, c.duration_ms, c.amplitude);
        EXPECT_EQ(pulses, c.expected) << c.what;
        // Outlasts the 6 frames that 100 ms hold, so the next case finds no entry left.
        tree.step_frames(10);
    }
}

TEST_F(VibrationManagerTest, TheHoldRunsInGameTimeAlsoWhilePaused) {
    tree.set_paused(true);
    tree.set_time_scale(0.5);
    VibrationManager::vibrate(3, 100);
    // At half speed a frame passes 1/120 s of game time, so 100 ms take 12 frames instead of 6,
    // paused or not.
    tree.step_frames(11);
    EXPECT_EQ(manager->get_current_priority(), 3);
    tree.step_frames(1);
    EXPECT_EQ(manager->get_current_priority(), -9999);
}

TEST_F(VibrationManagerTest, WithoutAManagerNothingVibrates) {
    manager->queue_free();
    tree.step_frames(1);
    VibrationManager::vibrate(5, 100);
    EXPECT_TRUE(pulses.empty());
}

TEST_F(VibrationManagerTest, EntriesTakeTheirIdsFromTheCounter) {
    // Ids count up from 1 whatever the priority, which is stored as given.
    EXPECT_EQ(manager->get_new_id(4).id, 1);
    const VibrationManager::VibrationID second = manager->get_new_id(-2);
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(second.priority, -2);
}

}  // namespace
