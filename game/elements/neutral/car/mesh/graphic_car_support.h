#pragma once

#include <cstdint>

#include "game/systems/qor3d.h"

/// The roof items of a car: "teto_solar" (sunroof), "antena" (antenna) and "rack" (roof rack), in that
/// order, each shown or hidden by one bit of the car's seeded number.
class Graphic_Car_Support : public eng::Clones<Graphic_Car_Support, QOR3D> {
public:
    /// The roof items, in bit order.
    static constexpr const char* SUPPORTS[] = {"teto_solar", "antena", "rack"};

    /// Roof item i shows exactly when bit i of the number drawn from `seed` is set.
    void randomize_supports(std::uint64_t seed);
    /// Shows or hides roof item `which`, when it exists.
    void set_support(bool on, int which);
};
