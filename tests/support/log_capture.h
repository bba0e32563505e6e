#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

// Records every log line while it lives and keeps the console quiet.
class LogCapture {
public:
    LogCapture() {
        eng::Log::set_console_enabled(false);
        _listener = eng::Log::add_listener([this](const eng::LogLine& line) {
            lines.push_back(line.text);
            if (line.level != eng::LogLevel::Info) problems.push_back(line.text);
        });
    }
    ~LogCapture() {
        eng::Log::remove_listener(_listener);
        eng::Log::set_console_enabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How often exactly this line was logged.
    int count(const std::string& text) const { return int(std::count(lines.begin(), lines.end(), text)); }
    // The last line logged ("" when none).
    std::string last() const { return lines.empty() ? "" : lines.back(); }

    std::vector<std::string> lines;
    // The warnings and errors among them.
    std::vector<std::string> problems;

private:
    int _listener = 0;
};
