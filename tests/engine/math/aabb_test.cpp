/*
 * Tests the box type on one fixed box with a different size along each axis, so that mixed-up axes
 * show. Transformed boxes are compared with a box grown corner by corner, and the other results
 * with numbers worked out by hand.
 */
#include "engine/math/aabb.h"

#include <vector>

#include <gtest/gtest.h>

namespace eng {
namespace {

#define EXPECT_APPROX(a, b) EXPECT_TRUE((a).is_equal_approx(b)) << (a) << "\n vs " << (b)

// The second argument is the size and not the far corner: the box runs from (1, 2, 3) to (3, 6,
// 9).
const AABB BOX({1, 2, 3}, {2, 4, 6});

TEST(AABB, TransformGivesTheTightBoxOfTheTransformedCorners) {
    // The negative scales matter: a mirror swaps the near and far sides, and the result must still
    // have a positive size.
    const Transform3D transforms[] = {
        Transform3D::IDENTITY,
        Transform3D(Basis(Vector3::UP, PI / 4), Vector3(10, 0, 0)),
        Transform3D(Basis::from_euler({0.4f, 1.1f, -0.3f}).scaled_local({2, -0.5f, 3}), Vector3(5, -2, 7)),
        Transform3D(Basis::from_scale({-1, 1, 1}), Vector3::ZERO),
    };
    for (const Transform3D& t : transforms) {
        const AABB out = t * BOX;
        // Starts as an empty box on the first corner. Starting at the origin would wrongly include
        // that point.
        AABB corners(t * BOX.get_endpoint(0), Vector3::ZERO);
        for (int i = 1; i < 8; ++i) corners = corners.expand(t * BOX.get_endpoint(i));
        EXPECT_APPROX(out, corners);
        // The small margin allows for rounding, which can put a corner just outside its own box.
        for (int i = 0; i < 8; ++i) EXPECT_TRUE(out.grow(1e-4f).has_point(t * BOX.get_endpoint(i))) << t;
    }
    // A quarter turn about Y takes Z to X and X to -Z, so the depth of 2 becomes the width and the
    // box reaches z = -1.
    EXPECT_APPROX(Transform3D(Basis(Vector3::UP, PI / 2), Vector3::ZERO) * AABB({0, 0, 0}, {1, 1, 2}),
                  AABB({0, 0, -1}, {2, 1, 1}));
}

TEST(AABB, EndpointsAreTheEightDistinctCorners) {
    std::vector<Vector3> seen;
    for (int i = 0; i < 8; ++i) {
        const Vector3 p = BOX.get_endpoint(i);
        for (const Vector3& q : seen) EXPECT_NE(p, q);
        seen.push_back(p);
        EXPECT_TRUE(BOX.has_point(p));
    }
    EXPECT_EQ(BOX.get_endpoint(0), BOX.position);
    EXPECT_EQ(BOX.get_endpoint(7), BOX.end());
    // The index works as bits, one per axis: 4 picks the far side in X only, 7 the far side in all
    // three.
    EXPECT_EQ(BOX.get_endpoint(4), Vector3(3, 2, 3));
    // The farthest corner along the direction: far in X, near in Y. Z has no weight here, and the
    // tie goes to the near side.
    EXPECT_EQ(BOX.get_support({1, -1, 0}), Vector3(3, 2, 3));
}

TEST(AABB, ContainmentAndOverlap) {
    struct Case {
        AABB other;
        bool intersects, encloses;
    };
    // Boxes that only share a face do not intersect, yet a box encloses itself and has_point below
    // accepts the far corner.
    const Case cases[] = {
        {AABB({1.5f, 2.5f, 3.5f}, {1, 1, 1}), true, true},  // inside
        {BOX, true, true},                                  // same box
        {AABB({2, 5, 8}, {5, 5, 5}), true, false},          // overlapping a corner
        {AABB({3, 2, 3}, {1, 1, 1}), false, false},         // touching a face
        {AABB({-5, -5, -5}, {1, 1, 1}), false, false},      // apart
        {AABB({0, 0, 0}, {10, 10, 10}), true, false},       // around it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BOX.intersects(c.other), c.intersects) << c.other;
        EXPECT_EQ(c.other.intersects(BOX), c.intersects) << c.other;
        EXPECT_EQ(BOX.encloses(c.other), c.encloses) << c.other;
    }
    EXPECT_FALSE(BOX.has_point({0.9f, 3, 4}));
    EXPECT_TRUE(BOX.has_point({3, 6, 9}));
}

TEST(AABB, MergeExpandGrowAndVolume) {
    // Near sides take the minimum, far sides the maximum: X runs from -1 to 3, which gives the
    // width of 4.
    EXPECT_EQ(BOX.merge(AABB({-1, 5, 4}, {1, 1, 1})), AABB({-1, 2, 3}, {4, 4, 6}));
    EXPECT_EQ(BOX.expand({0, 10, 4}), AABB({0, 2, 3}, {3, 8, 6}));
    EXPECT_EQ(BOX.expand({2, 3, 4}), BOX);
    // Each side moves out by 1, so the size grows by 2.
    EXPECT_EQ(BOX.grow(1), AABB({0, 1, 2}, {4, 6, 8}));
    EXPECT_FLOAT_EQ(BOX.get_volume(), 48.0f);
    EXPECT_EQ(BOX.get_center(), Vector3(2, 4, 6));
}

TEST(AABB, RandomPointScalesTheDrawsInOrderXYZ) {
    const float draws[] = {0.0f, 0.5f, 1.0f};
    int next = 0;
    const Vector3 p = BOX.random_point([&] { return draws[next++]; });
    // Each draw scales the size: 1 + 0 * 2 = 1, 2 + 0.5 * 4 = 4, 3 + 1 * 6 = 9.
    EXPECT_EQ(p, Vector3(1, 4, 9));
    EXPECT_EQ(next, 3);
}

}  // namespace
}  // namespace eng
