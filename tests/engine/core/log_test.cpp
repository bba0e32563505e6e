/*
 * Checks the text that log listeners receive and the way str() turns values into text.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

TEST(Log, RichTagsAreStrippedForListenersAndUnknownTagsStay) {
    std::vector<LogLine> lines;
    int id = Log::add_listener([&](const LogLine& l) { lines.push_back(l); });
    // [x] is not a known tag, so it stays in the text.
    print_rich("[bgcolor=red][color=white]boom[/color][/bgcolor] [x] done");
    push_error("bad");
    push_warning("careful");
    Log::remove_listener(id);
    // Printed after the listener is gone, so the count stays at three.
    print("unseen");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "boom [x] done");
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[1].text, "bad");
    EXPECT_EQ(lines[2].level, LogLevel::Warning);
}

TEST(Str, PrintsNumbersTheWayTheGameDoes) {
    // A whole double prints without a decimal point, as 1 and not 1.0.
    EXPECT_EQ(str(1.0), "1");
    EXPECT_EQ(str(0.5f), "0.5");
    EXPECT_EQ(str(-3), "-3");
    EXPECT_EQ(str("a", 1, true), "a1true");
    EXPECT_EQ(str(0.1), "0.1");
}
