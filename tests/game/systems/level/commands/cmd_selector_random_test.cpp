/*
 * Checks that the random selector picks one member for each start and finishes together with it.
 * Instant members show how the picks spread, and a single counter shows that the selector waits
 * for its pick.
 */
#include "game/systems/level/commands/cmd_selector_random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/random.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"

namespace {

TEST(CMD_Selector_Random, RunsOnePickedMemberPerStartAndEndsWithIt) {
    // A fixed seed keeps the picks the same on each run, so the check that all three turn up can't
    // fail by chance.
    eng::seed(7);
    CommandTrace trace;
    auto selector = cmd_selector_random(
        {cmd_callable(trace.mark("a")), cmd_callable(trace.mark("b")), cmd_callable(trace.mark("c"))});
    for (int start = 0; start < 30; ++start) EXPECT_EQ(steps_to_finish(*selector, 0.1, 3), 1);
    EXPECT_EQ(trace.calls.size(), 30u);
    EXPECT_EQ(std::set<std::string>(trace.calls.begin(), trace.calls.end()).size(), 3u);

    auto counter = cmd_wait_int(1);
    auto only = cmd_selector_random({counter});
    only->_prepare();
    EXPECT_FALSE(only->_cmd_process(0.0));
    counter->value = 1;
    EXPECT_TRUE(only->_cmd_process(0.1));
    // After its pick has finished, the selector shows the text for no member.
    EXPECT_EQ(only->_get_text(0), "-- empty cmd nop --");

    // An empty list has nothing to pick and finishes on the first step.
    EXPECT_EQ(steps_to_finish(*cmd_selector_random({}), 0.1, 3), 1);
}

}  // namespace
