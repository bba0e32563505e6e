/*
 * Checks the 3x3 rotation and scale matrix, mostly by building the same result in a second way or
 * by undoing an operation and comparing. Euler angles, view directions, inverses, scale, blending
 * and quaternions each get such a pair. Forward is -Z, right is +X and up is +Y throughout. Where
 * more rounding is expected, near takes an explicit tolerance in place of is_equal_approx.
 */
#include "engine/math/basis.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

#define EXPECT_APPROX(a, b) EXPECT_TRUE((a).is_equal_approx(b)) << (a) << "\n vs " << (b)

// Compares row by row: the length of each row's difference has to stay within the tolerance.
bool near(const Basis& a, const Basis& b, float tolerance) {
    for (int i = 0; i < 3; ++i) {
        if ((a.rows[i] - b.rows[i]).length() > tolerance) return false;
    }
    return true;
}

TEST(Basis, FromEulerAppliesYawThenPitchThenRollAsYXZ) {
    const Vector3 e(0.3f, -1.2f, 2.0f);
    // The rightmost factor acts on a vector first: roll about Z, then pitch about X, then yaw
    // about Y.
    const Basis expected = Basis(Vector3::UP, e.y) * Basis(Vector3::RIGHT, e.x) * Basis(Vector3::BACK, e.z);
    EXPECT_APPROX(Basis::from_euler(e), expected);
    // A positive yaw turns the forward direction to the left.
    EXPECT_APPROX(Basis::from_euler({0, PI / 2, 0}).xform(Vector3::FORWARD), Vector3::LEFT);
    // A positive pitch raises the forward direction.
    EXPECT_APPROX(Basis::from_euler({PI / 2, 0, 0}).xform(Vector3::FORWARD), Vector3::UP);
}

TEST(Basis, GetEulerInvertsFromEuler) {
    // Apart from the last case, pitch stays within a quarter turn (1.5 is below PI / 2, about
    // 1.571). Beyond it a second set of angles gives the same rotation, and the exact angles need
    // not come back.
    const Vector3 cases[] = {
        {0, 0, 0},           {0.5f, 0, 0},         {0, 1.0f, 0},        {0, 0, -2.5f},
        {0.3f, -1.2f, 2.0f}, {-1.5f, 3.0f, -3.0f}, {1.5f, -0.1f, 0.1f}, {-0.7f, 2.9f, 1.1f},
        {2.5f, 0, 0},  // a pure pitch beyond a quarter turn keeps its angle
    };
    for (const Vector3& e : cases) {
        EXPECT_TRUE(Basis::from_euler(e).get_euler().is_equal_approx(e))
            << e << " gave " << Basis::from_euler(e).get_euler();
    }
}

TEST(Basis, GetEulerNearTheGimbalLockRebuildsTheSameRotation) {
    const float quarter = PI / 2;
    // At a pitch of a quarter turn, yaw and roll turn about the same axis and cannot be told
    // apart. So the test compares the rebuilt matrix and not the angles, on the pole and just
    // beside it.
    const Vector3 cases[] = {
        {quarter, 0.4f, 0.3f},           {-quarter, 0.4f, 0.3f},         {quarter - 1e-3f, -2.0f, 1.0f},
        {-quarter + 1e-4f, 1.0f, -0.5f}, {quarter - 1e-6f, 0.7f, 0.7f},  {-quarter + 1e-6f, -3.0f, 3.0f},
        {quarter, 0.0f, 0.0f},           {quarter - 2e-5f, 1.3f, -0.2f},
    };
    for (const Vector3& e : cases) {
        const Basis b = Basis::from_euler(e);
        const Vector3 back = b.get_euler();
        // A sine rounded to just over 1 would make asin return NaN.
        EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z)) << e;
        EXPECT_TRUE(near(Basis::from_euler(back), b, 1e-4f)) << e << " gave " << back;
    }
    // Straight up or down there is no roll: the whole turn about Y is the yaw.
    const Vector3 pole = Basis::from_euler({quarter, 0.4f, 0.3f}).get_euler();
    EXPECT_NEAR(pole.x, quarter, 1e-5f);
    // Looking straight up, roll works against yaw: 0.4 - 0.3 = 0.1.
    EXPECT_NEAR(pole.y, 0.1f, 1e-4f);
    EXPECT_NEAR(pole.z, 0.0f, 1e-6f);
}

TEST(Basis, GetEulerIgnoresScale) {
    const Vector3 e(0.3f, -1.2f, 2.0f);
    // Scaling along the basis' own axes changes their lengths but not their directions, so uneven
    // factors still give the same angles.
    EXPECT_APPROX(Basis::from_euler(e).scaled_local({2, 3, 0.5f}).get_euler(), e);
}

TEST(Basis, LookingAtPointsTheChosenFrontAtTheTarget) {
    // The targets include straight up and down, where the up vector gives no sideways direction,
    // and lengths other than 1.
    const Vector3 targets[] = {Vector3::FORWARD, Vector3::RIGHT,       {1, 2, 3},
                               {-4, -1, 0.5f},   Vector3::DOWN * 5.0f, Vector3::UP};
    for (const bool model_front : {false, true}) {
        for (const Vector3& target : targets) {
            const Basis b = Basis::looking_at(target, Vector3::UP, model_front);
            const Vector3 front = model_front ? b.z_axis() : -b.z_axis();
            EXPECT_APPROX(front, target.normalized());
            // Together with the determinant of 1 this means unit axes at right angles and no
            // mirroring.
            EXPECT_APPROX(b.orthonormalized(), b);
            EXPECT_NEAR(b.determinant(), 1.0f, 1e-5f);
            // The view is never upside down. For targets straight up or down the product is about
            // 0, hence the small tolerance.
            EXPECT_GE(b.y_axis().dot(Vector3::UP), -1e-6f) << target;
        }
    }
    // Level views keep X level.
    EXPECT_APPROX(Basis::looking_at(Vector3::FORWARD), Basis::IDENTITY);
    // Turning +Z to face forward is a half turn about Y, which takes X to the left.
    EXPECT_APPROX(Basis::looking_at(Vector3::FORWARD, Vector3::UP, true).x_axis(), Vector3::LEFT);
}

TEST(Basis, LookingStraightDownKeepsForwardAtTheTopOfTheView) {
    const Basis down = Basis::looking_at(Vector3::DOWN);
    EXPECT_APPROX(down.x_axis(), Vector3::RIGHT);
    EXPECT_APPROX(down.y_axis(), Vector3::FORWARD);
    // The same as pitching a level view down by a quarter turn.
    EXPECT_APPROX(down, Basis::from_euler({-PI / 2, 0, 0}));
    EXPECT_APPROX(Basis::looking_at(Vector3::UP), Basis::from_euler({PI / 2, 0, 0}));
    // A zero vector has no direction, and the answer is no rotation.
    EXPECT_APPROX(Basis::looking_at(Vector3::ZERO), Basis::IDENTITY);
}

TEST(Basis, InverseUndoesScaledRotationAndSingularGivesZero) {
    const Basis b = Basis::from_euler({0.4f, 1.1f, -0.3f}).scaled_local({2, 0.5f, 3});
    // Checked in both orders, because matrix products do not commute.
    EXPECT_TRUE(near(b * b.inverse(), Basis::IDENTITY, 1e-5f));
    EXPECT_TRUE(near(b.inverse() * b, Basis::IDENTITY, 1e-5f));
    const Basis rotation = Basis::from_euler({0.4f, 1.1f, -0.3f});
    EXPECT_APPROX(rotation.inverse(), rotation.transposed());
    // A zero scale in Y makes the determinant 0. The inverse is then all zeros, with no infinities
    // from a division.
    const Basis flat = Basis::from_scale({1, 0, 1});
    EXPECT_EQ(flat.inverse(), Basis(Vector3::ZERO, Vector3::ZERO, Vector3::ZERO));
}

TEST(Basis, ScaleIsReadBackWithTheMirrorSign) {
    const Basis rotation = Basis::from_euler({0.4f, 1.1f, -0.3f});
    EXPECT_APPROX(rotation.scaled_local({2, 3, 4}).get_scale(), Vector3(2, 3, 4));
    // Three negated axes make the determinant negative, and the mirror is read back as a minus on
    // all three.
    EXPECT_APPROX(rotation.scaled_local({-2, -3, -4}).get_scale(), Vector3(-2, -3, -4));
    // The mirror is taken out with the scale, since a quaternion can only hold a pure rotation.
    EXPECT_APPROX(Basis(rotation.scaled_local({-2, -3, -4}).get_rotation_quaternion()), rotation);
    // Global scaling acts along the parent axes, local scaling along the basis' own.
    const Basis yaw(Vector3::UP, PI / 2);
    // After the quarter turn the X axis points along -Z and has no X part, so doubling the
    // parent's X leaves it alone. Local scaling doubles the axis itself.
    EXPECT_APPROX(yaw.scaled({2, 1, 1}).x_axis(), Vector3::FORWARD);
    EXPECT_APPROX(yaw.scaled_local({2, 1, 1}).x_axis(), Vector3::FORWARD * 2.0f);
    EXPECT_APPROX(yaw.rotated(Vector3::RIGHT, PI / 2), Basis(Vector3::RIGHT, PI / 2) * yaw);
}

TEST(Basis, OrthonormalizedKeepsXAndStraightensTheRest) {
    // The arguments are the three axes. X only gets unit length; Y loses its part along X, (1, 3,
    // 0) becoming (0, 3, 0), and Z loses its parts along both, leaving (0, 0, 0.5).
    const Basis skewed(Vector3(2, 0, 0), Vector3(1, 3, 0), Vector3(1, 1, 0.5f));
    const Basis o = skewed.orthonormalized();
    EXPECT_APPROX(o, Basis::IDENTITY);
    EXPECT_FLOAT_EQ(
        Basis::from_euler({0.1f, 0.2f, 0.3f}).scaled_local({3, 3, 3}).orthonormalized().determinant(), 1.0f);
}

TEST(Basis, SlerpTurnsTheRotationAndBlendsTheScale) {
    const Basis from = Basis::from_scale({1, 1, 1});
    const Basis to = Basis(Vector3::UP, PI / 2).scaled_local({3, 3, 3});
    EXPECT_APPROX(from.slerp(to, 0.0f), from);
    EXPECT_TRUE(near(from.slerp(to, 1.0f), to, 1e-5f));
    // Halfway the turn is 45 degrees and the scale (1 + 3) / 2 = 2: lengths blend linearly, where
    // a geometric blend would give about 1.73.
    EXPECT_TRUE(near(from.slerp(to, 0.5f), Basis(Vector3::UP, PI / 4).scaled_local({2, 2, 2}), 1e-5f));
}

TEST(Basis, QuaternionConversionsAgree) {
    const Vector3 axis = Vector3(1, -2, 0.5f).normalized();
    // 3.1 and -2.8 are close to a half turn, where the quaternion's w nears zero.
    for (const float angle : {0.0f, 0.5f, 2.0f, 3.1f, -2.8f}) {
        const Basis b(axis, angle);
        EXPECT_APPROX(Basis(Quaternion(axis, angle)), b);
        const Quaternion q = b.get_rotation_quaternion();
        // q and -q are the same rotation, so the sign of the dot product is dropped.
        EXPECT_NEAR(std::abs(q.dot(Quaternion(axis, angle))), 1.0f, 1e-5f) << angle;
    }
}

}  // namespace
}  // namespace eng
