/*
 * Checks the two ways a sequence can start its children: one after another, or all together. Two
 * timers of one second record their index when they start, so the order and the moment of each
 * start can be read from one list.
 */
#include "game/systems/tasks/sequence_task.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/tasks/task_timer.h"

namespace {

struct SequenceTaskTest : testing::Test {
    eng::SceneTree tree;
    SequenceTask* sequence = tree.get_root()->add_new<SequenceTask>();
    std::vector<int> started;
    int done = 0;

    SequenceTaskTest() {
        sequence->done.connect([this] { ++done; });
        for (int i = 0; i < 2; ++i) {
            auto* timer = sequence->add_new<Task_Timer>();
            timer->time = 1.0;
            // Takes i by value, because the loop variable is gone when the signal fires.
            timer->started.connect([this, i] { started.push_back(i); });
        }
    }
};

TEST_F(SequenceTaskTest, SequenceWaitsForEachChildBeforeTheNext) {
    eng::start(sequence->start_task());
    EXPECT_EQ(started, std::vector<int>{0});
    tree.step_frames(60);
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    EXPECT_EQ(done, 0);
    tree.step_frames(60);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTaskTest, SameTimeStartsAllAndIsDoneAtOnce) {
    sequence->how = SequenceTask::How::SameTime;
    eng::start(sequence->start_task());
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    // No frame was stepped, so the sequence did not wait for its timers.
    EXPECT_EQ(done, 1);
}

}  // namespace
