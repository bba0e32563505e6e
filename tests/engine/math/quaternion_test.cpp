/*
 * Tests quaternion construction, interpolation and composition, using rotated vectors and the
 * equivalent Basis as independent references. A quaternion and its negation describe the same
 * rotation, which matters for interpolation, where the shorter of two paths must be taken. Much of
 * the file concerns inputs where the usual formulas break down: parallel, opposite and zero
 * vectors, and nearly equal rotations.
 */
#include "engine/math/quaternion.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/basis.h"

namespace eng {
namespace {

#define EXPECT_APPROX(a, b) EXPECT_TRUE((a).is_equal_approx(b)) << (a) << "\n vs " << (b)

// A single NaN component makes this false. Checking it before the other assertions separates a
// broken result from one that is merely inaccurate.
bool is_finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(Quaternion, ShortestArcTakesFromOntoTo) {
    struct Case {
        Vector3 from, to;
        float angle;
    };
    // Opposite vectors have a zero cross product and so give no rotation axis, and nearly opposite
    // ones give a very small one. The last row has dot product 1 and lengths of sqrt(2), so the
    // cosine is 1/2 and the angle PI / 3.
    const Case cases[] = {
        {Vector3::UP, Vector3::UP, 0.0f},                     // parallel
        {Vector3::UP, Vector3::UP * 7.0f, 0.0f},              // parallel, other length
        {Vector3(1, 2, 3), Vector3(2, 4, 6), 0.0f},           // parallel, off axis
        {Vector3::UP, Vector3::DOWN, PI},                     // opposite
        {Vector3::FORWARD, Vector3::BACK * 3.0f, PI},         // opposite
        {Vector3(1, 2, 3), Vector3(-1, -2, -3), PI},          // opposite, off axis
        {Vector3::RIGHT, Vector3(-1, 1e-7f, 0), PI},          // opposite within float noise
        {Vector3::RIGHT, Vector3(-1, 1e-3f, 0), PI - 1e-3f},  // nearly opposite
        {Vector3::RIGHT, Vector3::FORWARD, PI / 2},           // general
        {Vector3(1, 1, 0), Vector3(0, 1, 1), PI / 3},         // general
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::shortest_arc(c.from, c.to);
        ASSERT_TRUE(is_finite(q)) << c.from << " to " << c.to;
        EXPECT_NEAR(q.length(), 1.0f, 1e-5f);
        // Both vectors are normalized because the rotation aligns directions and keeps length,
        // while several cases use different lengths.
        EXPECT_TRUE((q * c.from.normalized()).is_equal_approx(c.to.normalized()))
            << c.from << " to " << c.to << " gave " << q * c.from.normalized();
        EXPECT_NEAR(q.get_angle(), c.angle, 1e-4f) << c.from << " to " << c.to;
    }
}

TEST(Quaternion, ShortestArcOfOppositeTurnsAboutAPerpendicularAxis) {
    for (const Vector3& v : {Vector3::UP, Vector3::RIGHT, Vector3::BACK, Vector3(1, 2, 3).normalized()}) {
        const Quaternion q = Quaternion::shortest_arc(v, -v);
        // Infinitely many axes can turn a vector onto its opposite, so the test asks for a
        // perpendicular unit axis without naming a particular one.
        EXPECT_NEAR(q.get_axis().dot(v), 0.0f, 1e-6f);
        EXPECT_NEAR(q.get_axis().length(), 1.0f, 1e-6f);
    }
    // A zero vector has no direction to turn from, and the identity is returned in its place.
    EXPECT_EQ(Quaternion::shortest_arc(Vector3::ZERO, Vector3::UP), Quaternion::IDENTITY);
}

TEST(Quaternion, SlerpHitsTheEndsAndTheMiddleAlongTheShortPath) {
    const Quaternion from(Vector3::UP, 0.2f);
    const Quaternion to(Vector3::UP, 1.4f);
    EXPECT_APPROX(from.slerp(to, 0.0f), from);
    EXPECT_APPROX(from.slerp(to, 1.0f), to);
    EXPECT_APPROX(from.slerp(to, 0.5f), Quaternion(Vector3::UP, 0.8f));
    // -to is the same rotation; the result must not go the long way round.
    EXPECT_APPROX(from.slerp(-to, 0.5f), Quaternion(Vector3::UP, 0.8f));
    // Far apart: 350 degrees is a 10 degree turn the other way.
    const Quaternion back(Vector3::UP, deg_to_rad(350.0f));
    EXPECT_NEAR(Quaternion::IDENTITY.slerp(back, 0.5f).angle_to(Quaternion(Vector3::UP, deg_to_rad(-5.0f))),
                0.0f, 1e-3f);
    // Nearly equal quaternions stay unit length.
    EXPECT_NEAR(from.slerp(Quaternion(Vector3::UP, 0.2000001f), 0.5f).length(), 1.0f, 1e-6f);
}

TEST(Quaternion, ComposesLikeTheMatrices) {
    // The two axes differ, so a * b and b * a are different rotations and a swapped order would
    // fail the checks below. In a product the right operand acts first.
    const Quaternion a(Vector3(1, 2, 3).normalized(), 0.7f);
    const Quaternion b(Vector3(-2, 0, 1).normalized(), -1.9f);
    const Vector3 v(0.3f, -4, 2);
    EXPECT_APPROX((a * b) * v, a * (b * v));
    EXPECT_APPROX(Basis(a * b), Basis(a) * Basis(b));
    EXPECT_APPROX(Basis(a).xform(v), a.xform(v));
    EXPECT_APPROX(a.inverse() * (a * v), v);
    EXPECT_APPROX((a * a.inverse()), Quaternion::IDENTITY);
}

TEST(Quaternion, EulerMatchesBasis) {
    // Recovering the same angles works only where they are unique, so keep the first angle within
    // PI / 2 of zero and the others within PI. The value -1.5 is close to that limit without
    // reaching it.
    const Vector3 cases[] = {{0.3f, -1.2f, 2.0f}, {-1.5f, 3.0f, -3.0f}, {0, 0, 0}, {1.0f, 0.2f, -0.4f}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::from_euler(e);
        EXPECT_APPROX(Basis(q), Basis::from_euler(e));
        EXPECT_APPROX(q.get_euler(), e);
    }
}

TEST(Quaternion, AxisAngleRoundTrip) {
    const Vector3 axis = Vector3(1, -1, 2).normalized();
    const Quaternion q(axis, 1.25f);
    EXPECT_APPROX(q.get_axis(), axis);
    EXPECT_NEAR(q.get_angle(), 1.25f, 1e-5f);
    // Both rotations share an axis, so the angle between them is simply 1.25 - 0.25 = 1.
    EXPECT_NEAR(q.angle_to(Quaternion(axis, 0.25f)), 1.0f, 1e-4f);
    // The identity turns about no axis, and that is reported as a zero vector.
    EXPECT_EQ(Quaternion::IDENTITY.get_axis(), Vector3::ZERO);
    EXPECT_EQ(Quaternion(), Quaternion::IDENTITY);
}

}  // namespace
}  // namespace eng
