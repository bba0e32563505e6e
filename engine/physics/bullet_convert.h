/*
 * Copies vectors, bases and transforms component by component in both directions; the transform
 * overloads build on the other two.
 */
#pragma once

// Conversions between the engine's value types and Bullet's, for the physics sources only.

#include <btBulletCollisionCommon.h>

#include "engine/math/transform3d.h"

namespace eng {

inline btVector3 to_bt(Vector3 v) {
    return btVector3(v.x, v.y, v.z);
}

inline Vector3 from_bt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}

// Bullet takes the nine values row by row.
inline btMatrix3x3 to_bt(const Basis& b) {
    return btMatrix3x3(b.rows[0].x, b.rows[0].y, b.rows[0].z, b.rows[1].x, b.rows[1].y, b.rows[1].z,
                       b.rows[2].x, b.rows[2].y, b.rows[2].z);
}

// This `Basis` constructor takes columns; passing rows would transpose the matrix, which inverts a
// rotation.
inline Basis from_bt(const btMatrix3x3& m) {
    return Basis(from_bt(m.getColumn(0)), from_bt(m.getColumn(1)), from_bt(m.getColumn(2)));
}

// The basis is copied as it stands, scale included.
inline btTransform to_bt(const Transform3D& t) {
    return btTransform(to_bt(t.basis), to_bt(t.origin));
}

inline Transform3D from_bt(const btTransform& t) {
    return Transform3D(from_bt(t.getBasis()), from_bt(t.getOrigin()));
}

}  // namespace eng
