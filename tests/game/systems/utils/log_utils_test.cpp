#include "game/systems/utils/log_utils.h"

#include <gtest/gtest.h>

#include "tests/game/support/log_capture.h"

namespace {

TEST(LogUtils, ColoursTheLineAndReportsOnTheMatchingChannel) {
    EXPECT_EQ(LogUtils::error_line("boom"), "[bgcolor=red][color=white]boom[/color][/bgcolor]");
    EXPECT_EQ(LogUtils::warning_line("hm"), "[color=yellow]hm[/color]");
    LogCapture log;
    LogUtils::log_error("Callable x is not valid!");
    LogUtils::log_warning("Tried to shake but can't without data!");
    EXPECT_TRUE(log.has(eng::LogLevel::Error, "Callable x is not valid!"));
    EXPECT_TRUE(log.has(eng::LogLevel::Warning, "Tried to shake but can't without data!"));
}

}  // namespace
