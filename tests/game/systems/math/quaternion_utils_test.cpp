/*
 * Checks rotations between directions, both in one go and limited by a turning speed.
 */
#include "game/systems/math/quaternion_utils.h"

#include <gtest/gtest.h>

#include "engine/math/math_funcs.h"

using namespace eng;

TEST(QuaternionUtils, FromToRotationTakesFromOntoToAndStaysDefinedWhenParallelOrOpposite) {
    const Vector3 from(2, 0, 0);
    for (Vector3 to : {Vector3(0, 3, 0), Vector3(4, 0, 0), Vector3(-1, 0, 0)}) {
        // The result keeps the length 2 of the start, whatever the target's length.
        const Vector3 turned = QuaternionUtils::from_to_rotation(from, to).xform(from);
        EXPECT_TRUE(turned.is_equal_approx(to.normalized() * 2.0f)) << to.to_string();
    }
}

TEST(QuaternionUtils, LinearRotationStepsAtTheLimitAndSnapsWhenClose) {
    const Vector3 x(1, 0, 0), forward(0, 0, -1);
    // 45 degrees per second over 0.1 s is 4.5 degrees of the 90 between them.
    EXPECT_NEAR(QuaternionUtils::linear_rotation(x, forward, Vector3::UP, 0.1f, 45).get_angle(),
                deg_to_rad(4.5f), 1e-5f);
    // With the extra argument of 10, the same call covers the full 90 degrees at once.
    EXPECT_NEAR(QuaternionUtils::linear_rotation(x, forward, Vector3::UP, 0.1f, 45, 10).get_angle(), PI / 2,
                1e-5f);
}
