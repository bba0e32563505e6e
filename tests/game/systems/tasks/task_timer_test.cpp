/*
 * Measures in frames how long a one-second timer takes under different time scales and pause
 * settings. Each row of the table sets up the tree and the timer's two flags, and the test steps
 * until the timer is done or the limit is reached.
 */
#include "game/systems/tasks/task_timer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct TimerCase {
    std::string name;
    bool process_always;
    bool ignore_time_scale;
    double time_scale;
    bool paused;
    int frames_to_finish;  // -1: does not finish within 300 frames
};

class TaskTimerTable : public testing::TestWithParam<TimerCase> {};

TEST_P(TaskTimerTable, WaitsAsItsFlagsSay) {
    const TimerCase& c = GetParam();
    eng::SceneTree tree;
    tree.set_time_scale(c.time_scale);
    tree.set_paused(c.paused);
    auto* timer = tree.get_root()->add_new<Task_Timer>();
    timer->time = 1.0;
    timer->process_always = c.process_always;
    timer->ignore_time_scale = c.ignore_time_scale;
    int frames = 0;
    bool done = false;
    timer->done.connect([&] { done = true; });
    eng::start(timer->start_task());
    while (!done && frames < 300) {
        tree.step(1.0 / 60.0);
        ++frames;
    }
    // Turns a run that hit the limit into -1, the table's mark for not finishing.
    EXPECT_EQ(done ? frames : -1, c.frames_to_finish);
}

// At 60 frames per second one second takes 60 frames. Half speed doubles that to 120 unless the
// scale is ignored, and a paused tree holds the timer back unless it always processes.
INSTANTIATE_TEST_SUITE_P(Task_Timer, TaskTimerTable,
                         testing::Values(TimerCase{"Plain", false, false, 1.0, false, 60},
                                         TimerCase{"HalfSpeed", false, false, 0.5, false, 120},
                                         TimerCase{"HalfSpeedIgnored", false, true, 0.5, false, 60},
                                         TimerCase{"Paused", false, false, 1.0, true, -1},
                                         TimerCase{"PausedProcessAlways", true, false, 1.0, true, 60}),
                         [](const testing::TestParamInfo<TimerCase>& info) { return info.param.name; });

}  // namespace
