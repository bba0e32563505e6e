/*
 * Sends each log line to the console and to the registered listeners. The print and push functions
 * build two texts, one for the console that may carry a prefix, ANSI codes or a stack, and a plain
 * one for listeners, and hand both to `emit`. Listeners, their ids and the console switch live in
 * one process-wide state behind a mutex, while the error count is atomic and read without it.
 */
#include "engine/core/log.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

namespace eng {

namespace {

struct ListenerEntry {
    int id;
    Log::Listener fn;
};

struct LogState {
    std::mutex mutex;
    std::vector<ListenerEntry> listeners;
    int next_id = 1;
    bool console = true;
    std::atomic<std::uint64_t> errors{0};
};

// Built on first use, so logging from another file's static initialiser finds it ready.
LogState& state() {
    static LogState s;
    return s;
}

struct Rgb {
    int r, g, b;
};

// Table names match exactly, in lower case; anything else is read as six or eight hex digits after
// an optional '#'. For "#ff8000" the first pair is 15 and 15, so red is 15 * 16 + 15 = 255, and
// the result is 255, 128, 0.
std::optional<Rgb> named_colour(std::string_view name) {
    struct Named {
        std::string_view name;
        Rgb rgb;
    };
    static constexpr Named kNames[] = {
        {"black", {0, 0, 0}},      {"white", {255, 255, 255}}, {"red", {255, 0, 0}},
        {"green", {0, 255, 0}},    {"blue", {0, 0, 255}},      {"yellow", {255, 255, 0}},
        {"cyan", {0, 255, 255}},   {"magenta", {255, 0, 255}}, {"orange", {255, 165, 0}},
        {"gray", {128, 128, 128}}, {"grey", {128, 128, 128}},  {"purple", {160, 32, 240}},
        {"pink", {255, 192, 203}}, {"lime", {50, 205, 50}},    {"aqua", {0, 255, 255}},
    };
    for (const auto& n : kNames)
        if (n.name == name) return n.rgb;
    if (!name.empty() && name[0] == '#') name.remove_prefix(1);
    if (name.size() != 6 && name.size() != 8) return std::nullopt;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int v[6];
    // With eight digits the last two are not read.
    for (int i = 0; i < 6; ++i) {
        v[i] = hex(name[i]);
        if (v[i] < 0) return std::nullopt;
    }
    return Rgb{v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]};
}

// Converts rich tags to ANSI sequences (or drops them when `ansi` is false). Unknown tags stay as text.
std::string render_rich(std::string_view line, bool ansi) {
    std::string out;
    std::vector<std::string> open;  // ANSI codes of the tags still open, to restore after a close
    // The ANSI reset drops every style at once, so the codes still open are sent again. In
    // "[b]x[color=red]y[/color]z" the close pops red, resets, then sends bold again before z.
    auto reapply = [&] {
        out += "\033[0m";
        for (const auto& code : open) out += code;
    };
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] != '[') {
            out += line[i++];
            continue;
        }
        size_t close = line.find(']', i);
        if (close == std::string_view::npos) {
            out += line.substr(i);
            break;
        }
        std::string_view tag = line.substr(i + 1, close - i - 1);
        std::optional<std::string> code;
        bool closing = false;
        if (tag == "b")
            code = "\033[1m";
        else if (tag == "i")
            code = "\033[3m";
        else if (tag == "u")
            code = "\033[4m";
        else if (tag.starts_with("color=") || tag.starts_with("bgcolor=")) {
            bool bg = tag[0] == 'b';
            auto rgb = named_colour(tag.substr(tag.find('=') + 1));
            if (rgb) code = str("\033[", bg ? 48 : 38, ";2;", rgb->r, ";", rgb->g, ";", rgb->b, "m");
        } else if (tag == "/b" || tag == "/i" || tag == "/u" || tag == "/color" || tag == "/bgcolor") {
            closing = true;
        }
        // A colour that cannot be parsed leaves `code` empty, so its whole tag is kept as text.
        if (!code && !closing) {
            out += line.substr(i, close - i + 1);
        } else if (ansi) {
            if (closing) {
                if (!open.empty()) open.pop_back();
                reapply();
            } else {
                open.push_back(*code);
                out += *code;
            }
        }
        i = close + 1;
    }
    // Ends styles left open so they don't spill into later console output.
    if (ansi && !open.empty()) out += "\033[0m";
    return out;
}

void emit(LogLevel level, std::string_view console_text, std::string plain) {
    LogState& s = state();
    std::vector<ListenerEntry> listeners;
    bool console;
    {
        // Copies under the lock and calls outside it, so a listener may log, or add and remove
        // listeners, without deadlocking on this non-recursive mutex. A listener removed meanwhile
        // can still receive this line.
        std::lock_guard lock(s.mutex);
        listeners = s.listeners;
        console = s.console;
    }
    if (console) {
        FILE* stream = level == LogLevel::Info ? stdout : stderr;
        std::fwrite(console_text.data(), 1, console_text.size(), stream);
        std::fputc('\n', stream);
        if (level != LogLevel::Info) std::fflush(stream);
    }
    LogLine line{level, std::move(plain)};
    for (const auto& l : listeners) l.fn(line);
}

}  // namespace

int Log::add_listener(Listener listener) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Ids count up and are not reused after a removal, so a stale id cannot remove a newer
    // listener.
    int id = s.next_id++;
    s.listeners.push_back({id, std::move(listener)});
    return id;
}

void Log::remove_listener(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const ListenerEntry& e) { return e.id == id; });
}

void Log::set_console_enabled(bool enabled) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

std::uint64_t Log::error_count() {
    return state().errors.load();
}

void print(std::string_view line) {
    emit(LogLevel::Info, line, std::string(line));
}

void print_rich(std::string_view line) {
    static const bool tty = isatty(STDOUT_FILENO) != 0;
    emit(LogLevel::Info, render_rich(line, tty), render_rich(line, false));
}

std::string strip_rich_tags(std::string_view line) {
    return render_rich(line, false);
}

void push_error(std::string_view message) {
    // Counted before `emit`, so a listener that reads `error_count` finds this error included.
    state().errors.fetch_add(1);
    std::string text = str("ERROR: ", message);
    emit(LogLevel::Error, text, std::string(message));
}

void push_warning(std::string_view message, bool with_stack) {
    std::string text = str("WARNING: ", message);
    if (with_stack) {
        void* frames[32];
        int n = backtrace(frames, 32);
        char** names = backtrace_symbols(frames, n);
        // Frame 0 is this function itself, so the list starts at 1. `names` is null when the
        // symbol array cannot be allocated; the text then has no stack.
        for (int i = 1; names && i < n; ++i) text += str("\n   at ", names[i]);
        std::free(names);  // backtrace_symbols hands us one malloc'd block
    }
    emit(LogLevel::Warning, text, std::string(message));
}

}  // namespace eng
