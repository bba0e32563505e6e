/*
 * Checks the parallel command that waits for all its members, where the plain parallel ends at a
 * given count. With no members it finishes on its first step.
 */
#include "game/systems/level/commands/cmd_parallel_complete.h"

#include <gtest/gtest.h>

#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

TEST(CMD_Parallel_Complete, EndsWhenAllHaveEndedAndAnEmptyOneAtOnce) {
    EXPECT_EQ(steps_to_finish(*cmd_parallel_complete({}), FRAME, 10), 1);
    auto both = cmd_parallel_complete({cmd_wait_seconds(0.5), cmd_wait_seconds(1.0)});
    // The longer wait decides: a first step of 0 s and then 60 frames make 61 steps.
    EXPECT_EQ(steps_to_finish(*both, FRAME, 200), 61);

    auto first = cmd_wait_int(1);
    auto counters = cmd_parallel_complete({first, cmd_wait_int(1)});
    counters->_prepare();
    // One finished member of two isn't enough, and the arrow in the text marks the one still
    // running.
    first->value = 1;
    EXPECT_FALSE(counters->_cmd_process(0.0));
    EXPECT_EQ(counters->_get_text(0),
              "CMD_Parallel_Complete: (1 of 2 complete)\n   CMD_Wait_Int (1): 1\n-> CMD_Wait_Int (1): 0");
}

}  // namespace
