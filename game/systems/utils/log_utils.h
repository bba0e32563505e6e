#pragma once

#include <string>
#include <string_view>

/// Coloured console lines mirrored to the engine's error and warning channels.
class LogUtils {
public:
    /// Prints the message white on red, reports it as an error, and prints the call stack when asked.
    static void log_error(std::string_view message, bool stack = false);
    /// Prints the message in yellow, reports it as a warning (with the call stack when asked).
    static void log_warning(std::string_view message, bool stack = false);

    /// The console line of an error: the message inside its colour tags.
    static std::string error_line(std::string_view message);
    /// The console line of a warning: the message inside its colour tag.
    static std::string warning_line(std::string_view message);
};
