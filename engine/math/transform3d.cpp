/*
 * Moves points and whole transforms between local and parent space, where xform applies the basis
 * and then adds the origin. Basis does the matrix work, and the methods here keep the origin
 * consistent with it, returning new values and leaving the source unchanged.
 */
#include "engine/math/transform3d.h"

#include <ostream>

namespace eng {

Vector3 Transform3D::xform_inv(Vector3 v) const {
    // The move is undone before the basis, the reverse of the order in xform.
    return basis.inverse().xform(v - origin);
}

Transform3D Transform3D::affine_inverse() const {
    const Basis b = basis.inverse();
    // Solving p = B * v + o for v gives this origin: with a uniform scale of 2 and origin (4, 0,
    // 0) it is (-2, 0, 0).
    return Transform3D(b, b.xform(-origin));
}

Transform3D Transform3D::interpolate_with(const Transform3D& to, float weight) const {
    return Transform3D(basis.slerp(to.basis, weight), origin.lerp(to.origin, weight));
}

Transform3D Transform3D::looking_at(Vector3 target, Vector3 up, bool use_model_front) const {
    return Transform3D(Basis::looking_at(target - origin, up, use_model_front), origin);
}

Transform3D Transform3D::rotated(Vector3 axis, float angle) const {
    const Basis r(axis, angle);
    // Multiplying on the left turns in parent space, so the origin must turn as well.
    return Transform3D(r * basis, r.xform(origin));
}

Transform3D Transform3D::rotated_local(Vector3 axis, float angle) const {
    // Multiplying on the right applies the turn before the existing basis, so `axis` is read in
    // local space.
    return Transform3D(basis * Basis(axis, angle), origin);
}

std::string Transform3D::to_string() const {
    return "[X: " + basis.x_axis().to_string() + ", Y: " + basis.y_axis().to_string() +
           ", Z: " + basis.z_axis().to_string() + ", O: " + origin.to_string() + "]";
}

glm::mat4 Transform3D::to_glm() const {
    const Vector3 x = basis.x_axis(), y = basis.y_axis(), z = basis.z_axis();
    // glm takes columns, so the origin lands in m[3].
    return {{x.x, x.y, x.z, 0.0f},
            {y.x, y.y, y.z, 0.0f},
            {z.x, z.y, z.z, 0.0f},
            {origin.x, origin.y, origin.z, 1.0f}};
}

Transform3D Transform3D::from_glm(const glm::mat4& m) {
    // The w components are ignored, so a projective part would be lost.
    const Basis b(Vector3(m[0].x, m[0].y, m[0].z), Vector3(m[1].x, m[1].y, m[1].z),
                  Vector3(m[2].x, m[2].y, m[2].z));
    return Transform3D(b, Vector3(m[3].x, m[3].y, m[3].z));
}

std::ostream& operator<<(std::ostream& out, const Transform3D& t) {
    return out << t.to_string();
}

}  // namespace eng
