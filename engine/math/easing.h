#pragma once

#include <bit>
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

/// An easing: its shape and which end the shape applies to.
struct Easing {
    Trans trans = Trans::Linear;
    Ease ease = Ease::InOut;

    /// Whether it is the in-out sine, told by one comparison of both bytes.
    bool is_in_out_sine() const {
        return std::bit_cast<std::uint16_t>(*this) ==
               std::bit_cast<std::uint16_t>(Easing{Trans::Sine, Ease::InOut});
    }
};
static_assert(sizeof(Easing) == sizeof(std::uint16_t));

namespace detail {
/// `ease_value` of every shape but the in-out sine.
double ease_shaped(Trans trans, Ease ease, double t);
}  // namespace detail

/// The eased progress for a linear progress `t` in [0, 1]: 0 at 0 and 1 at 1; elastic, back and spring
/// overshoot in between.
inline double ease_value(Easing easing, double t) {
    // The in-out sine, the game's most common shape, inline: its two halves join into one cosine, with no
    // branch on the half, which tweens of many lengths would take at random.
    if (easing.is_in_out_sine()) [[likely]]
        return (1 - std::cos(t * std::numbers::pi)) / 2;
    return detail::ease_shaped(easing.trans, easing.ease, t);
}
/// `ease_value` of the easing of `trans` and `ease`.
inline double ease_value(Trans trans, Ease ease, double t) {
    return ease_value(Easing{trans, ease}, t);
}

}  // namespace eng
