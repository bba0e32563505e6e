#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/str.h"

namespace eng {

/// Severity of a log line.
enum class LogLevel { Info, Warning, Error };

/// One log line as listeners see it: rich tags already removed.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// The engine's console: plain lines, rich lines, and the error and warning channels.
class Log {
public:
    using Listener = std::function<void(const LogLine&)>;
    /// Adds a listener that sees every line; returns an id for `remove_listener`.
    static int add_listener(Listener listener);
    /// Removes a listener added before.
    static void remove_listener(int id);
    /// Turns console output off or on (listeners still see every line); tests keep their output quiet.
    static void set_console_enabled(bool enabled);
    /// Number of errors pushed since the start of the run.
    static std::uint64_t error_count();
};

/// Prints a plain line.
void print(std::string_view line);
/// Prints a line with [color=…], [bgcolor=…], [b] and [i] tags: ANSI colours on a terminal, stripped
/// otherwise.
void print_rich(std::string_view line);
/// Reports a programming or data error on the error channel; execution goes on.
void push_error(std::string_view message);
/// Reports a warning, optionally with the current call stack.
void push_warning(std::string_view message, bool with_stack = false);
/// Removes the rich tags of `print_rich` from a line.
std::string strip_rich_tags(std::string_view line);

/// Prints the concatenated arguments as one plain line.
template <class... Args>
void print_line(const Args&... args) {
    print(str(args...));
}

}  // namespace eng
