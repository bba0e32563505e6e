#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {

// The values tweens and animation tracks move between. Weights outside [0, 1] extrapolate, which the
// overshooting easings (back, elastic, spring) rely on.

/// `a` at weight 0, `b` at weight 1.
inline float interpolate_value(float a, float b, double w) {
    return static_cast<float>(a + (b - a) * w);
}
/// `a` at weight 0, `b` at weight 1.
inline double interpolate_value(double a, double b, double w) {
    return a + (b - a) * w;
}
/// The interpolated value rounded to the nearest integer.
inline int interpolate_value(int a, int b, double w) {
    return static_cast<int>(std::lround(a + (b - a) * w));
}
/// The interpolated value rounded to the nearest integer.
inline std::int64_t interpolate_value(std::int64_t a, std::int64_t b, double w) {
    return std::llround(static_cast<double>(a) + static_cast<double>(b - a) * w);
}
/// `a` before half-way, `b` from there on.
inline bool interpolate_value(bool a, bool b, double w) {
    return w < 0.5 ? a : b;
}
/// Component-wise.
inline Vector2 interpolate_value(Vector2 a, Vector2 b, double w) {
    return a.lerp(b, static_cast<float>(w));
}
/// Component-wise.
inline Vector3 interpolate_value(Vector3 a, Vector3 b, double w) {
    return a.lerp(b, static_cast<float>(w));
}
/// Channel-wise, alpha included.
inline Color interpolate_value(Color a, Color b, double w) {
    return a.lerp(b, static_cast<float>(w));
}
/// Spherical, along the shorter arc.
inline Quaternion interpolate_value(const Quaternion& a, const Quaternion& b, double w) {
    return a.slerp(b, static_cast<float>(w));
}
/// Rotation slerped, scale and origin lerped.
inline Transform3D interpolate_value(const Transform3D& a, const Transform3D& b, double w) {
    return a.interpolate_with(b, static_cast<float>(w));
}

/// Values that interpolate_value moves between (what a tween can move).
template <class V>
concept InterpolableValue = requires(const V& a, double w) {
    { interpolate_value(a, a, w) } -> std::convertible_to<V>;
};

/// Values that a relative tween can add to (numbers, vectors, colours).
template <class V>
concept AdditiveValue = requires(const V& a, const V& b) {
    { a + b } -> std::convertible_to<V>;
};

/// Values that animation tracks hold from key to key instead of interpolating.
template <class V>
inline constexpr bool is_discrete_value_v = std::same_as<V, bool>;

/// Cubic interpolation through four keys at times t0 <= t1 <= t2 <= t3, at time `t` in [t1, t2]
/// (a Catmull-Rom spline that respects uneven key spacing). Repeated keys at the ends are allowed.
template <class V>
V interpolate_cubic(const V& v0, const V& v1, const V& v2, const V& v3, double t0, double t1, double t2,
                    double t3, double t) {
    if constexpr (std::integral<V>) {
        const double r =
            interpolate_cubic<double>(static_cast<double>(v0), static_cast<double>(v1),
                                      static_cast<double>(v2), static_cast<double>(v3), t0, t1, t2, t3, t);
        return static_cast<V>(std::llround(r));
    } else {
        auto weight = [](double from, double to, double at, double fallback) {
            return to == from ? fallback : (at - from) / (to - from);
        };
        const V a1 = interpolate_value(v0, v1, weight(t0, t1, t, 1.0));
        const V a2 = interpolate_value(v1, v2, weight(t1, t2, t, 0.0));
        const V a3 = interpolate_value(v2, v3, weight(t2, t3, t, 0.0));
        const V b1 = interpolate_value(a1, a2, weight(t0, t2, t, 1.0));
        const V b2 = interpolate_value(a2, a3, weight(t1, t3, t, 0.0));
        return interpolate_value(b1, b2, weight(t1, t2, t, 0.0));
    }
}

}  // namespace eng
