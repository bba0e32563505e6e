/*
 * The receiver's place is ignored: with the direction at unit length, a share of 0.5 gives a force
 * of 5.
 */
#include "game/elements/neutral/wind/force_generator_omni_present.h"

void ForceGenerator_OmniPresent::_ready() {
    ForceGenerator::_ready();
    direction = direction.normalized();
}

eng::Vector3 ForceGenerator_OmniPresent::get_force_now(const eng::Node3D&) const {
    return direction * (FORCE_MAX * force_percentage);
}
