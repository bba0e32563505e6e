/*
 * Checks date conversion in both directions, the refusal of malformed text, and tick readings
 * taken from a replaceable clock.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Time, UnixTimesAndDateTimesRoundTrip) {
    struct Case {
        std::int64_t unix_seconds;
        const char* text;
        int weekday;
    };
    // Weekdays count from Sunday as 0, so the Thursday at second 0 is 4. Second -1 falls on the
    // day before, a Wednesday, which gives 3.
    const Case cases[] = {
        {0, "1970-01-01T00:00:00", 4},
        {951782400, "2000-02-29T00:00:00", 2},
        {1798761599, "2026-12-31T23:59:59", 4},
        {-1, "1969-12-31T23:59:59", 3},
    };
    for (const auto& c : cases) {
        DateTime dt = Time::datetime_from_unix(c.unix_seconds);
        EXPECT_EQ(Time::datetime_string(dt), c.text);
        EXPECT_EQ(dt.weekday, c.weekday) << c.text;
        auto parsed = Time::parse_datetime(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(Time::unix_from_datetime(*parsed), c.unix_seconds);
    }
}

TEST(Time, ParsingRefusesMalformedText) {
    for (const char* bad : {"", "2026-13-01", "2026-01-01X10:00:00", "26-01-01", "10:61:00", "abcd-ef-gh"})
        EXPECT_FALSE(Time::parse_datetime(bad)) << bad;
    // A space may stand in place of the T, while the X above is refused.
    EXPECT_EQ(Time::date_string(*Time::parse_datetime("2026-01-02 03:04:05")), "2026-01-02");
    EXPECT_EQ(Time::time_string(*Time::parse_datetime("03:04:05")), "03:04:05");
}

TEST(Time, TicksComeFromAnInjectableSource) {
    std::uint64_t now = 5000;
    // The source counts microseconds, so 5000 reads as 5 milliseconds.
    Time::set_ticks_source([&] { return now; });
    EXPECT_EQ(Time::ticks_msec(), 5u);
    now = 1'250'000;
    EXPECT_EQ(Time::ticks_usec(), 1'250'000u);
    // The source refers to the local variable now, so it must be replaced before the test returns.
    Time::set_ticks_source({});
}
