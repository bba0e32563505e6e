#pragma once

#include <iosfwd>
#include <string>

#include <glm/mat4x4.hpp>

#include "engine/math/basis.h"
#include "engine/math/vector3.h"

namespace eng {

/// An affine 3-D transform: `basis` (rotation, scale) followed by a move to `origin`.
struct Transform3D {
    Basis basis;     ///< Rotation and scale; its columns are the local axes.
    Vector3 origin;  ///< Translation.

    /// The identity.
    constexpr Transform3D() = default;
    /// A transform from its basis and origin.
    constexpr Transform3D(const Basis& basis_, Vector3 origin_) : basis(basis_), origin(origin_) {}
    /// A transform from its basis alone, at the origin.
    constexpr explicit Transform3D(const Basis& basis_) : basis(basis_) {}

    static const Transform3D IDENTITY;  ///< The identity.

    /// `v` mapped from local to parent space.
    constexpr Vector3 xform(Vector3 v) const { return basis.xform(v) + origin; }
    /// `v` mapped from parent to local space (exact for any invertible transform).
    Vector3 xform_inv(Vector3 v) const;
    /// `v` mapped from local to parent space.
    constexpr Vector3 operator*(Vector3 v) const { return xform(v); }
    /// Composition: `t` applied first.
    constexpr Transform3D operator*(const Transform3D& t) const {
        return Transform3D(basis * t.basis, xform(t.origin));
    }
    /// Composes with `t` on the right.
    constexpr Transform3D& operator*=(const Transform3D& t) { return *this = *this * t; }

    /// The inverse of any invertible transform (zero basis when singular, see Basis::inverse).
    Transform3D affine_inverse() const;
    /// The inverse of a rotation-and-translation transform (transposes the basis; no scale allowed).
    constexpr Transform3D inverse() const {
        const Basis b = basis.transposed();
        return Transform3D(b, b.xform(-origin));
    }
    /// Rotation slerped, scale and origin lerped toward `to`.
    Transform3D interpolate_with(const Transform3D& to, float weight) const;
    /// Same origin, rotated so -Z (+Z with `use_model_front`) points at the global `target`; scale is
    /// dropped.
    Transform3D looking_at(Vector3 target, Vector3 up = Vector3::UP, bool use_model_front = false) const;
    /// Moved by `offset` in parent space.
    constexpr Transform3D translated(Vector3 offset) const { return Transform3D(basis, origin + offset); }
    /// Moved by `offset` along its own axes.
    constexpr Transform3D translated_local(Vector3 offset) const {
        return Transform3D(basis, origin + basis.xform(offset));
    }
    /// Rotated about the unit `axis` through the parent's origin (the origin turns too).
    Transform3D rotated(Vector3 axis, float angle) const;
    /// Rotated about its own unit `axis` in place.
    Transform3D rotated_local(Vector3 axis, float angle) const;
    /// Scaled about the parent's origin (the origin scales too).
    constexpr Transform3D scaled(Vector3 s) const { return Transform3D(basis.scaled(s), origin * s); }
    /// Scaled along its own axes in place.
    constexpr Transform3D scaled_local(Vector3 s) const { return Transform3D(basis.scaled_local(s), origin); }
    /// The basis orthonormalized, origin kept.
    Transform3D orthonormalized() const { return Transform3D(basis.orthonormalized(), origin); }

    /// Exact equality.
    constexpr bool operator==(const Transform3D& t) const { return basis == t.basis && origin == t.origin; }
    /// Whether basis and origin are approximately equal to those of `t`.
    constexpr bool is_equal_approx(const Transform3D& t) const {
        return basis.is_equal_approx(t.basis) && origin.is_equal_approx(t.origin);
    }

    /// Text "[X: (…), Y: (…), Z: (…), O: (…)]".
    std::string to_string() const;
    /// The glm equivalent (column-major 4x4).
    glm::mat4 to_glm() const;
    /// From the affine part of a glm 4x4 matrix.
    static Transform3D from_glm(const glm::mat4& m);
};

inline constexpr Transform3D Transform3D::IDENTITY{};

/// Writes `to_string()`.
std::ostream& operator<<(std::ostream& out, const Transform3D& t);

}  // namespace eng
