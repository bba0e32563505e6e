/*
 * Plays a wave as a row of 50 ms pulses whose strength follows a curve, and counts what the
 * recorder receives. The tests cover its length, silent samples, pauses between samples, the ways
 * a running wave ends, and the modes without a curve. The node passed to vibrate carries the wave,
 * so it has to stay alive until the end.
 */
#include "game/systems/vibration/vibration_wave.h"

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"
#include "tests/support/vibration_recorder.h"

namespace {

using Pulse = VibrationRecorder::Pulse;

struct VibrationWaveTest : testing::Test, VibrationRecorder {
    std::shared_ptr<VibrationWave> wave = std::make_shared<VibrationWave>();
    eng::Node* holder = tree.get_root()->add_new<eng::Node>();

    // A flat curve of 1 leaves every sample at the amplitude of 0.8; tests that need another shape
    // replace it.
    VibrationWaveTest() {
        wave->priority = 0;
        wave->amplitude = 0.8f;
        wave->curve_amplitude_multiplier = flat(1.0f);
    }
    static std::shared_ptr<eng::Curve> flat(float value) {
        auto curve = std::make_shared<eng::Curve>();
        curve->add_point(eng::Vector2(0, value));
        curve->add_point(eng::Vector2(1, value));
        return curve;
    }
};

TEST_F(VibrationWaveTest, SamplesFillTheWaveAndStretchWithItsLength) {
    struct Case {
        double duration_multiplier;
        std::size_t samples;
        int frames;
    };
    // 500 ms hold 10 samples of 50 ms and take 30 frames; doubling the length doubles the samples,
    // not their duration.
    for (const Case& c : {Case{1.0, 10, 30}, Case{2.0, 20, 60}}) {
        pulses.clear();
        wave->vibrate(holder, c.duration_multiplier);
        tree.step_frames(c.frames + 5);
        ASSERT_EQ(pulses.size(), c.samples) << c.duration_multiplier;
        for (const Pulse& p : pulses) EXPECT_EQ(p, (Pulse{50, 0.8f}));
    }
}

TEST_F(VibrationWaveTest, ASampleOfNoStrengthIsDroppedButItsTimePasses) {
    auto curve = std::make_shared<eng::Curve>();
    curve->add_point(eng::Vector2(0, 0));
    curve->add_point(eng::Vector2(0.6f, 0));
    curve->add_point(eng::Vector2(0.61f, 1));
    curve->add_point(eng::Vector2(1, 1));
    wave->curve_amplitude_multiplier = curve;
    // The samples fall at 0, 0.25, 0.5 and 0.75 of the curve. Only the last lies past the jump at
    // 0.6, so the single pulse comes after 150 ms, or 9 frames.
    wave->duration_ms = 200;
    wave->vibrate(holder);
    tree.step_frames(8);
    EXPECT_TRUE(pulses.empty());
    tree.step_frames(10);
    EXPECT_EQ(pulses, (std::vector<Pulse>{{50, 0.8f}}));
}

TEST_F(VibrationWaveTest, PausesFollowTheirCurveAndAddToTheElapsedTime) {
    wave->duration_ms = 200;
    // A sample and its pause together take 100 ms, or 6 frames, so just two samples fit into 200
    // ms.
    wave->pause_duration_base_ms = 50;
    wave->curve_pause = flat(1.0f);
    wave->vibrate(holder);
    tree.step_frames(3);
    EXPECT_EQ(pulses.size(), 1u);
    tree.step_frames(3);
    EXPECT_EQ(pulses.size(), 2u);
    tree.step_frames(30);
    EXPECT_EQ(pulses.size(), 2u);
}

TEST_F(VibrationWaveTest, ANewCallAnInterruptOrAFreedNodeEndsTheRunningWave) {
    wave->vibrate(holder);
    tree.step_frames(4);
    wave->vibrate(holder);
    tree.step_frames(40);
    // The first wave gave 2 pulses in its 4 frames and the second its full 10; two waves running
    // on would give 20.
    EXPECT_EQ(pulses.size(), 12u);

    pulses.clear();
    wave->vibrate(holder);
    wave->interrupt();
    tree.step_frames(40);
    // The first sample is played within vibrate itself, so it is out before the interruption.
    EXPECT_EQ(pulses.size(), 1u);

    pulses.clear();
    wave->vibrate(holder);
    holder->queue_free();
    tree.step_frames(40);
    EXPECT_EQ(pulses.size(), 1u);
}

TEST_F(VibrationWaveTest, WithoutItsCurveItReportsAndDoesNotVibrate) {
    LogCapture log;
    const auto errors = eng::Log::error_count();
    wave->curve_amplitude_multiplier = nullptr;
    wave->vibrate(holder);
    tree.step_frames(40);
    EXPECT_TRUE(pulses.empty());
    EXPECT_EQ(eng::Log::error_count(), errors + 1);
}

TEST_F(VibrationWaveTest, WithTheCurveDisabledItIsOnePulse) {
    wave->disable_curve = true;
    wave->curve_amplitude_multiplier = nullptr;
    wave->vibrate(holder, 1.0, 0.5);
    tree.step_frames(40);
    // One pulse covers the whole 500 ms at 0.8 * 0.5 = 0.4, and no curve is needed.
    EXPECT_EQ(pulses, (std::vector<Pulse>{{500, 0.4f}}));
}

}  // namespace
