/*
 * Tests a plane by casting rays and segments at it, measuring points against it and building it
 * from three points. Most checks share GROUND, a horizontal plane at height 2 that faces up, so
 * expected values follow from the y coordinate alone. The last test builds the same plane from
 * points and compares it with GROUND, which ties the winding rule to the direction of the normal.
 */
#include "engine/math/plane.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

#define EXPECT_APPROX(a, b) EXPECT_TRUE((a).is_equal_approx(b)) << (a) << " vs " << (b)

const Plane GROUND(Vector3::UP, Vector3(0, 2, 0));

TEST(Plane, RayIntersection) {
    struct Case {
        Vector3 from, dir;
        std::optional<Vector3> hit;
    };
    // Directions need not have unit length. The slanted ray drops 3 units to reach height 2 and
    // moves 3 units along x on the way, from (1, 5, 1) to (4, 2, 1). A hit counts from either
    // side.
    const Case cases[] = {
        {{0, 10, 0}, {0, -1, 0}, Vector3(0, 2, 0)},  // straight down
        {{1, 5, 1}, {1, -1, 0}, Vector3(4, 2, 1)},   // slanted
        {{0, -3, 0}, {0, 1, 0}, Vector3(0, 2, 0)},   // from below
        {{0, 2, 0}, {1, -1, 0}, Vector3(0, 2, 0)},   // starting on the plane
        {{0, 10, 0}, {1, 0, 0}, std::nullopt},       // parallel
        {{0, 10, 0}, {0, 1, 0}, std::nullopt},       // pointing away: the plane is behind
        {{0, -3, 0}, {0, -1, 5}, std::nullopt},      // behind from below
    };
    for (const Case& c : cases) {
        const std::optional<Vector3> hit = GROUND.intersects_ray(c.from, c.dir);
        // Requiring the same outcome first means that a hit below guarantees an expected point to
        // dereference.
        ASSERT_EQ(hit.has_value(), c.hit.has_value()) << c.from << " along " << c.dir;
        if (hit) {
            EXPECT_APPROX(*hit, *c.hit);
        }
    }
}

TEST(Plane, SegmentIntersectionNeedsBothEndsAcross) {
    // The segment falls from height 4 to 0, so it crosses at its midpoint. The other segments end
    // above the plane, run parallel to it or stay below it.
    EXPECT_APPROX(*GROUND.intersects_segment({0, 4, 0}, {0, 0, 4}), Vector3(0, 2, 2));
    EXPECT_FALSE(GROUND.intersects_segment({0, 4, 0}, {0, 3, 0}).has_value());
    EXPECT_FALSE(GROUND.intersects_segment({0, 4, 0}, {5, 4, 0}).has_value());
    EXPECT_FALSE(GROUND.intersects_segment({0, 1, 0}, {0, -4, 0}).has_value());
}

TEST(Plane, DistanceProjectionAndSides) {
    EXPECT_FLOAT_EQ(GROUND.distance_to({7, 5, -1}), 3.0f);
    // The distance is signed: height -1 is 3 units behind a plane at height 2.
    EXPECT_FLOAT_EQ(GROUND.distance_to({7, -1, -1}), -3.0f);
    EXPECT_EQ(GROUND.project({7, 5, -1}), Vector3(7, 2, -1));
    EXPECT_TRUE(GROUND.is_point_over({0, 2.5f, 0}));
    // A point exactly on the plane does not count as over it.
    EXPECT_FALSE(GROUND.is_point_over({0, 2, 0}));
    EXPECT_FALSE(GROUND.is_point_over({0, 1, 0}));
}

TEST(Plane, ThreePointsRunningClockwiseFromAboveFaceUp) {
    // Seen from above, the path goes from the corner along +X and then to +Z. Swapping the last
    // two points reverses the normal, as the next check shows.
    const Plane p({0, 2, 0}, {1, 2, 0}, {0, 2, 1});
    EXPECT_APPROX(p, GROUND);
    EXPECT_APPROX(Plane({0, 2, 0}, {0, 2, 1}, {1, 2, 0}).normal, Vector3::DOWN);
    // Points on one line define no plane, and the normal is then exactly zero and not NaN.
    EXPECT_EQ(Plane({0, 0, 0}, {1, 1, 1}, {2, 2, 2}).normal, Vector3::ZERO);
}

}  // namespace
}  // namespace eng
