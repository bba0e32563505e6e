/*
 * Checks that the random sequence plays all its members in each pass and shuffles them anew, both
 * between passes and after another start. The members are instant, so one step is one whole pass,
 * and the trace of that step is the order played.
 */
#include "game/systems/level/commands/cmd_sequence_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"

namespace {

// Has to match the sorted list in the test, which names the members 0 to 5.
constexpr int MEMBERS = 6;

TEST(CMD_Sequence_Random, EveryPassPlaysEveryMemberInANewOrder) {
    eng::seed(20);
    CommandTrace trace;
    Level::CmdList members;
    for (int i = 0; i < MEMBERS; ++i) members.push_back(cmd_callable(trace.mark(std::to_string(i))));
    auto sequence = cmd_sequence_random(members, -1);

    std::set<std::vector<std::string>> orders;
    const std::vector<std::string> sorted = {"0", "1", "2", "3", "4", "5"};
    auto run_passes = [&](int passes) {
        for (int pass = 0; pass < passes; ++pass) {
            trace.calls.clear();
            EXPECT_FALSE(sequence->_cmd_process(0.1));
            // Copied before the sort, which checks completeness but destroys the order.
            std::vector<std::string> order = trace.calls;
            std::sort(trace.calls.begin(), trace.calls.end());
            EXPECT_EQ(trace.calls, sorted);
            orders.insert(order);
        }
    };
    sequence->_prepare();
    run_passes(4);
    EXPECT_GE(orders.size(), 3u);  // one repeat among 720 orders would already be rare
    const std::size_t first_run = orders.size();
    sequence->_prepare();
    run_passes(4);
    // The set keeps the orders of the first start, so it grows only if the second start brings at
    // least one new order.
    EXPECT_GT(orders.size(), first_run);
    // Compares just the beginning, since the order of the members below it is random. The count is
    // 4 and not 8, so _prepare started it over.
    EXPECT_EQ(sequence->_get_text(0).rfind("CMD_Sequence RANDOM (Repeats: 4 of inf):", 0), 0u);
}

}  // namespace
