#pragma once

#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// Timed waits.
class TimeUtils {
public:
    /// Waits `time` seconds on a one-shot timer of `node`'s scene tree (at once when the node is in none).
    static eng::Coro<> delay(double time, eng::Node* node);
};
