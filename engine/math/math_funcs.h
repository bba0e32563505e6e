#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

/// Half a turn in radians.
inline constexpr float PI = 3.14159265358979323846f;
/// A full turn in radians.
inline constexpr float TAU = 6.28318530717958647692f;
/// Tolerance of the approximate comparisons.
inline constexpr float CMP_EPSILON = 0.00001f;
/// Tolerance on a squared length for a vector or quaternion to count as unit length.
inline constexpr float UNIT_EPSILON = 0.001f;

/// Degrees to radians.
constexpr float deg_to_rad(float degrees) {
    return degrees * (PI / 180.0f);
}
/// Radians to degrees.
constexpr float rad_to_deg(float radians) {
    return radians * (180.0f / PI);
}

/// Linear interpolation: `from` at weight 0, `to` at weight 1, extrapolating outside.
constexpr float lerp(float from, float to, float weight) {
    return from + (to - from) * weight;
}
/// The weight that `lerp(from, to, weight)` maps to `value`; `from` must differ from `to`.
constexpr float inverse_lerp(float from, float to, float value) {
    return (value - from) / (to - from);
}
/// Maps `value` from the range [istart, istop] onto [ostart, ostop], extrapolating outside.
constexpr float remap(float value, float istart, float istop, float ostart, float ostop) {
    return lerp(ostart, ostop, inverse_lerp(istart, istop, value));
}

/// `value` limited to [min, max].
constexpr float clampf(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
/// -1, 0 or 1 after the sign of `value`.
constexpr float sign(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}
/// -1, 0 or 1 after the sign of `value`.
constexpr int sign(int value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

/// Hermite ease from 0 at `from` to 1 at `to`, held outside; a step at `from` when the two are equal.
constexpr float smoothstep(float from, float to, float x) {
    if (from == to) return x < from ? 0.0f : 1.0f;
    const float s = clampf((x - from) / (to - from), 0.0f, 1.0f);
    return s * s * (3.0f - 2.0f * s);
}

/// `from` moved toward `to` by at most `delta`, never past it.
constexpr float move_toward(float from, float to, float delta) {
    const float gap = to - from;
    if ((gap < 0.0f ? -gap : gap) <= delta) return to;
    return from + sign(gap) * delta;
}

/// Integer remainder with the divisor's sign: posmod(-1, 3) == 2, posmod(1, -3) == -2.
constexpr int64_t posmod(int64_t value, int64_t divisor) {
    int64_t result = value % divisor;
    if ((result < 0 && divisor > 0) || (result > 0 && divisor < 0)) result += divisor;
    return result;
}

/// Float remainder with the divisor's sign: fposmod(-1, 3) == 2.
inline float fposmod(float value, float divisor) {
    float result = std::fmod(value, divisor);
    if ((result < 0.0f && divisor > 0.0f) || (result > 0.0f && divisor < 0.0f)) result += divisor;
    // A tiny negative remainder plus the divisor rounds to the divisor itself, which is outside the range.
    if (result == divisor) result = 0.0f;
    return result;
}

/// Truncating float remainder with the dividend's sign: fmod_trunc(-1, 3) == -1.
inline float fmod_trunc(float value, float divisor) {
    return std::fmod(value, divisor);
}

/// `value` folded into [0, length] as a triangle wave: pingpong(1.1, 1) == 0.9, pingpong(-0.3, 1) == 0.3.
inline float pingpong(float value, float length) {
    if (length == 0.0f) return 0.0f;
    const float t = (value - length) / (length * 2.0f);
    return std::abs((t - std::floor(t)) * length * 2.0f - length);
}

/// Nearest integer value, halves rounded away from zero: 2.5 gives 3, -2.5 gives -3. Worked out inline, as
/// std::round is a library call on the base instruction set and layout rounds every edge it places.
inline float round_half_away(float value) {
    const float magnitude = std::fabs(value);
    // From 2^23 up every float is whole; NaN fails the test too and comes back as it is.
    if (!(magnitude < 8388608.0f)) return value;
    // Below 2^23 the whole part converts exactly and the fraction subtracts exactly.
    float whole = float(int(magnitude));
    if (magnitude - whole >= 0.5f) whole += 1.0f;
    return std::copysign(whole, value);
}

/// `value` rounded to the nearest multiple of `step`; unchanged when `step` is 0.
inline float snapped(float value, float step) {
    if (step == 0.0f) return value;
    return std::floor(value / step + 0.5f) * step;
}

/// `value` wrapped into [min, max); `min` when the range is empty.
inline float wrapf(float value, float min, float max) {
    const float range = max - min;
    if (std::abs(range) < CMP_EPSILON) return min;
    float result = value - range * std::floor((value - min) / range);
    // Rounding can land exactly on the excluded end.
    if (result == max) result = min;
    return result;
}

/// `value` wrapped into [min, max); `min` when the range is empty.
constexpr int64_t wrapi(int64_t value, int64_t min, int64_t max) {
    const int64_t range = max - min;
    if (range == 0) return min;
    return min + posmod(value - min, range);
}

/// Whether `a` and `b` differ by less than CMP_EPSILON relative to |a| (CMP_EPSILON at the least).
constexpr bool is_equal_approx(float a, float b) {
    if (a == b) return true;
    float tolerance = CMP_EPSILON * (a < 0.0f ? -a : a);
    if (tolerance < CMP_EPSILON) tolerance = CMP_EPSILON;
    const float gap = a - b;
    return (gap < 0.0f ? -gap : gap) < tolerance;
}
/// Whether `a` and `b` differ by less than `tolerance`.
constexpr bool is_equal_approx(float a, float b, float tolerance) {
    if (a == b) return true;
    const float gap = a - b;
    return (gap < 0.0f ? -gap : gap) < tolerance;
}
/// Whether |value| is below CMP_EPSILON.
constexpr bool is_zero_approx(float value) {
    return value < CMP_EPSILON && value > -CMP_EPSILON;
}

/// The signed shortest turn from angle `from` to angle `to`, in [-PI, PI].
inline float angle_difference(float from, float to) {
    const float difference = std::fmod(to - from, TAU);
    return std::fmod(2.0f * difference, TAU) - difference;
}
/// Angle interpolation along the shortest turn.
inline float lerp_angle(float from, float to, float weight) {
    return from + angle_difference(from, to) * weight;
}

}  // namespace eng
