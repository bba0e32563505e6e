#pragma once

#include <cstdint>

#include "engine/core/time.h"

/// Lets a line that repeats every frame through: the first time, then at most once a second of real time.
class OnceASecond {
public:
    /// Whether the line may be printed now.
    bool ready() {
        const std::uint64_t now = eng::Time::ticks_msec();
        if (_printed && now - _last_msec < 1000) return false;
        _printed = true;
        _last_msec = now;
        return true;
    }

private:
    bool _printed = false;
    std::uint64_t _last_msec = 0;
};
