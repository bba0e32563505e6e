/*
 * Drives a button through its press and release signals with a fixed time step and checks the
 * events it gives out. Held time rises frame by frame to the target, completes once, and is back
 * at zero after the release. hold and release each emit their signal first and then step frames,
 * so the steps count as time after the change.
 */
#include "game/systems/ui/timed_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

// Eighths of the default second add up exactly.
constexpr double kFrame = 0.125;

// A timed button whose signals are written down as they come.
class TimedButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button = tree.get_root()->add_new<TimedButton>("Hold");
        button->time_upped.connect(button, [this](double r) { heard.push_back("up " + ratio(r)); });
        button->time_zeroed.connect(button, [this] { heard.push_back("zeroed"); });
        button->time_completed.connect(button, [this] { heard.push_back("completed"); });
        button->time_changed.connect(button, [this](double r) { changes.push_back(r); });
    }
    // Turns a ratio into whole eighths, so that five frames of 0.125 read as "up 5" and tiny
    // floating-point errors do not reach the text.
    static std::string ratio(double r) { return std::to_string(int(std::lround(r * 8))); }
    void hold(int frames) {
        button->button_down.emit();
        tree.step_frames(frames, kFrame);
    }
    void release(int frames = 1) {
        button->button_up.emit();
        tree.step_frames(frames, kFrame);
    }

    eng::SceneTree tree;
    TimedButton* button = nullptr;
    std::vector<std::string> heard;
    std::vector<double> changes;
};

TEST_F(TimedButtonTest, ReleasedEarlyItGoesBackToZero) {
    hold(5);
    release();
    EXPECT_EQ(heard, (std::vector<std::string>{"up 1", "up 2", "up 3", "up 4", "up 5", "zeroed"}));
    EXPECT_DOUBLE_EQ(changes.back(), 0.0);
    EXPECT_DOUBLE_EQ(button->get_percent_time(), 0.0);
}

TEST_F(TimedButtonTest, HeldPastItsTargetItCompletesOnceUntilReleased) {
    // Eight frames fill the second and the completion follows the eighth. The last four of the
    // twelve add nothing, hence nine entries.
    hold(12);
    EXPECT_EQ(heard.size(), 9u);
    EXPECT_EQ(heard[7], "up 8");
    EXPECT_EQ(heard[8], "completed");
    EXPECT_DOUBLE_EQ(changes.back(), 1.0);
    EXPECT_TRUE(button->finished);
    release();
    EXPECT_FALSE(button->finished);
    // The release has made the button ready again, so eight more frames complete it a second time.
    hold(8);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "completed"), 2);
}

TEST_F(TimedButtonTest, WithoutATargetItCompletesOnTheFirstHeldFrame) {
    // A target of zero or less leaves no span to divide by: the first frame counts as the full
    // ratio, eight eighths.
    for (double target : {0.0, -1.0}) {
        heard.clear();
        button->target_time = target;
        hold(1);
        EXPECT_EQ(heard, (std::vector<std::string>{"up 8", "completed"}));
        EXPECT_DOUBLE_EQ(button->get_percent_time(), 1.0);
        release();
        EXPECT_DOUBLE_EQ(button->get_percent_time(), 0.0);
    }
}

}  // namespace
