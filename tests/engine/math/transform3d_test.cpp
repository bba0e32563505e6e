/*
 * Tests how a transform, made of a basis and an origin, inverts, composes, interpolates and
 * converts. Points pass through the basis first and are then moved by the origin, so in a product
 * the right-hand transform acts first. The tests rely on this to tell global operations, which
 * also change the origin, from local ones, which work along the transform's own axes. A yaw of PI
 * / 2 is used often because it maps axes onto axes and keeps results easy to check by hand.
 */
#include "engine/math/transform3d.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

#define EXPECT_APPROX(a, b) EXPECT_TRUE((a).is_equal_approx(b)) << (a) << "\n vs " << (b)

// The uneven scale matters: the transpose of this basis is not its inverse, so a shortcut meant
// for pure rotations would fail the affine inverse test.
Transform3D scaled_rotated() {
    return Transform3D(Basis::from_euler({0.4f, 1.1f, -0.3f}).scaled_local({2, 0.5f, 3}), Vector3(5, -2, 7));
}

TEST(Transform3D, AffineInverseOfAScaledRotatedTransformComposesToIdentity) {
    const Transform3D t = scaled_rotated();
    const Transform3D inv = t.affine_inverse();
    EXPECT_APPROX((t * inv).basis, Basis::IDENTITY);
    // The origin is what remains after coordinates as large as 7 cancel out, so it is held to an
    // absolute limit instead of being compared for exact zero.
    EXPECT_TRUE((t * inv).origin.length() < 1e-5f) << (t * inv).origin;
    EXPECT_APPROX((inv * t).basis, Basis::IDENTITY);
    EXPECT_TRUE((inv * t).origin.length() < 1e-5f) << (inv * t).origin;
    const Vector3 p(1, 2, 3);
    EXPECT_APPROX(t.xform_inv(t.xform(p)), p);
    EXPECT_APPROX(inv * (t * p), p);
}

TEST(Transform3D, InverseOfARigidTransformMatchesAffineInverse) {
    // Without scale the two inverses must agree. The scaled transform above would not suit this
    // comparison.
    const Transform3D t(Basis::from_euler({0.4f, 1.1f, -0.3f}), Vector3(5, -2, 7));
    EXPECT_APPROX(t.inverse(), t.affine_inverse());
}

TEST(Transform3D, ComposingAppliesTheRightHandSideFirst) {
    // Turning PI / 2 about UP carries -Z to -X, so the child offset (0, 0, -1) becomes (-1, 0, 0)
    // and ends at 10 - 1 = 9.
    const Transform3D parent(Basis(Vector3::UP, PI / 2), Vector3(10, 0, 0));
    const Transform3D child = Transform3D::IDENTITY.translated(Vector3(0, 0, -1));
    // The child sits one unit ahead of the parent, and the parent faces -X after its yaw.
    EXPECT_APPROX((parent * child).origin, Vector3(9, 0, 0));
    EXPECT_APPROX(parent * Vector3(0, 0, -1), Vector3(9, 0, 0));
}

TEST(Transform3D, GlobalOperationsMoveTheOriginAndLocalOnesDoNot) {
    const Transform3D t(Basis(Vector3::UP, PI / 2), Vector3(1, 0, 0));
    EXPECT_APPROX(t.translated({0, 0, -1}).origin, Vector3(1, 0, -1));
    // The offset is turned by the basis first and becomes (-1, 0, 0), which brings the origin from
    // (1, 0, 0) back to zero.
    EXPECT_APPROX(t.translated_local({0, 0, -1}).origin, Vector3(0, 0, 0));
    // A global rotation also swings the origin about the world origin, from +X to -Z.
    EXPECT_APPROX(t.rotated(Vector3::UP, PI / 2).origin, Vector3(0, 0, -1));
    EXPECT_APPROX(t.rotated(Vector3::UP, PI / 2).basis, Basis(Vector3::UP, PI));
    EXPECT_APPROX(t.rotated_local(Vector3::RIGHT, PI / 2).origin, t.origin);
    EXPECT_APPROX(t.rotated_local(Vector3::RIGHT, PI / 2).basis, t.basis * Basis(Vector3::RIGHT, PI / 2));
    EXPECT_APPROX(t.scaled({2, 2, 2}).origin, Vector3(2, 0, 0));
    EXPECT_APPROX(t.scaled_local({2, 1, 1}).origin, t.origin);
    // The local X axis points to -Z after the yaw, and local scaling stretches it along its own
    // direction.
    EXPECT_APPROX(t.scaled_local({2, 1, 1}).basis.x_axis(), Vector3(0, 0, -2));
    // Global scaling acts on world X instead. The local Z axis points that way after the yaw, so
    // it is the one that doubles.
    EXPECT_APPROX(t.scaled({2, 1, 1}).basis.z_axis(), Vector3(2, 0, 0));
}

TEST(Transform3D, InterpolateWithSlerpsRotationAndLerpsScaleAndOrigin) {
    const Transform3D from(Basis::IDENTITY, Vector3(0, 0, 0));
    const Transform3D to(Basis(Vector3::UP, PI / 2).scaled_local({3, 3, 3}), Vector3(4, 0, 0));
    EXPECT_APPROX(from.interpolate_with(to, 0.0f), from);
    const Transform3D mid = from.interpolate_with(to, 0.5f);
    EXPECT_APPROX(mid.origin, Vector3(2, 0, 0));
    // Scale is blended separately from rotation: halfway between 1 and 3 is 2. Blending the matrix
    // columns directly would give shorter axes at this point.
    EXPECT_APPROX(mid.basis.get_scale(), Vector3(2, 2, 2));
    EXPECT_APPROX(mid.basis.get_rotation_quaternion(), Quaternion(Vector3::UP, PI / 4));
    const Transform3D end = from.interpolate_with(to, 1.0f);
    EXPECT_APPROX(end.origin, to.origin);
    EXPECT_TRUE((end.basis.x_axis() - to.basis.x_axis()).length() < 1e-5f);
}

TEST(Transform3D, LookingAtKeepsTheOriginAndFacesTheTarget) {
    // The starting scale of 2 shows that looking_at builds a fresh rotation, since the axes
    // checked below have unit length.
    const Transform3D t(Basis::IDENTITY.scaled({2, 2, 2}), Vector3(1, 1, 1));
    const Transform3D looking = t.looking_at(Vector3(1, 1, 5));
    EXPECT_EQ(looking.origin, t.origin);
    // The target lies toward +Z, and by default it is the negative Z axis that faces it. The extra
    // true argument in the next check turns the positive Z axis to the target.
    EXPECT_APPROX(-looking.basis.z_axis(), Vector3::BACK);
    EXPECT_APPROX(t.looking_at(Vector3(1, 1, 5), Vector3::UP, true).basis.z_axis(), Vector3::BACK);
}

TEST(Transform3D, GlmMatrixHasTheSameColumnsAndTranslation) {
    const Transform3D t = scaled_rotated();
    const glm::mat4 m = t.to_glm();
    // A glm matrix is indexed by column first, so m[3] holds the translation and m[0] the X axis.
    EXPECT_FLOAT_EQ(m[3].x, 5.0f);
    EXPECT_FLOAT_EQ(m[0].y, t.basis.x_axis().y);
    EXPECT_APPROX(Transform3D::from_glm(m), t);
    EXPECT_EQ(Transform3D().to_string(), "[X: (1, 0, 0), Y: (0, 1, 0), Z: (0, 0, 1), O: (0, 0, 0)]");
}

}  // namespace
}  // namespace eng
