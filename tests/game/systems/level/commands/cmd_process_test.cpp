/*
 * Checks the command that calls a function on each step until it returns true. The function gets
 * the step's elapsed time, with 0 on the first call of a start. If its owner is gone, the command
 * logs one error and finishes.
 */
#include "game/systems/level/commands/cmd_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"
#include "tests/support/log_capture.h"

namespace {

struct Owner : eng::Object {};

TEST(CMD_Process, StepsTheFunctionWithTheElapsedTimeUntilItAnswersTrue) {
    std::vector<double> seen;
    auto process = cmd_process(eng::Callable<bool(double)>(
        [&](double delta) {
            seen.push_back(delta);
            // Answers true on the third call, which gives three steps with 0.0, 0.25 and 0.25.
            return seen.size() == 3;
        },
        "slide"));
    EXPECT_EQ(steps_to_finish(*process, 0.25, 10), 3);
    EXPECT_EQ(seen, (std::vector<double>{0.0, 0.25, 0.25}));
    EXPECT_EQ(process->_get_text(0), "CMD_Process 'slide'...");

    LogCapture log;
    auto owner = std::make_unique<Owner>();
    // This function would never answer true, so finishing after one step can only come from the
    // deleted owner.
    auto gone = cmd_process(eng::Callable<bool(double)>::bind(
        owner.get(), [](double) { return false; }, "slide"));
    owner.reset();
    const auto errors = eng::Log::error_count();
    EXPECT_EQ(steps_to_finish(*gone, 0.25, 10), 1);
    EXPECT_EQ(eng::Log::error_count() - errors, 1u);
}

}  // namespace
