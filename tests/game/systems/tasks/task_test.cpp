/*
 * Compares a plain task, which is done as soon as it starts, with a timer that is freed before its
 * time is up.
 */
#include "game/systems/tasks/task.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/tasks/task_timer.h"

namespace {

TEST(Task, AnnouncesStartAndEndAndNothingOnceFreed) {
    eng::SceneTree tree;
    auto* plain = tree.get_root()->add_new<Task>();
    auto* timer = tree.get_root()->add_new<Task_Timer>();
    timer->time = 1.0;
    int plain_done = 0;
    int timer_started = 0;
    int timer_done = 0;
    plain->done.connect([&] { ++plain_done; });
    timer->started.connect([&] { ++timer_started; });
    timer->done.connect([&] { ++timer_done; });

    eng::start(plain->start_task());
    EXPECT_EQ(plain_done, 1);
    eng::start(timer->start_task());
    EXPECT_EQ(timer_started, 1);
    tree.step_frames(30);
    // Freed after 30 of its 60 frames. The 60 frames that follow pass the moment at which it would
    // have ended, so a late signal would show.
    timer->queue_free();
    tree.step_frames(60);
    EXPECT_EQ(timer_done, 0);
}

}  // namespace
