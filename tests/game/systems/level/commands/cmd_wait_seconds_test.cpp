/*
 * Checks in which step a fixed wait ends, both inside a sequence and on its own, and that its
 * running total is reported and reset.
 */
#include "game/systems/level/commands/cmd_wait_seconds.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct WaitCase {
    double duration;
    int finishing_step;  // with the first step at 0 s, then steps of 1/60 s
};

class WaitSecondsInASequence : public testing::TestWithParam<WaitCase> {};

TEST_P(WaitSecondsInASequence, EndsOnTheStepThatReachesItsDuration) {
    auto sequence = cmd_sequence({cmd_wait_seconds(GetParam().duration)});
    EXPECT_EQ(steps_to_finish(*sequence, FRAME, 400), GetParam().finishing_step);
}

// 1 s takes the step at 0 s plus 60 frames, hence 61. Zero and negative durations are already
// reached at 0 s and end on step 1.
INSTANTIATE_TEST_SUITE_P(CMD_Wait_Seconds, WaitSecondsInASequence,
                         testing::Values(WaitCase{1.0, 61}, WaitCase{2.0, 121}, WaitCase{0.5, 31},
                                         WaitCase{0.0, 1}, WaitCase{-1.0, 1}));

TEST(CMD_Wait_Seconds, TellsItsProgressOnEveryStepAndStartsAgainWhenPrepared) {
    std::vector<double> progress;
    auto wait =
        cmd_wait_seconds(0.25, eng::Callable<void(double)>([&](double total) { progress.push_back(total); }));
    // The totals are 0, 0.1, 0.2 and about 0.3; the last is the first to reach 0.25, and the
    // finishing step reports its total too.
    EXPECT_EQ(steps_to_finish(*wait, 0.1, 10), 4);
    EXPECT_EQ(progress.size(), 4u);
    EXPECT_DOUBLE_EQ(progress.back(), 0.3);
    EXPECT_EQ(wait->_get_text(0), "CMD_Wait_Seconds (0.25): 0.30000000000000004");
    wait->_prepare();
    EXPECT_EQ(wait->_get_text(0), "CMD_Wait_Seconds (0.25): 0");
}

}  // namespace
