/*
 * Turns a bank's CSV table into a bank whose events carry hashed identifiers beside their names.
 * Loading checks the name, then that the file exists, then reads the text and hands it to the
 * parser. The parser goes line by line and gives up at the first bad one, so a caller gets a
 * complete bank or none. Each failure logs an error before nullopt is returned.
 */
#include "engine/audio/sound_bank.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/file_access.h"

namespace eng {

namespace {

constexpr std::string_view kHeader = "event,seconds,loop,stops";

// Bank names come from scenes and game code and become part of a path: letters, digits and underscores only.
bool is_bank_name(std::string_view name) {
    // The empty name is refused too, and "../Music" fails at its first dot, so a path built from
    // an accepted name stays in the sound folder.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A trailing '\r' goes as well, so tables with Windows line ends parse alike. The result is a view
// into the caller's text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The index runs one past the end so that the last part is pushed without a separator after
    // it. Empty parts are kept: "Click,0.2,no," gives four fields, the last one empty.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            parts.push_back(trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    return parts;
}

std::optional<double> parse_seconds(std::string_view text) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field: "1.5s" stops at the "s" and is refused, as is an empty
    // field.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0.0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<SoundBank> SoundBank::parse(std::string_view name, std::string_view text) {
    SoundBank bank;
    bank._name = std::string(name);
    bank._id = fnv1_32_lower(name);
    int line_number = 0;
    bool header_seen = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(start, end - start));
        start = end + 1;
        // Blank lines are counted before they are skipped, so an error names the line an editor
        // shows.
        ++line_number;
        if (line.empty()) continue;
        auto fail = [&](std::string_view why) {
            push_error(str("[SOUND] Bank ", name, " line ", line_number, ": ", why));
            return std::nullopt;
        };
        if (!header_seen) {
            if (line != kHeader) return fail(str("expected the header \"", kHeader, "\""));
            header_seen = true;
            continue;
        }
        std::vector<std::string_view> fields = split(line, ',');
        if (fields.size() != 4) return fail("expected 4 fields");
        if (fields[0].empty()) return fail("empty event name");
        std::optional<double> seconds = parse_seconds(fields[1]);
        if (!seconds) return fail("seconds must be a number of 0 or more");
        if (fields[2] != "yes" && fields[2] != "no") return fail("loop must be yes or no");
        SoundEventInfo event;
        event.name = std::string(fields[0]);
        // The hash ignores case, so "Click" and "click" are the same event to the engine.
        event.id = fnv1_32_lower(event.name);
        event.bank = bank._name;
        event.seconds = *seconds;
        event.loop = fields[2] == "yes";
        for (std::string_view target : split(fields[3], ' ')) {
            // An empty stops column or a doubled space yields empty parts, which name no event.
            if (target.empty()) continue;
            if (target == "*")
                event.stops_whole_bank = true;
            else
                event.stops.push_back(fnv1_32_lower(target));
        }
        bank._events.push_back(std::move(event));
    }
    if (!header_seen) {
        push_error(str("[SOUND] Bank ", name, " has no header"));
        return std::nullopt;
    }
    return bank;
}

std::string SoundBank::table_path(std::string_view name) {
    return str("res://sound/", name, ".csv");
}

std::optional<SoundBank> SoundBank::load(std::string_view name) {
    if (!is_bank_name(name)) {
        push_error(str("[SOUND] Not a bank name: \"", name, "\""));
        return std::nullopt;
    }
    if (!FileAccess::file_exists(table_path(name))) {
        push_error(str("[SOUND] Bank not found: ", name, " (", table_path(name), ")"));
        return std::nullopt;
    }
    Error error = Error::Ok;
    std::string text = FileAccess::get_file_as_string(table_path(name), &error);
    if (error != Error::Ok) {
        push_error(str("[SOUND] Bank ", name, " cannot be read: ", error_name(error)));
        return std::nullopt;
    }
    return parse(name, text);
}

}  // namespace eng
