#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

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

namespace detail {
/// `ease_value` of every shape but the in-out sine.
double ease_shaped(Trans trans, Ease ease, double t);
}  // namespace detail

/// The eased progress for a linear progress `t` in [0, 1]: 0 at 0 and 1 at 1; elastic, back and spring
/// overshoot in between.
inline double ease_value(Trans trans, Ease ease, double t) {
    // The in-out sine, the game's most common shape, inline: its two halves join into one cosine, with no
    // branch on the half, which tweens of many lengths would take at random.
    if (ease == Ease::InOut && trans == Trans::Sine) return (1 - std::cos(t * std::numbers::pi)) / 2;
    return detail::ease_shaped(trans, ease, t);
}

}  // namespace eng
