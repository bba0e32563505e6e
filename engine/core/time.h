#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// A calendar date and time of day.
struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  ///< 0 is Sunday
    bool operator==(const DateTime& o) const {
        return year == o.year && month == o.month && day == o.day && hour == o.hour && minute == o.minute &&
               second == o.second;
    }
};

/// Real time (unaffected by pause and time scale) and calendar time. Both clocks can be replaced in tests.
class Time {
public:
    /// Microseconds since the clock started.
    static std::uint64_t ticks_usec();
    /// Milliseconds since the clock started.
    static std::uint64_t ticks_msec() { return ticks_usec() / 1000; }
    /// Replaces the real-time clock with a function answering microseconds; an empty function restores it.
    static void set_ticks_source(std::function<std::uint64_t()> source);

    /// Seconds since 1970-01-01 UTC.
    static double unix_time_now();
    /// Replaces the calendar clock; an empty function restores it.
    static void set_unix_time_source(std::function<double()> source);

    /// The date and time of a unix time, in UTC.
    static DateTime datetime_from_unix(std::int64_t unix_seconds);
    /// The unix time of a UTC date and time.
    static std::int64_t unix_from_datetime(const DateTime& dt);
    /// Now, in UTC, or in the machine's local time zone.
    static DateTime datetime_now(bool utc = true);

    /// "YYYY-MM-DDTHH:MM:SS" (a space instead of the T when asked).
    static std::string datetime_string(const DateTime& dt, bool use_space = false);
    /// "YYYY-MM-DD".
    static std::string date_string(const DateTime& dt);
    /// "HH:MM:SS".
    static std::string time_string(const DateTime& dt);
    /// Reads "YYYY-MM-DDTHH:MM:SS", "YYYY-MM-DD HH:MM:SS", "YYYY-MM-DD" or "HH:MM:SS"; nullopt for other
    /// text.
    static std::optional<DateTime> parse_datetime(std::string_view text);
};

}  // namespace eng
