/*
 * Checks that a branch asks its condition, runs the task chosen by the answer and is done when
 * that task is. A counting condition shows how often it was asked, and a one-second timer makes
 * the wait visible in frames.
 */
#include "game/systems/tasks/task_branch.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/tasks/task_timer.h"
#include "tests/support/log_capture.h"

namespace {

// Answers as told and counts how often it was asked.
class CountingCondition : public Condition {
public:
    bool answer = true;
    // Mutable because is_condition() is const yet has to count.
    mutable int reads = 0;
    bool is_condition() const override {
        ++reads;
        return answer;
    }
};

struct TaskBranchTest : testing::Test {
    eng::SceneTree tree;
    Task_Branch* branch = tree.get_root()->add_new<Task_Branch>();
    CountingCondition* condition = tree.get_root()->add_new<CountingCondition>();
    Task_Timer* if_true = tree.get_root()->add_new<Task_Timer>();
    int true_runs = 0;
    int done = 0;

    TaskBranchTest() {
        branch->condition = condition;
        branch->if_true = if_true;
        if_true->time = 1.0;
        if_true->started.connect([this] { ++true_runs; });
        branch->done.connect([this] { ++done; });
    }
};

TEST_F(TaskBranchTest, ReadsItsConditionOnceAndWaitsForTheChosenTask) {
    eng::start(branch->start_task());
    // Changed after the start: the choice has been made, so the timer goes on and the branch still
    // waits for it.
    condition->answer = false;
    tree.step_frames(59);
    EXPECT_EQ(done, 0);
    tree.step_frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(condition->reads, 1);
    EXPECT_EQ(true_runs, 1);
}

// The fixture sets a task for the true answer alone, so a false answer has nothing to run.
TEST_F(TaskBranchTest, AMissingBranchFinishesAtOnce) {
    condition->answer = false;
    eng::start(branch->start_task());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(true_runs, 0);
}

TEST_F(TaskBranchTest, WithoutAConditionItReportsAnErrorAndRunsNeither) {
    LogCapture log;
    branch->condition = nullptr;
    eng::start(branch->start_task());
    // Done is still signalled, so whatever waits for this branch can go on.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(true_runs, 0);
    EXPECT_EQ(log.last(), "Task_Branch '' has no condition.");
}

}  // namespace
