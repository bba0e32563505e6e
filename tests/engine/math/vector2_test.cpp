/*
 * Tests the 2D vector in a coordinate system where Y points down, so positive angles turn
 * clockwise on screen. The angle table is used in both directions: it checks the measured angle
 * and then rotates by that angle to reach the target. The remaining tests cover interpolation,
 * projection onto directions and printing.
 */
#include "engine/math/vector2.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

#define EXPECT_VEC2_NEAR(a, b) EXPECT_TRUE((a).is_equal_approx(b)) << (a) << " vs " << (b)

TEST(Vector2, NormalizedKeepsZero) {
    // Dividing by a zero length would give NaN, so the zero vector must come back unchanged.
    EXPECT_EQ(Vector2::ZERO.normalized(), Vector2::ZERO);
    EXPECT_VEC2_NEAR(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
}

TEST(Vector2, AnglesAreSignedWithYDown) {
    struct Case {
        Vector2 from, to;
        float expected;
    };
    const Case cases[] = {
        {Vector2::RIGHT, Vector2::DOWN, PI / 2},  // clockwise on screen
        {Vector2::RIGHT, Vector2::UP, -PI / 2},
        {Vector2::RIGHT, Vector2(1, 1), PI / 4},
        {Vector2::UP, Vector2::UP * 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.from.angle_to(c.to), c.expected, 1e-5f) << c.from << " to " << c.to;
        // Rotating by the expected angle must reach the target direction, which proves that
        // rotated and angle_to agree on sign. Lengths are normalized away because some targets are
        // longer.
        EXPECT_VEC2_NEAR(c.from.rotated(c.expected).normalized(), c.to.normalized());
    }
    EXPECT_NEAR(Vector2::DOWN.angle(), PI / 2, 1e-6f);
    EXPECT_VEC2_NEAR(Vector2::from_angle(PI), Vector2::LEFT);
    EXPECT_EQ(Vector2(2, 3).orthogonal(), Vector2(3, -2));
    EXPECT_FLOAT_EQ(Vector2(16, 9).aspect(), 16.0f / 9.0f);
}

TEST(Vector2, SlerpInterpolatesAngleAndLength) {
    const Vector2 from(2, 0);
    const Vector2 to(0, 4);
    EXPECT_VEC2_NEAR(from.slerp(to, 1.0f), to);
    const Vector2 mid = from.slerp(to, 0.5f);
    // Length and angle are blended separately: halfway between 2 and 4 is 3, at 45 degrees. A
    // straight blend would give (1, 2), which is shorter and at another angle.
    EXPECT_NEAR(mid.length(), 3.0f, 1e-5f);
    EXPECT_NEAR(mid.angle(), PI / 4, 1e-5f);
    // A zero vector has no angle, so the result is a plain blend, a quarter of (0, 4).
    EXPECT_VEC2_NEAR(Vector2::ZERO.slerp(to, 0.25f), Vector2(0, 1));
}

TEST(Vector2, SlideReflectProject) {
    const Vector2 v(3, 2);
    EXPECT_VEC2_NEAR(v.slide(Vector2::UP), Vector2(3, 0));
    // reflect keeps the part along the given direction and flips the rest, and bounce is its
    // negation. For a surface normal, bounce is therefore the one that gives the rebound.
    EXPECT_VEC2_NEAR(v.reflect(Vector2::UP), Vector2(-3, 2));
    EXPECT_VEC2_NEAR(v.bounce(Vector2::UP), Vector2(3, -2));
    EXPECT_VEC2_NEAR(v.project(Vector2(4, 0)), Vector2(3, 0));
    // The distance to the target is 10, so a step of 4 goes from y = 2 to y = 6.
    EXPECT_VEC2_NEAR(v.move_toward(Vector2(3, 12), 4.0f), Vector2(3, 6));
    EXPECT_EQ(v.to_string(), "(3, 2)");
    EXPECT_EQ(Vector2i(-4, 7).to_string(), "(-4, 7)");
}

}  // namespace
}  // namespace eng
