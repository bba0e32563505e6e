/*
 * Tests the 3D vector and fixes the conventions that other geometry depends on: right-handed axes,
 * Y up and forward along -Z. Tables cover the operations that split a vector along a normal and
 * those that measure signed angles. The other tests check rotation, interpolation, length limits
 * and constants. Zero and collinear vectors appear repeatedly, since normalizing them or taking a
 * cross product leaves no usable direction.
 */
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

#define EXPECT_VEC3_NEAR(a, b) EXPECT_TRUE((a).is_equal_approx(b)) << (a) << " vs " << (b)

TEST(Vector3, NormalizedKeepsZeroAndMakesUnitLength) {
    EXPECT_EQ(Vector3::ZERO.normalized(), Vector3::ZERO);
    EXPECT_VEC3_NEAR(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    EXPECT_TRUE(Vector3(1, 2, 3).normalized().is_normalized());
    EXPECT_FALSE(Vector3(1, 2, 3).is_normalized());
}

TEST(Vector3, SlideReflectBounceAndProject) {
    const Vector3 n = Vector3::UP;
    struct Case {
        Vector3 v, slide, reflect, bounce, project;
    };
    // Slide and project add up to the input: (1, 0, 0) plus (0, -1, 0) is (1, -1, 0). Bounce is
    // the negation of reflect, which keeps the part along the normal. The last row has no part
    // along the normal, so slide and bounce leave it alone.
    const Case cases[] = {
        {{1, -1, 0}, {1, 0, 0}, {-1, -1, 0}, {1, 1, 0}, {0, -1, 0}},
        {{2, 3, -1}, {2, 0, -1}, {-2, 3, 1}, {2, -3, -1}, {0, 3, 0}},
        {{0, 0, 5}, {0, 0, 5}, {0, 0, -5}, {0, 0, 5}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_VEC3_NEAR(c.v.slide(n), c.slide);
        EXPECT_VEC3_NEAR(c.v.reflect(n), c.reflect);
        EXPECT_VEC3_NEAR(c.v.bounce(n), c.bounce);
        // The normal is doubled on purpose, because the projection must not depend on the length
        // of the vector it projects onto.
        EXPECT_VEC3_NEAR(c.v.project(n * 2.0f), c.project);
    }
    // Projection divides by the squared length of its target, so a zero target needs a defined
    // result.
    EXPECT_EQ(Vector3(1, 2, 3).project(Vector3::ZERO), Vector3::ZERO);
}

TEST(Vector3, SignedAngleFollowsTheRightHandAroundTheAxis) {
    struct Case {
        Vector3 from, to, axis;
        float expected;
    };
    // Reversing the axis reverses the sign, as the third row shows against the first. In the last
    // row the vectors are opposite and their cross product is zero, so no side is preferred and
    // the result is expected to be +PI.
    const Case cases[] = {
        {Vector3::RIGHT, Vector3::FORWARD, Vector3::UP,
         PI / 2},                                               // turning left, counter-clockwise from above
        {Vector3::RIGHT, Vector3::BACK, Vector3::UP, -PI / 2},  // turning right
        {Vector3::RIGHT, Vector3::FORWARD, Vector3::DOWN, -PI / 2},
        {Vector3::FORWARD, Vector3(1, 0, -1), Vector3::UP, -PI / 4},
        {Vector3::RIGHT, Vector3::RIGHT * 3.0f, Vector3::UP, 0.0f},
        {Vector3::RIGHT, Vector3::LEFT, Vector3::UP, PI},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.from.signed_angle_to(c.to, c.axis), c.expected, 1e-5f) << c.from << " to " << c.to;
        // The unsigned angle takes no axis and must equal the size of the signed one.
        EXPECT_NEAR(c.from.angle_to(c.to), std::abs(c.expected), 1e-5f);
    }
}

TEST(Vector3, RotatedTurnsCounterClockwiseAboutTheAxis) {
    EXPECT_VEC3_NEAR(Vector3::RIGHT.rotated(Vector3::UP, PI / 2), Vector3::FORWARD);
    EXPECT_VEC3_NEAR(Vector3::UP.rotated(Vector3::RIGHT, PI / 2), Vector3::BACK);
    // A vector parallel to the axis does not move, whatever the angle.
    EXPECT_VEC3_NEAR(Vector3(1, 2, 3).rotated(Vector3(1, 2, 3).normalized(), 1.0f), Vector3(1, 2, 3));
}

TEST(Vector3, SlerpInterpolatesAngleAndLength) {
    const Vector3 from = Vector3::RIGHT * 2.0f;
    const Vector3 to = Vector3::FORWARD * 4.0f;
    EXPECT_VEC3_NEAR(from.slerp(to, 0.0f), from);
    EXPECT_VEC3_NEAR(from.slerp(to, 1.0f), to);
    const Vector3 mid = from.slerp(to, 0.5f);
    // The length is blended from 2 to 4 apart from the direction, so the middle has length 3 at 45
    // degrees.
    EXPECT_NEAR(mid.length(), 3.0f, 1e-5f);
    EXPECT_NEAR(mid.angle_to(from), PI / 4, 1e-5f);
    // Zero and collinear ends fall back to a straight blend.
    EXPECT_VEC3_NEAR(Vector3::ZERO.slerp(to, 0.5f), to * 0.5f);
    // Parallel vectors give no rotation axis. Their lengths are 2 and 6, so the middle has length
    // 4, twice the start.
    EXPECT_VEC3_NEAR(from.slerp(from * 3.0f, 0.5f), from * 2.0f);
}

TEST(Vector3, MoveTowardAndLimitLengthNeverOvershoot) {
    EXPECT_VEC3_NEAR(Vector3::ZERO.move_toward(Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    // The step of 3 is longer than the remaining distance of 1, so the result stops on the target.
    EXPECT_VEC3_NEAR(Vector3::ZERO.move_toward(Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    // The length is 5, so a limit of 2.5 halves each component. A vector already below the limit,
    // as in the next check, keeps its length and is not stretched up to it.
    EXPECT_VEC3_NEAR(Vector3(0, 3, 4).limit_length(2.5f), Vector3(0, 1.5f, 2));
    EXPECT_VEC3_NEAR(Vector3(0, 0.3f, 0.4f).limit_length(), Vector3(0, 0.3f, 0.4f));
    EXPECT_EQ(Vector3::ZERO.limit_length(), Vector3::ZERO);
}

TEST(Vector3, ConstantsAndCrossAreRightHanded) {
    // This product fixes the handedness: X cross Y gives +Z, which is BACK here because forward is
    // -Z.
    EXPECT_EQ(Vector3::RIGHT.cross(Vector3::UP), Vector3::BACK);
    EXPECT_EQ(Vector3::UP.cross(Vector3::BACK), Vector3::RIGHT);
    EXPECT_EQ(-Vector3::FORWARD, Vector3::BACK);
    EXPECT_EQ(-Vector3::LEFT, Vector3::RIGHT);
    EXPECT_EQ(-Vector3::DOWN, Vector3::UP);
    EXPECT_EQ(Vector3(1, 2, 3).to_string(), "(1, 2, 3)");
    EXPECT_EQ(Vector3(0.5f, -2, 0).to_string(), "(0.5, -2, 0)");
    EXPECT_EQ(2.0f * Vector3(1, 2, 3), Vector3(2, 4, 6));
    // Halves round away from zero, so -1.5 becomes -2 and 2.5 becomes 3.
    EXPECT_EQ(Vector3(-1.5f, 2.5f, 0.2f).round(), Vector3(-2, 3, 0));
    EXPECT_EQ(Vector3i(1, -2, 3).abs(), Vector3i(1, 2, 3));
}

}  // namespace
}  // namespace eng
