/*
 * Checks that the wait reads its duration from a callable when it starts, so one command can wait
 * for different times on successive runs, and that it ends at once if the callable's owner is
 * gone.
 */
#include "game/systems/level/commands/cmd_wait_seconds_dynamic.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/command_trace.h"
#include "tests/support/log_capture.h"

namespace {

struct Owner : eng::Object {};

TEST(CMD_Wait_Seconds_Dynamic, AsksForItsDurationAtEveryStart) {
    double duration = 0.2;
    auto wait = cmd_wait_seconds_dynamic(eng::Callable<double()>([&] { return duration; }, "get_pause"));
    // The first step comes at 0 s, so 0.2 s ends on the third step (0, 0.1, 0.2).
    EXPECT_EQ(steps_to_finish(*wait, 0.1, 10), 3);
    duration = 0.5;
    EXPECT_EQ(steps_to_finish(*wait, 0.1, 10), 6);
    EXPECT_EQ(wait->_get_text(0), "CMD_Wait_Seconds_Dynamic (get_pause() -> 0.5): 0.5");
}

TEST(CMD_Wait_Seconds_Dynamic, AGoneDurationCallableIsReportedAndFinishes) {
    LogCapture log;
    auto owner = std::make_unique<Owner>();
    auto wait = cmd_wait_seconds_dynamic(eng::Callable<double()>::bind(
        owner.get(), [] { return 100.0; }, "get_pause"));
    owner.reset();
    const auto errors = eng::Log::error_count();
    // The lambda's 100 s would outlast the 10 steps; finishing on step 1 shows that its value was
    // not used.
    EXPECT_EQ(steps_to_finish(*wait, 0.1, 10), 1);
    EXPECT_EQ(eng::Log::error_count() - errors, 1u);
    EXPECT_EQ(log.count("Callable get_pause is not valid!"), 2);
}

}  // namespace
