/*
 * Steps a number toward the stored target but keeps no current value, so callers feed each result
 * back in.
 */
#include "game/elements/player/target_value.h"

#include <algorithm>

#include "engine/core/str.h"

float TargetValue::target_value(float value_now, float delta) const {
    // Example: target 1, now 0.9, speed 1 and 0.5 s would reach 1.4; `min` stops it at 1.
    if (value > value_now) return std::min(value, value_now + up_velocity * delta);
    if (value < value_now) return std::max(value, value_now - down_velocity * delta);
    return value_now;
}

std::string TargetValue::to_string() const {
    return eng::num_to_string(value);
}
