/*
 * Checks the log lines that stand in for pulses when there is no haptic device.
 */
#include "engine/services/vibration.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace eng;

TEST(Vibration, WithoutAHapticDeviceEachPulseIsALogLine) {
    ASSERT_FALSE(Vibration::has_haptic_device());
    std::vector<LogLine> lines;
    Log::set_console_enabled(false);
    // The listener still receives lines while the console is off.
    int id = Log::add_listener([&](const LogLine& line) { lines.push_back(line); });
    Vibration::vibrate(500);
    Vibration::vibrate(50, 0.25f);
    // A strength above 1 is cut to 1, as the third line shows.
    Vibration::vibrate(80, 3.0f);
    // Five calls give four lines: of these last two, one is silent and the other logs an error.
    Vibration::vibrate(0, 1.0f);
    Vibration::vibrate(-5, 1.0f);
    Log::remove_listener(id);
    Log::set_console_enabled(true);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "[VIBRATION] 500 ms at the default strength");
    EXPECT_EQ(lines[1].text, "[VIBRATION] 50 ms at strength 0.25");
    EXPECT_EQ(lines[2].text, "[VIBRATION] 80 ms at strength 1");
    EXPECT_EQ(lines[3].level, LogLevel::Error);
}
