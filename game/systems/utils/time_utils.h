#pragma once

#include "engine/coro/coro.h"

/// Timed waits.
class TimeUtils {
public:
    /// Waits `time` seconds on a one-shot timer of the awaiting chain's tree.
    static eng::Coro<> delay(double time);
};
