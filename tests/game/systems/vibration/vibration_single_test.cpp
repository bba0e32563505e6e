/*
 * Plays one pulse with scaled length and strength, then one with the default strength.
 */
#include "game/systems/vibration/vibration_single.h"

#include <gtest/gtest.h>

#include "tests/support/vibration_recorder.h"

namespace {

using Pulse = VibrationRecorder::Pulse;

TEST(VibrationSingle, ScalesItsLengthRoundedDownAndItsStrength) {
    VibrationRecorder recorder;
    VibrationSingle single;
    single.duration_ms = 333.9;
    single.amplitude = 0.4f;
    single.vibrate(nullptr, 1.5, 0.5);
    single.amplitude = -1.0f;
    single.vibrate(nullptr, 1.0, 3.0);
    // 333.9 * 1.5 = 500.85 is cut to 500; the -1 stays unscaled.
    EXPECT_EQ(recorder.pulses, (std::vector<Pulse>{{500, 0.2f}, {333, -1.0f}}));
}

}  // namespace
