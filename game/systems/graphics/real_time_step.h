#pragma once

#include <cstdint>

#include "engine/core/time.h"

/// The real time between one mark and the next, on the millisecond clock, for nodes that step in real
/// time whatever the game's time scale.
class RealTimeStep {
public:
    /// Remembers now.
    void mark() { _last_msec = eng::Time::ticks_msec(); }
    /// Seconds since the last mark; remembers now.
    double take() {
        const std::uint64_t now = eng::Time::ticks_msec();
        const double seconds = double(now - _last_msec) / 1000.0;
        _last_msec = now;
        return seconds;
    }

private:
    std::uint64_t _last_msec = 0;
};
