#pragma once

#include <cmath>

#include "engine/math/vector2.h"

namespace eng {

/// A 2-D affine transform of canvas points: p' = x_axis * p.x + y_axis * p.y + origin (pixels, +Y down).
struct CanvasTransform {
    Vector2 x_axis{1.0f, 0.0f};  ///< Where the unit X vector goes.
    Vector2 y_axis{0.0f, 1.0f};  ///< Where the unit Y vector goes.
    Vector2 origin;              ///< Where the origin goes.

    /// The identity.
    constexpr CanvasTransform() = default;
    /// A transform from its columns.
    constexpr CanvasTransform(Vector2 x, Vector2 y, Vector2 o) : x_axis(x), y_axis(y), origin(o) {}

    /// A move by `offset`.
    static constexpr CanvasTransform translation(Vector2 offset) { return {{1, 0}, {0, 1}, offset}; }
    /// A scale about the origin.
    static constexpr CanvasTransform scaling(Vector2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }
    /// A turn about the origin by `angle` radians (clockwise on screen, since +Y is down).
    static CanvasTransform rotation(float angle) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        return {{c, s}, {-s, c}, {}};
    }

    /// The transformed point.
    constexpr Vector2 xform(Vector2 p) const { return x_axis * p.x + y_axis * p.y + origin; }
    /// The transformed direction (no translation).
    constexpr Vector2 basis_xform(Vector2 v) const { return x_axis * v.x + y_axis * v.y; }
    /// `other` first, then this.
    constexpr CanvasTransform operator*(const CanvasTransform& other) const {
        return {basis_xform(other.x_axis), basis_xform(other.y_axis), xform(other.origin)};
    }
    /// The inverse (the identity's inverse for a degenerate transform).
    constexpr CanvasTransform affine_inverse() const {
        const float det = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
        if (det == 0.0f) return {};
        const float inv = 1.0f / det;
        const Vector2 ix{y_axis.y * inv, -x_axis.y * inv};
        const Vector2 iy{-y_axis.x * inv, x_axis.x * inv};
        const CanvasTransform b{ix, iy, {}};
        return {ix, iy, -b.basis_xform(origin)};
    }
    /// `affine_inverse().xform(p)`, the same to the bit, without a division where the transform only moves.
    constexpr Vector2 affine_inverse_xform(Vector2 p) const {
        if (x_axis == Vector2(1, 0) && y_axis == Vector2(0, 1)) return p - origin;
        return affine_inverse().xform(p);
    }
    /// Whether it only moves and scales along the axes (no turn or shear).
    constexpr bool is_axis_aligned() const { return x_axis.y == 0.0f && y_axis.x == 0.0f; }
    /// Exact equality.
    constexpr bool operator==(const CanvasTransform&) const = default;
};

}  // namespace eng
