/*
 * The text shows the target force as a length: a share of 0.5 appears as 5.
 */
#include "game/elements/neutral/wind/force_tumble_data_values.h"

#include "engine/core/str.h"

std::string ForceTumbleDataValues::to_string() const {
    return eng::str("tumble values: force ", get_target_force(), " -> tumble:", base_tumble,
                    " circle amp:", circle_amplitude, " freq:", circle_frequency);
}
