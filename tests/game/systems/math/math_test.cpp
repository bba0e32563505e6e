/*
 * Checks the vector and rotation helpers against values worked out by hand, with most attention to
 * degenerate input. Equal, parallel and opposite vectors have no usable cross product, so the
 * tests pin down what is returned for them.
 */
#include "game/systems/math/math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/math_funcs.h"

using namespace eng;

TEST(Math, SmoothDampMatchesTheCriticallyDampedStepAndHonoursTheSpeedLimit) {
    struct Case {
        float max_speed, value, velocity;
    };
    // Over a smoothing time of 1, a speed limit of 2 cuts the gap of 10 to 2, so both results are
    // a fifth of the unlimited ones: 0.172634 / 5 = 0.034527.
    for (const Case& c : {Case{1e9f, 0.172634f, 3.275789f}, Case{2.0f, 0.034527f, 0.655158f}}) {
        const Math::SmoothDampResult r = Math::smooth_damp(0.0f, 10.0f, 0.0f, 1.0f, c.max_speed, 0.1f);
        EXPECT_NEAR(r.value, c.value, 1e-5f) << c.max_speed;
        EXPECT_NEAR(r.velocity, c.velocity, 1e-5f) << c.max_speed;
    }
}

TEST(Math, SmoothDampNeverPassesATargetAboveAndLandsOnIt) {
    float value = 0.0f, velocity = 0.0f;
    // The velocity is fed back on each pass, as a caller must do. 600 steps are 10 s, or 200
    // smoothing times.
    for (int i = 0; i < 600; ++i) {
        const Math::SmoothDampResult r = Math::smooth_damp(value, 3.0f, velocity, 0.05f, 1e9f, 1.0f / 60.0f);
        value = r.value;
        velocity = r.velocity;
        ASSERT_LE(value, 3.0f);
    }
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST(Math, RotateToTurnsByAtMostTheLimitKeepingTheLength) {
    const Vector3 from(2, 0, 0), to(0, 0, -5);
    // The vectors are 90 degrees apart, so a limit of 180 reaches the target direction, with the
    // length 2 of the start and not the 5 of the target.
    EXPECT_TRUE(Math::vector3_rotate_to(from, to, 180).is_equal_approx(Vector3(0, 0, -2)));
    EXPECT_TRUE(
        Math::vector3_rotate_to(from, to, 45).is_equal_approx(Vector3(std::sqrt(2.0f), 0, -std::sqrt(2.0f))));
}

TEST(Math, RotateToGivesZeroForEqualVectorsTheStartForParallelOnesAndAWellDefinedTurnForOpposite) {
    EXPECT_EQ(Math::vector3_rotate_to(Vector3(1, 2, 3), Vector3(1, 2, 3), 10), Vector3());
    EXPECT_EQ(Math::vector3_rotate_to(Vector3(1, 0, 0), Vector3(3, 0, 0), 10), Vector3(1, 0, 0));
    // Opposite vectors leave the turning axis open, so the checks cover the length and the quarter
    // turn but not the side it goes to.
    const Vector3 turned = Math::vector3_rotate_to(Vector3(1, 0, 0), Vector3(-1, 0, 0), 90);
    EXPECT_FALSE(std::isnan(turned.x) || std::isnan(turned.y) || std::isnan(turned.z));
    EXPECT_NEAR(turned.length(), 1.0f, 1e-5f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
}

TEST(Math, RotationBetweenTakesUOntoVAlsoWhenOpposite) {
    const Vector3 u(1, 0, 0);
    for (Vector3 v : {Vector3(0, 1, 0), Vector3(0, 0, -1), Vector3(-1, 0, 0)}) {
        EXPECT_TRUE(Math::get_quaternion_rotation_between(u, v).xform(u).is_equal_approx(v)) << v.to_string();
    }
}

TEST(Math, OrthogonalUsesTheAxisOfTheSmallestComponent) {
    // X is the smallest component, and (1, 2, 3) crossed with the X axis is (0, 3, -2).
    EXPECT_EQ(Math::vector3_orthogonal(Vector3(1, 2, 3)), Vector3(0, 3, -2));
    for (Vector3 v : {Vector3(3, 1, 2), Vector3(2, 3, 1), Vector3(0, 0, 1), Vector3(1, 1, 1)}) {
        const Vector3 o = Math::vector3_orthogonal(v);
        EXPECT_FALSE(o.is_zero_approx()) << v.to_string();
        EXPECT_NEAR(o.dot(v), 0.0f, 1e-5f) << v.to_string();
    }
}

TEST(Math, QuaternionAppliedToABasisTurnsEachAxis) {
    const Quaternion quarter(Vector3(0, 1, 0), PI / 2);
    const Basis turned = Math::apply_quaternion_to_basis(Basis::IDENTITY, quarter);
    EXPECT_TRUE(turned.x_axis().is_equal_approx(Vector3(0, 0, -1)));
    EXPECT_TRUE(turned.z_axis().is_equal_approx(Vector3(1, 0, 0)));
}
