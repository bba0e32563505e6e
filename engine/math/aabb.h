#pragma once

#include <iosfwd>
#include <string>
#include <utility>

#include "engine/math/transform3d.h"
#include "engine/math/vector3.h"

namespace eng {

/// An axis-aligned box from its minimum corner `position` and its non-negative `size`.
struct AABB {
    Vector3 position;  ///< The minimum corner.
    Vector3 size;      ///< Extent along each axis.

    /// An empty box at the origin.
    constexpr AABB() = default;
    /// A box from its minimum corner and size.
    constexpr AABB(Vector3 position_, Vector3 size_) : position(position_), size(size_) {}

    /// The maximum corner.
    constexpr Vector3 end() const { return position + size; }
    /// The centre.
    constexpr Vector3 get_center() const { return position + size * 0.5f; }
    /// Whether `point` lies inside or on the surface.
    constexpr bool has_point(Vector3 point) const {
        const Vector3 e = end();
        return point.x >= position.x && point.y >= position.y && point.z >= position.z && point.x <= e.x &&
               point.y <= e.y && point.z <= e.z;
    }
    /// Whether the two boxes share volume (touching faces do not count).
    constexpr bool intersects(const AABB& other) const {
        const Vector3 e = end();
        const Vector3 oe = other.end();
        return position.x < oe.x && e.x > other.position.x && position.y < oe.y && e.y > other.position.y &&
               position.z < oe.z && e.z > other.position.z;
    }
    /// Whether `other` lies wholly inside this box (shared faces allowed).
    constexpr bool encloses(const AABB& other) const {
        const Vector3 e = end();
        const Vector3 oe = other.end();
        return other.position.x >= position.x && other.position.y >= position.y &&
               other.position.z >= position.z && oe.x <= e.x && oe.y <= e.y && oe.z <= e.z;
    }
    /// The smallest box holding both.
    constexpr AABB merge(const AABB& other) const {
        const Vector3 lo = position.min(other.position);
        return {lo, end().max(other.end()) - lo};
    }
    /// Grown by `by` on every side (shrunk when negative).
    constexpr AABB grow(float by) const {
        return {position - Vector3(by, by, by), size + Vector3(by, by, by) * 2.0f};
    }
    /// The smallest box holding this one and `point`.
    constexpr AABB expand(Vector3 point) const {
        const Vector3 lo = position.min(point);
        return {lo, end().max(point) - lo};
    }
    /// Volume.
    constexpr float get_volume() const { return size.x * size.y * size.z; }
    /// The corner furthest along `direction` (the minimum side where a component is zero).
    constexpr Vector3 get_support(Vector3 direction) const {
        const Vector3 e = end();
        return {direction.x > 0.0f ? e.x : position.x, direction.y > 0.0f ? e.y : position.y,
                direction.z > 0.0f ? e.z : position.z};
    }
    /// Corner `i` in 0..7: bit 2 picks the maximum x, bit 1 the maximum y, bit 0 the maximum z.
    constexpr Vector3 get_endpoint(int i) const {
        return {(i & 4) ? position.x + size.x : position.x, (i & 2) ? position.y + size.y : position.y,
                (i & 1) ? position.z + size.z : position.z};
    }
    /// A uniformly random point of the box; `randf` returns floats in [0, 1] and is called for x, y, z in
    /// turn.
    template <class F>
    Vector3 random_point(F&& randf) const {
        // Separate statements fix the order of the draws, which a single expression would leave open.
        const float rx = randf();
        const float ry = randf();
        const float rz = randf();
        return position + size * Vector3(rx, ry, rz);
    }

    /// Exact equality.
    constexpr bool operator==(const AABB&) const = default;
    /// Whether position and size are approximately equal to those of `other`.
    constexpr bool is_equal_approx(const AABB& other) const {
        return position.is_equal_approx(other.position) && size.is_equal_approx(other.size);
    }
    /// Text "[P: (…), S: (…)]".
    std::string to_string() const;
};

/// The smallest axis-aligned box holding `box` after `t` (the box of its eight transformed corners).
AABB operator*(const Transform3D& t, const AABB& box);
/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, const AABB& box);

}  // namespace eng
