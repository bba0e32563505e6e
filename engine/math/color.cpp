/*
 * Converts colours between float channels and hex text, hue/saturation/value and printable text.
 * Parsing passes each slice of the text through `parse_channel` and `hex_digit`, where -1 travels
 * up as the failure mark and ends as nullopt. Writing hex goes through `to_byte`, so over-bright
 * channels survive in `to_string` but not in `to_html`. The hue, saturation and value getters
 * ignore alpha.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace eng {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The channel written as `digits` hex digits (one digit d stands for dd); -1 when a digit is not hex.
int parse_channel(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
        const int d = hex_digit(c);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    // Multiplying by 17 repeats the digit: "8" gives 8 * 17 = 136, which is 0x88.
    return digits.size() == 1 ? value * 17 : value;
}

// Clamping comes before rounding, so the result stays in 0..255 and fits two hex digits; 0.5 gives
// 127.5, rounded to 128.
int to_byte(float channel) {
    return static_cast<int>(std::lround(clampf(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::from_html(std::string_view html) {
    const bool hashed = !html.empty() && html.front() == '#';
    if (hashed) html.remove_prefix(1);
    const size_t n = html.size();
    if (!(n == 6 || n == 8 || (hashed && n == 3))) return std::nullopt;
    const size_t width = n == 3 ? 1 : 2;
    // Alpha starts at 255 because the loop below leaves it untouched for three or six digits.
    int channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * width < n; ++i) {
        channels[i] = parse_channel(html.substr(i * width, width));
        if (channels[i] < 0) return std::nullopt;
    }
    return from_rgba8(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                      static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
}

std::string Color::to_html(bool with_alpha) const {
    // Eight hex digits and the terminating NUL.
    char buffer[9];
    if (with_alpha) {
        std::snprintf(buffer, sizeof(buffer), "%02x%02x%02x%02x", to_byte(r), to_byte(g), to_byte(b),
                      to_byte(a));
    } else {
        std::snprintf(buffer, sizeof(buffer), "%02x%02x%02x", to_byte(r), to_byte(g), to_byte(b));
    }
    return buffer;
}

Color Color::from_hsv(float h, float s, float v, float alpha) {
    if (s == 0.0f) return {v, v, v, alpha};
    const float sector = fposmod(h, 1.0f) * 6.0f;
    // The remainder folds a sector of exactly 6 back to 0, the red sector. For example, h = 0.5
    // gives sector 3 and f = 0, so with s = v = 1 the result is (0, 1, 1).
    const int i = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

float Color::get_h() const {
    const float max = std::max({r, g, b});
    const float delta = max - std::min({r, g, b});
    // A grey has no hue, and the divisions below need a non-zero delta.
    if (delta == 0.0f) return 0.0f;
    float h;
    if (r == max) {
        h = (g - b) / delta;
    } else if (g == max) {
        h = 2.0f + (b - r) / delta;
    } else {
        h = 4.0f + (r - g) / delta;
    }
    // With red largest and blue above green the hue is negative until wrapped: (1, 0, 0.5) gives
    // -0.5 / 6, which becomes about 0.917.
    return fposmod(h / 6.0f, 1.0f);
}

float Color::get_s() const {
    const float max = std::max({r, g, b});
    // Black would otherwise divide by zero.
    if (max == 0.0f) return 0.0f;
    return (max - std::min({r, g, b})) / max;
}

float Color::get_v() const {
    return std::max({r, g, b});
}

std::string Color::to_string() const {
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "(%g, %g, %g, %g)", static_cast<double>(r), static_cast<double>(g),
                  static_cast<double>(b), static_cast<double>(a));
    return buffer;
}

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << c.to_string();
}

}  // namespace eng
