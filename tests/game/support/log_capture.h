#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

/// Collects the log lines of a test and keeps them off the console.
class LogCapture {
public:
    LogCapture() {
        eng::Log::set_console_enabled(false);
        _id = eng::Log::add_listener([this](const eng::LogLine& line) { lines.push_back(line); });
    }
    ~LogCapture() {
        eng::Log::remove_listener(_id);
        eng::Log::set_console_enabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Lines of one level.
    std::vector<std::string> of(eng::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.level == level) out.push_back(l.text);
        return out;
    }
    /// Whether some line of the level contains the text.
    bool has(eng::LogLevel level, std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const eng::LogLine& l) {
            return l.level == level && l.text.find(text) != std::string::npos;
        });
    }

    std::vector<eng::LogLine> lines;

private:
    int _id = 0;
};
