/*
 * Checks random points for staying inside their bounds and circle points for their exact place.
 * The random helpers are sampled many times, because a single draw could fall inside by chance.
 */
#include "game/systems/math/vector_utils.h"

#include <gtest/gtest.h>

#include "engine/math/math_funcs.h"

using namespace eng;

TEST(VectorUtils, RangeVectorStaysWithinHalfOfEachAxisOrBetweenZeroAndIt) {
    for (int i = 0; i < 200; ++i) {
        // A range of (2, 0, 4) is centred on zero, giving -1 to 1 on X and -2 to 2 on Z. With the
        // flag set it runs from 0 to 2 and from 0 to 4.
        const Vector3 v = VectorUtils::rand_vector3_range_vector(Vector3(2, 0, 4));
        ASSERT_TRUE(v.x >= -1 && v.x <= 1 && v.y == 0 && v.z >= -2 && v.z <= 2) << v.to_string();
        const Vector3 p = VectorUtils::rand_vector3_range_vector(Vector3(2, 0, 4), true);
        ASSERT_TRUE(p.x >= 0 && p.x <= 2 && p.z >= 0 && p.z <= 4) << p.to_string();
        const Vector3 box = VectorUtils::rand_vector3_in_aabb(Transform3D(Basis::IDENTITY, Vector3(10, 0, 0)),
                                                              AABB(Vector3(1, 1, 1), Vector3(1, 1, 1)));
        ASSERT_TRUE(AABB(Vector3(11, 1, 1), Vector3(1, 1, 1)).has_point(box)) << box.to_string();
    }
}

TEST(VectorUtils, CirclePointsStartOnZAndTurnWithUp) {
    EXPECT_TRUE(VectorUtils::get_circle_point(0).is_equal_approx(Vector3(0, 0, 1)));
    EXPECT_TRUE(VectorUtils::get_circle_point(PI / 2).is_equal_approx(Vector3(1, 0, 0)));
    // With up along Z, the starting point turns from +Z to -Y, and the second radius, 2, applies.
    // The length 5 of the up vector has no effect.
    EXPECT_TRUE(
        VectorUtils::get_circle_point(0, Vector3(0, 0, 5), Vector2(1, 2)).is_equal_approx(Vector3(0, -2, 0)));
    // The X angle is 2 * 2 * PI / 8 = PI / 2 and the Z angle is 2 * 1 * PI / 2 = PI.
    EXPECT_TRUE(VectorUtils::get_ellipsis_point(2, Vector2(2, 1), Vector2(PI / 8, PI / 2))
                    .is_equal_approx(Vector3(std::sin(PI / 2), 0, std::cos(PI))));
    EXPECT_NEAR(VectorUtils::get_random_unitary_circle_point_xz().length(), 1.0f, 1e-5f);
}

TEST(VectorUtils, ScreenNotifierPointsLieInItsBoxInWorldSpace) {
    Node3D holder;
    holder.set_position(Vector3(0, 10, 0));
    auto* notifier = holder.add_new<VisibleOnScreenNotifier3D>();
    notifier->set_position(Vector3(5, 0, 0));
    notifier->set_scale(Vector3(2, 2, 2));
    notifier->set_aabb(AABB(Vector3(0, 0, 0), Vector3(1, 2, 3)));
    // The holder's and the notifier's positions add up to (5, 10, 0), and the scale of 2 doubles
    // the box.
    const AABB world(Vector3(5, 10, 0), Vector3(2, 4, 6));
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = VectorUtils::rand_vector3_in_screen_notifier(*notifier);
        // The slight growth absorbs rounding at the faces of the box.
        ASSERT_TRUE(world.grow(1e-4f).has_point(p)) << p.to_string();
    }
}
