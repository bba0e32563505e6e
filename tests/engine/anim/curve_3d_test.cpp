/*
 * Verifies baked sampling of a Bezier curve, where offsets are distances along the path, against
 * shapes whose length and direction are known. A circle tests length and orientation, and a
 * straight line tests that edits reach later queries.
 */
#include "engine/anim/curve_3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/math_funcs.h"

using namespace eng;

namespace {

// A closed circle of radius `r` in the XZ plane, counter-clockwise seen from above, from four Bezier
// quarters (the usual 0.5523 handle length).
Curve3D circle(float r) {
    const float k = 0.5523f * r;
    Curve3D curve;
    curve.add_point(Vector3(r, 0, 0), Vector3(0, 0, k), Vector3(0, 0, -k));
    curve.add_point(Vector3(0, 0, -r), Vector3(k, 0, 0), Vector3(-k, 0, 0));
    curve.add_point(Vector3(-r, 0, 0), Vector3(0, 0, -k), Vector3(0, 0, k));
    curve.add_point(Vector3(0, 0, r), Vector3(-k, 0, 0), Vector3(k, 0, 0));
    curve.add_point(Vector3(r, 0, 0), Vector3(0, 0, k), Vector3(0, 0, -k));
    return curve;
}

}  // namespace

TEST(Curve3D, CircleHasItsLengthAndItsRotationFacesAlongThePath) {
    const float r = 5;
    const Curve3D curve = circle(r);
    const float length = curve.get_baked_length();
    // For radius 5 the circumference is about 31.42, and 0.2 percent of it allows roughly 0.06 of
    // error from the Bezier approximation and the baking.
    EXPECT_NEAR(length, TAU * r, TAU * r * 0.002f);
    for (bool cubic : {false, true}) {
        for (int i = 0; i < 16; ++i) {
            const float offset = length * float(i) / 16;
            const Transform3D t = curve.sample_baked_with_rotation(offset, cubic);
            EXPECT_NEAR(t.origin.length(), r, 0.01f) << offset;
            // Counter-clockwise from above, the way ahead is up-axis x radius; -Z of the basis points there.
            const Vector3 ahead = Vector3::UP.cross(t.origin).normalized();
            EXPECT_GT((-t.basis.get_column(2)).dot(ahead), 0.999f) << offset;
            EXPECT_GT(t.basis.get_column(1).dot(Vector3::UP), 0.999f) << offset;
        }
    }
    // A quarter of the length lands on the second point. A negative offset is clamped to the
    // start.
    EXPECT_NEAR(curve.sample_baked(length / 4).distance_to(Vector3(0, 0, -r)), 0, 0.01f);
    EXPECT_EQ(curve.sample_baked(-3), Vector3(r, 0, 0));
}

// An empty curve has length 0 and samples to the origin, and a curve with one point returns that
// point for an offset beyond it.
TEST(Curve3D, PointsMovedEveryFrameAreBakedAgainOnTheNextQuery) {
    Curve3D curve;
    EXPECT_EQ(curve.get_baked_length(), 0.0f);
    EXPECT_EQ(curve.sample_baked(1), Vector3());
    curve.add_point(Vector3(0, 0, 0), Vector3(), Vector3(0, 0, 1));
    EXPECT_EQ(curve.sample_baked(1), Vector3(0, 0, 0));
    curve.add_point(Vector3(0, 0, 10));
    EXPECT_NEAR(curve.get_baked_length(), 10, 1e-4);
    const auto version = curve.get_version();
    curve.set_point_position(1, Vector3(0, 0, 4));
    // Clearing the handle makes the segment symmetric, so parameter 0.5 gives exactly the
    // midpoint, z = 2. Both edits must show in the version and in the new length of 4.
    curve.set_point_out(0, Vector3());
    EXPECT_GT(curve.get_version(), version);
    EXPECT_NEAR(curve.get_baked_length(), 4, 1e-4);
    EXPECT_NEAR(curve.sample_baked(3).z, 3, 1e-4);
    EXPECT_EQ(curve.sample(0, 0.5f), Vector3(0, 0, 2));
}
