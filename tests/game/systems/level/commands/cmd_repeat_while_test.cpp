/*
 * Checks the loop that runs its members for as long as a condition holds. Without breaks the
 * condition is asked once per pass, and each pass of instant members takes one step. With breaks
 * it is asked between members too, so the loop can stop in the middle of a pass.
 */
#include "game/systems/level/commands/cmd_repeat_while.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"

namespace {

using Calls = std::vector<std::string>;

TEST(CMD_Repeat_While, RunsOnePassPerStepWhileTheConditionHolds) {
    CommandTrace trace;
    int passes_left = 2;
    // The condition sees 2, 1 and 0: two passes run, and the third step only asks and ends the
    // loop.
    auto loop = cmd_repeat_while(eng::Callable<bool()>([&] { return passes_left-- > 0; }, "has_waves"),
                                 {cmd_callable(trace.mark("a")), cmd_callable(trace.mark("b"))});
    EXPECT_EQ(steps_to_finish(*loop, 0.1, 10), 3);
    EXPECT_EQ(trace.calls, (Calls{"a", "b", "a", "b"}));
}

TEST(CMD_Repeat_While, WithBreaksItAsksAgainBeforeEveryMember) {
    CommandTrace trace;
    bool go_on = true;
    auto counter = cmd_wait_int(1);
    auto loop =
        cmd_repeat_while(eng::Callable<bool()>([&] { return go_on; }, "go_on"),
                         {cmd_callable(trace.mark("a")), counter, cmd_callable(trace.mark("c"))}, true);
    loop->_prepare();
    EXPECT_FALSE(loop->_cmd_process(0.0));
    EXPECT_EQ(loop->_get_text(0),
              "CMD_While (While go_on):\n   CMD_Callable (a)\n-> CMD_Wait_Int (1): 0\n   CMD_Callable (c)");
    counter->value = 1;
    // The counter is done as well, but the question comes first, so "c" is never called.
    go_on = false;
    EXPECT_TRUE(loop->_cmd_process(0.1));  // asked at the start of the step
    EXPECT_EQ(trace.calls, (Calls{"a"}));

    // A member that ends within the step is followed by the question, which can stop the loop there.
    int asked = 0;
    // Two questions are answered yes and the third no, which falls after "x" and before "y" within
    // a single step.
    auto stop_second_time = eng::Callable<bool()>([&] { return ++asked < 3; }, "twice");
    auto breaking = cmd_repeat_while(stop_second_time,
                                     {cmd_callable(trace.mark("x")), cmd_callable(trace.mark("y"))}, true);
    trace.calls.clear();
    EXPECT_EQ(steps_to_finish(*breaking, 0.1, 5), 1);
    EXPECT_EQ(trace.calls, (Calls{"x"}));
}

}  // namespace
