#pragma once

#include <string>

#include "engine/scene/resource.h"

/// A value that moves toward a target at limited speeds, one for rising and one for falling.
class TargetValue : public eng::ResourceClones<TargetValue> {
public:
    /// A target value starting at `value` (0 when omitted, also for values built by scenes).
    explicit TargetValue(float value = 0.0f) : value(value) {}

    // Target
    float value;                 ///< the target
    float up_velocity = 1.0f;    ///< units per second while rising toward the target
    float down_velocity = 1.0f;  ///< units per second while falling toward the target

    /// `value_now` moved toward the target over `delta` seconds, never past it.
    float target_value(float value_now, float delta) const;
    /// The target as text.
    std::string to_string() const;
};
