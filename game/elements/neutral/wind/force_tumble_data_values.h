#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "engine/scene/resource.h"
#include "game/elements/neutral/wind/force_generator.h"

/// A further tuning record of a tumble: a target force, a base tumble and a circling motion.
class ForceTumbleDataValues : public eng::ResourceClones<ForceTumbleDataValues> {
public:
    float target_force_percentage = 0.0f;  ///< share of the full strength, 0..1
    float direction_velocity = 1.0f;       ///< speed of the direction's change
    eng::Vector3 base_tumble;              ///< the tumble at rest
    float circle_amplitude = 0.0f;         ///< size of the circling
    float circle_frequency = 0.0f;         ///< speed of the circling
    float ellipsis_factor = 0.95f;         ///< flattening of the circle, 0..1

    /// The target force's length.
    float get_target_force() const { return target_force_percentage * ForceGenerator::FORCE_MAX; }
    /// "tumble values: force F -> tumble:T circle amp:A freq:Q".
    std::string to_string() const;
};
