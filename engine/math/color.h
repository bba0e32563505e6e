#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/math/math_funcs.h"

namespace eng {

/// A colour of float channels in [0, 1] (values outside are kept, for over-bright colours).
struct Color {
    float r = 0.0f;  ///< Red.
    float g = 0.0f;  ///< Green.
    float b = 0.0f;  ///< Blue.
    float a = 1.0f;  ///< Alpha (opacity).

    /// Opaque black.
    constexpr Color() = default;
    /// A colour from its channels.
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static const Color WHITE;        ///< (1, 1, 1, 1).
    static const Color BLACK;        ///< (0, 0, 0, 1).
    static const Color TRANSPARENT;  ///< (0, 0, 0, 0).
    static const Color RED;          ///< (1, 0, 0, 1).
    static const Color GREEN;        ///< (0, 1, 0, 1).
    static const Color BLUE;         ///< (0, 0, 1, 1).

    /// Parses "#RRGGBB", "#RRGGBBAA", "RRGGBB", "RRGGBBAA" or "#RGB" (any case); nullopt for anything else.
    static std::optional<Color> from_html(std::string_view html);
    /// Lower-case hex "rrggbbaa" (or "rrggbb"), without '#'; channels are clamped to [0, 1] first.
    std::string to_html(bool with_alpha = true) const;
    /// A colour from 8-bit channels.
    static constexpr Color from_rgba8(uint8_t r8, uint8_t g8, uint8_t b8, uint8_t a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    /// A colour from hue (turns: 0 and 1 are red), saturation and value, all in [0, 1].
    static Color from_hsv(float h, float s, float v, float alpha = 1.0f);
    /// Hue in turns, in [0, 1).
    float get_h() const;
    /// Saturation in [0, 1].
    float get_s() const;
    /// Value (the brightest channel).
    float get_v() const;

    /// Channel-wise interpolation, alpha included.
    constexpr Color lerp(Color to, float weight) const {
        return {eng::lerp(r, to.r, weight), eng::lerp(g, to.g, weight), eng::lerp(b, to.b, weight),
                eng::lerp(a, to.a, weight)};
    }
    /// A copy with alpha `alpha`.
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    /// The complementary colour, alpha kept.
    constexpr Color inverted() const { return {1.0f - r, 1.0f - g, 1.0f - b, a}; }
    /// Relative luminance of linear sRGB (Rec. 709 weights).
    constexpr float get_luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
    /// `over` painted on top of this colour with alpha compositing.
    constexpr Color blend(Color over) const {
        const float under_share = 1.0f - over.a;
        const float out_a = a * under_share + over.a;
        if (out_a == 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
        return {(r * a * under_share + over.r * over.a) / out_a,
                (g * a * under_share + over.g * over.a) / out_a,
                (b * a * under_share + over.b * over.a) / out_a, out_a};
    }
    /// Moved toward white by `amount` in [0, 1], alpha kept.
    constexpr Color lightened(float amount) const {
        return {r + (1.0f - r) * amount, g + (1.0f - g) * amount, b + (1.0f - b) * amount, a};
    }
    /// Moved toward black by `amount` in [0, 1], alpha kept.
    constexpr Color darkened(float amount) const {
        return {r * (1.0f - amount), g * (1.0f - amount), b * (1.0f - amount), a};
    }

    /// Channel-wise product (a tint).
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    /// Every channel, alpha included, scaled by `s`.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    /// Channel-wise sum.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    /// Channel-wise difference.
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    /// Multiplies channel-wise by `c`.
    constexpr Color& operator*=(Color c) { return *this = *this * c; }
    /// Scales every channel by `s`.
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    /// Adds `c`.
    constexpr Color& operator+=(Color c) { return *this = *this + c; }
    /// Subtracts `c`.
    constexpr Color& operator-=(Color c) { return *this = *this - c; }
    /// Exact equality.
    constexpr bool operator==(const Color&) const = default;
    /// Whether every channel is approximately equal to that of `c`.
    constexpr bool is_equal_approx(Color c) const {
        return eng::is_equal_approx(r, c.r) && eng::is_equal_approx(g, c.g) && eng::is_equal_approx(b, c.b) &&
               eng::is_equal_approx(a, c.a);
    }

    /// Text "(r, g, b, a)".
    std::string to_string() const;
    /// The glm equivalent (r, g, b, a).
    constexpr glm::vec4 to_glm() const { return {r, g, b, a}; }
    /// From the glm equivalent.
    static constexpr Color from_glm(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
};

inline constexpr Color Color::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::TRANSPARENT{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::RED{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::GREEN{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::BLUE{0.0f, 0.0f, 1.0f, 1.0f};

/// `c` with every channel scaled by `s`.
constexpr Color operator*(float s, Color c) {
    return c * s;
}
/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, Color c);

}  // namespace eng
