/*
 * Checks that a branch command asks its condition once per start and then stays with the chosen
 * command until that one finishes. The counters serve as branches because the test can finish them
 * by setting their value, and the asked counter shows how often the condition ran.
 */
#include "game/systems/level/commands/cmd_branch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"

namespace {

TEST(CMD_Branch, KeepsTheChoiceOfItsFirstStepUntilPreparedAgain) {
    bool condition = true;
    int asked = 0;
    auto when_true = cmd_wait_int(1);
    auto when_false = cmd_wait_int(1);
    auto branch = cmd_branch(eng::Callable<bool()>(
                                 [&] {
                                     ++asked;
                                     return condition;
                                 },
                                 "is_open"),
                             when_true, when_false);
    // Values other than zero make the reset by _prepare visible on both sides.
    when_true->value = 7;
    when_false->value = 7;
    branch->_prepare();
    EXPECT_EQ(when_true->value, 0);  // both branches were prepared
    EXPECT_EQ(when_false->value, 0);
    // Before the first step nothing is chosen, so the text has neither a result nor an arrow.
    EXPECT_EQ(branch->_get_text(0),
              "CMD_Branch:\nIF: is_open\nTRUE: CMD_Wait_Int (1): 0\nFALSE: CMD_Wait_Int (1): 0");
    EXPECT_FALSE(branch->_cmd_process(0.0));
    condition = false;
    // The false branch could now finish at once, so a branch that asked its condition again would
    // return true below.
    when_false->value = 1;
    EXPECT_FALSE(branch->_cmd_process(0.1));  // still the true branch
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(
        branch->_get_text(2),
        "CMD_Branch:\n  IF: is_open,true\n  -> TRUE: CMD_Wait_Int (1): 0\n  FALSE: CMD_Wait_Int (1): 1");
    when_true->value = 1;
    EXPECT_TRUE(branch->_cmd_process(0.1));

    branch->_prepare();
    // Set after _prepare, which would put it back to 0. The condition is false by now, so this
    // start takes the false branch.
    when_false->value = 1;
    EXPECT_TRUE(branch->_cmd_process(0.0));
    EXPECT_EQ(asked, 2);
}

TEST(CMD_Branch, AnEmptyChosenBranchFinishesAtOnce) {
    CommandTrace trace;
    // The false side is left out and the condition answers false, so there is nothing to run and
    // the "yes" member stays untouched.
    auto branch = cmd_branch(eng::Callable<bool()>([] { return false; }), cmd_callable(trace.mark("yes")));
    EXPECT_EQ(steps_to_finish(*branch, 0.1, 3), 1);
    EXPECT_TRUE(trace.calls.empty());
}

}  // namespace
