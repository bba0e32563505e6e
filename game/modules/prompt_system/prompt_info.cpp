/*
 * Turns the two date texts of a prompt into a window of Unix seconds and tests the current time
 * against it. `bound_of` trims a text, has `day_of` read it and converts the day to seconds; the
 * check and the editor summary both go through it. A text that can't be read gives no bound, so it
 * leaves its side of the window open instead of hiding the prompt.
 */
#include "game/modules/prompt_system/prompt_info.h"

#include <charconv>
#include <vector>

#include "engine/core/str.h"
#include "engine/core/time.h"

namespace {

// 24 * 60 * 60 - 1: added to midnight it gives 23:59:59 of the same day.
constexpr std::int64_t LAST_SECOND_OF_DAY = 86399;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The parts between `separator`, empty ones dropped.
std::vector<std::string_view> parts_of(std::string_view text, char separator) {
    // "5//3" gives "5" and "3". When no separator is left, `end` becomes the text's size and
    // `start` goes one past it, which ends the loop.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A whole number filling the whole text; none for anything else, an overflow included.
std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    // from_chars stops at the first character that doesn't fit, so "12a" parses as 12 with `end`
    // on the "a"; the check on `end` turns that down.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct Ymd {
    int year;
    int month;
    int day;
};

// The separator decides the order of the parts: "5/3/2024" and "2024-3-5" both give 5 March 2024.
// Parts after the third are ignored.
std::optional<Ymd> day_of(std::string_view date) {
    std::vector<std::string_view> parts;
    bool day_first = false;
    if (date.find('/') != std::string_view::npos) {
        parts = parts_of(date, '/');
        day_first = true;
    } else if (date.find('-') != std::string_view::npos) {
        parts = parts_of(date, '-');
    } else if (date.size() == 8 && whole_number(date)) {
        // "20240305" splits into 2024, 03 and 05.
        parts = {date.substr(0, 4), date.substr(4, 2), date.substr(6, 2)};
    } else {
        return std::nullopt;
    }
    if (parts.size() < 3) return std::nullopt;
    std::optional<int> first = whole_number(parts[0]);
    std::optional<int> month = whole_number(parts[1]);
    std::optional<int> last = whole_number(parts[2]);
    if (!first || !month || !last) return std::nullopt;
    Ymd ymd = day_first ? Ymd{*last, *month, *first} : Ymd{*first, *month, *last};
    // Short years are widened in the slash form alone: "5/3/24" means 2024, while "24-3-5" stays
    // in the year 24.
    if (day_first && ymd.year < 100) ymd.year += 2000;
    if (ymd.month < 1 || ymd.month > 12 || ymd.day < 1 || ymd.day > 31) return std::nullopt;
    return ymd;
}

}  // namespace

std::optional<std::int64_t> PromptInfo::bound_of(std::string_view date, bool end_of_day) {
    std::optional<Ymd> ymd = day_of(trimmed(date));
    if (!ymd) return std::nullopt;
    eng::DateTime dt;
    dt.year = ymd->year;
    dt.month = ymd->month;
    // A day past its month's end, such as 31 February, counts on into the next month.
    dt.day = ymd->day;
    return eng::Time::unix_from_datetime(dt) + (end_of_day ? LAST_SECOND_OF_DAY : 0);
}

void PromptInfo::set_good_since(std::string date) {
    _good_since = std::move(date);
    refresh_validate();
}

void PromptInfo::set_good_until(std::string date) {
    _good_until = std::move(date);
    refresh_validate();
}

bool PromptInfo::is_good_for_today() const {
    const double now = eng::Time::unix_time_now();
    // Both bounds are inclusive, and an absent one is skipped.
    if (std::optional<std::int64_t> since = bound_of(_good_since, false); since && now < double(*since))
        return false;
    if (std::optional<std::int64_t> until = bound_of(_good_until, true); until && now > double(*until))
        return false;
    return true;
}

void PromptInfo::refresh_validate() {
    // The answer for today is worked out when a date is set and kept as text, so it doesn't follow
    // the clock afterwards.
    _validate = eng::str("GoodSince: ", bound_of(_good_since, false).value_or(-1),
                         "\nGoodUntil: ", bound_of(_good_until, true).value_or(-1),
                         "\nGoodToday: ", is_good_for_today() ? "true" : "false");
}
