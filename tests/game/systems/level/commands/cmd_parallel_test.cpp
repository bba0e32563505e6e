/*
 * Checks the parallel command that ends as soon as a set number of members have finished, one by
 * default. Members are stepped together, a finished one isn't run again, and starting the whole
 * command anew prepares all of them. A count that can't be reached keeps the command running
 * without end.
 */
#include "game/systems/level/commands/cmd_parallel.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

TEST(CMD_Parallel, ACountOfOneEndsWithTheShortestAndStepsTheOthersInThatStepOnly) {
    std::vector<double> long_progress;
    auto short_wait = cmd_wait_seconds(1.0);
    // The callback records the running total on each step, which shows how often the longer wait
    // was stepped.
    auto long_wait = cmd_wait_seconds(
        2.0, eng::Callable<void(double)>([&](double total) { long_progress.push_back(total); }));
    auto parallel = cmd_parallel({short_wait, long_wait});
    // 60 frames of 1/60 s reach 1 s, after the first step of 0 s.
    EXPECT_EQ(steps_to_finish(*parallel, FRAME, 200), 61);
    // The short wait stands first and finishes in step 61, yet the long one is still stepped in
    // that same step.
    EXPECT_EQ(long_progress.size(), 61u);
    EXPECT_NEAR(long_wait->get_elapsed(), 1.0, 1e-9);
    EXPECT_EQ(parallel->get_finished_count(), 1);
}

TEST(CMD_Parallel, MembersFinishOnceAndTheCountDecides) {
    CommandTrace trace;
    auto counter = cmd_wait_int(1);
    // The callable finishes at once and the last member never does, so the count of 2 hangs on the
    // counter.
    auto parallel = cmd_parallel({cmd_callable(trace.mark("a")), counter, cmd_wait_forever()}, 2);
    parallel->_prepare();
    EXPECT_FALSE(parallel->_cmd_process(0.0));
    EXPECT_FALSE(parallel->_cmd_process(0.1));
    // Two steps have passed but "a" ran once, as it had finished in the first.
    EXPECT_EQ(trace.calls.size(), 1u);
    EXPECT_EQ(parallel->_get_text(0),
              "CMD_Parallel: (1 of 2 complete)\n   CMD_Callable (a)\n-> CMD_Wait_Int (1): 0\n-> <<FOREVER>>");
    counter->value = 1;
    EXPECT_TRUE(parallel->_cmd_process(0.1));
    // Once the command has ended no arrow is left, not even at the member that never finishes.
    EXPECT_EQ(parallel->_get_text(0),
              "CMD_Parallel: (2 of 2 complete)\n   CMD_Callable (a)\n   CMD_Wait_Int (1): 1\n   <<FOREVER>>");

    // Started again: every member is prepared and runs again.
    parallel->_prepare();
    EXPECT_EQ(counter->value, 0);
    EXPECT_FALSE(parallel->_cmd_process(0.0));
    EXPECT_EQ(trace.calls.size(), 2u);
}

TEST(CMD_Parallel, EmptyOrTooFewMembersNeverFinish) {
    // The helper answers 0 when the command hasn't finished within the step limit.
    EXPECT_EQ(steps_to_finish(*cmd_parallel({}), FRAME, 100), 0);
    EXPECT_EQ(steps_to_finish(*cmd_parallel({cmd_nop()}, 2), FRAME, 100), 0);
    // A null entry counts as a finished member, so together with the nop it reaches 2 in the first
    // step.
    EXPECT_EQ(steps_to_finish(*cmd_parallel({nullptr, cmd_nop()}, 2), FRAME, 100), 1);
}

}  // namespace
