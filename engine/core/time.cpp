/*
 * Reads two clocks and converts between unix seconds, calendar fields and text. Each clock first
 * looks in a static holder for a replacement function and falls back to the standard library's
 * clock when the holder is empty. Both calendar directions go through a count of days since
 * 1970-01-01, with the seconds of the day handled apart. Local time uses the same UTC conversion
 * on a number shifted by the zone's offset.
 */
#include "engine/core/time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {

std::function<std::uint64_t()>& ticks_source() {
    static std::function<std::uint64_t()> source;
    return source;
}

std::function<double()>& unix_source() {
    static std::function<double()> source;
    return source;
}

// The start is taken on the first call, so readings count from then and not from the launch of the
// program.
std::uint64_t steady_usec() {
    static const auto start = std::chrono::steady_clock::now();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count());
}

// Days from civil date, after Howard Hinnant's public-domain algorithm.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, which puts a leap day at its very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted to round down: y = -1 gives
    // era -1 and yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: March 1 gives 0 and February 29 gives 337 + 28 = 365.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years; the last term makes 1970-01-01 come out as 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of days_from_civil, using the same March-based years; it leaves the time of day and
// the weekday at their defaults.
DateTime civil_from_days(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March: 0 becomes 3, 9 becomes 12, and 10 becomes January, which the
    // next step moves into the following year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    DateTime dt;
    dt.year = static_cast<int>(y + (m <= 2));
    dt.month = static_cast<int>(m);
    dt.day = static_cast<int>(d);
    return dt;
}

// Accepts digits only, with no sign or space, and writes `out` only when the whole field is valid.
bool read_int(std::string_view text, std::size_t at, std::size_t len, int& out) {
    if (at + len > text.size()) return false;
    int v = 0;
    for (std::size_t i = at; i < at + len; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    out = v;
    return true;
}

}  // namespace

std::uint64_t Time::ticks_usec() {
    return ticks_source() ? ticks_source()() : steady_usec();
}

void Time::set_ticks_source(std::function<std::uint64_t()> source) {
    ticks_source() = std::move(source);
}

double Time::unix_time_now() {
    if (unix_source()) return unix_source()();
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

void Time::set_unix_time_source(std::function<double()> source) {
    unix_source() = std::move(source);
}

DateTime Time::datetime_from_unix(std::int64_t unix_seconds) {
    std::int64_t days = unix_seconds / 86400;
    std::int64_t rest = unix_seconds % 86400;
    // Times before 1970 leave a negative remainder: -1 becomes day -1 with 86399 seconds, that is
    // 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime dt = civil_from_days(days);
    dt.hour = static_cast<int>(rest / 3600);
    dt.minute = static_cast<int>(rest / 60 % 60);
    dt.second = static_cast<int>(rest % 60);
    // Adding 11 keeps the sum positive for negative days: day 0 gives 4, day -1 gives 10 % 7 = 3.
    dt.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return dt;
}

std::int64_t Time::unix_from_datetime(const DateTime& dt) {
    std::int64_t days =
        days_from_civil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day));
    return days * 86400 + dt.hour * 3600 + dt.minute * 60 + dt.second;
}

DateTime Time::datetime_now(bool utc) {
    auto now = static_cast<std::int64_t>(unix_time_now());
    if (utc) return datetime_from_unix(now);
    std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The offset is that of this moment, so daylight saving is included, and the date and weekday
    // shift along with the hour.
    return datetime_from_unix(now + local.tm_gmtoff);
}

std::string Time::datetime_string(const DateTime& dt, bool use_space) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d%c%02d:%02d:%02d", dt.year, dt.month, dt.day,
                  use_space ? ' ' : 'T', dt.hour, dt.minute, dt.second);
    return buf;
}

std::string Time::date_string(const DateTime& dt) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", dt.year, dt.month, dt.day);
    return buf;
}

std::string Time::time_string(const DateTime& dt) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", dt.hour, dt.minute, dt.second);
    return buf;
}

std::optional<DateTime> Time::parse_datetime(std::string_view text) {
    DateTime dt;
    // Indexes the text directly, so the total length must be checked before this is called; second
    // 60 is let through for leap seconds.
    auto read_time = [&](std::size_t at) {
        return read_int(text, at, 2, dt.hour) && text[at + 2] == ':' &&
               read_int(text, at + 3, 2, dt.minute) && text[at + 5] == ':' &&
               read_int(text, at + 6, 2, dt.second) && dt.hour < 24 && dt.minute < 60 && dt.second < 61;
    };
    // The length selects the format; a time alone keeps the default date, 1970-01-01.
    if (text.size() == 8) {
        if (!read_time(0)) return std::nullopt;
        return dt;
    }
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    if (!read_int(text, 0, 4, dt.year) || text[4] != '-' || !read_int(text, 5, 2, dt.month) ||
        text[7] != '-' || !read_int(text, 8, 2, dt.day) || dt.month < 1 || dt.month > 12 || dt.day < 1 ||
        dt.day > 31)
        return std::nullopt;
    if (text.size() == 19 && ((text[10] != 'T' && text[10] != ' ') || !read_time(11))) return std::nullopt;
    // The text carries no weekday, so it is worked out by a round trip through unix time.
    dt.weekday = datetime_from_unix(unix_from_datetime(dt)).weekday;
    return dt;
}

}  // namespace eng
