#pragma once

#include <cstdint>

namespace eng {

/// The shape of an easing curve.
enum class Trans : std::uint8_t {
    Linear,
    Sine,
    Quint,
    Quart,
    Quad,
    Expo,
    Elastic,
    Cubic,
    Circ,
    Bounce,
    Back,
    Spring
};

/// Which end of the shape applies: `In` shapes the start, `Out` the end, `InOut` the start then the end
/// (each over half the time), `OutIn` the end shape then the start shape.
enum class Ease : std::uint8_t { In, Out, InOut, OutIn };

/// The eased progress for a linear progress `t` in [0, 1]: 0 at 0 and 1 at 1; elastic, back and spring
/// overshoot in between.
double ease_value(Trans trans, Ease ease, double t);

}  // namespace eng
