/*
 * Runs child tasks side by side and checks when the parent reports done, with timers of different
 * lengths making the order visible in frames. Starting the parent starts its children, and their
 * ends are counted until few enough are left.
 */
#include "game/systems/tasks/parallel_task.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/tasks/task_timer.h"

namespace {

struct ParallelTaskTest : testing::Test {
    eng::SceneTree tree;
    ParallelTask* parallel = tree.get_root()->add_new<ParallelTask>();
    int done = 0;

    ParallelTaskTest() {
        parallel->done.connect([this] { ++done; });
    }
    Task_Timer* add_timer(double seconds) {
        auto* timer = parallel->add_new<Task_Timer>();
        timer->time = seconds;
        return timer;
    }
};

TEST_F(ParallelTaskTest, IsDoneWhenItsLastChildIs) {
    add_timer(1.0);
    add_timer(2.0);
    // Not a task, so it must be left out of the count of started tasks.
    parallel->add_new<eng::Node>();
    eng::start(parallel->start_task());
    EXPECT_EQ(parallel->get_tasks_started(), 2);
    tree.step_frames(60);
    EXPECT_EQ(parallel->get_tasks_done(), 1);
    EXPECT_EQ(done, 0);
    tree.step_frames(60);
    EXPECT_EQ(done, 1);
}

TEST_F(ParallelTaskTest, CanFinishWhileSomeChildrenStillRun) {
    add_timer(1.0);
    add_timer(2.0);
    Task_Timer* slowest = add_timer(3.0);
    int slowest_done = 0;
    slowest->done.connect([&] { ++slowest_done; });
    // With one task allowed to be left, the parent is done when the second of three ends, at 2 s
    // or frame 120.
    parallel->amount_tasks_left_to_finish = 1;
    eng::start(parallel->start_task());
    tree.step_frames(119);
    EXPECT_EQ(done, 0);
    tree.step_frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(slowest_done, 0);
    tree.step_frames(60);
    EXPECT_EQ(slowest_done, 1);
    // The late end of the 3 s timer must not announce the parent a second time.
    EXPECT_EQ(done, 1);
}

TEST_F(ParallelTaskTest, FinishesAtOnceWithoutChildTasksOrWithInstantOnes) {
    eng::start(parallel->start_task());
    EXPECT_EQ(done, 1);
    parallel->add_new<Task>();
    parallel->add_new<Task>();
    // Runs the same parent again; its count of finished tasks then covers both instant children.
    eng::start(parallel->start_task());
    EXPECT_EQ(done, 2);
    EXPECT_EQ(parallel->get_tasks_done(), 2);
}

}  // namespace
