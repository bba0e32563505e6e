/*
 * Checks the colour markup of error and warning lines, and that logging them reaches both the
 * console and the matching channel.
 */
#include "game/systems/utils/log_utils.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"

namespace {

TEST(LogUtils, ColoursTheLineAndReportsOnTheMatchingChannel) {
    EXPECT_EQ(LogUtils::error_line("boom"), "[bgcolor=red][color=white]boom[/color][/bgcolor]");
    EXPECT_EQ(LogUtils::warning_line("hm"), "[color=yellow]hm[/color]");
    LogCapture log;
    // The counter is shared by the whole process, so the checks compare against its value at this
    // point.
    const auto errors = eng::Log::error_count();
    LogUtils::log_error("Callable x is not valid!");
    EXPECT_EQ(eng::Log::error_count(), errors + 1);
    LogUtils::log_warning("Tried to shake but can't without data!");
    // Still one more than at the start: a warning must not count as an error.
    EXPECT_EQ(eng::Log::error_count(), errors + 1);
    // Once on the console, once on the channel.
    EXPECT_EQ(log.count("Callable x is not valid!"), 2);
    EXPECT_EQ(log.count("Tried to shake but can't without data!"), 2);
}

}  // namespace
