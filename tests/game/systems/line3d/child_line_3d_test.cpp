/*
 * Checks how a line built from child nodes turns a distance into a point and a direction. The
 * points are the Node3D children in child order, so the tests fill a line through add_points and
 * then query it. They cover lines with too few points, distances beyond both ends, and a length
 * that is stored when first asked for.
 */
#include "game/systems/line3d/child_line_3d.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace eng;

namespace {

void add_points(ChildLine3D& line, std::initializer_list<Vector3> points) {
    for (Vector3 p : points) line.add_new<Node3D>()->set_position(p);
}

}  // namespace

TEST(ChildLine3D, LinesWithoutPointsOrWithOneAnswerTheOriginOrThatPoint) {
    ChildLine3D empty;
    ChildLine3D single;
    add_points(single, {Vector3(1, 2, 3)});
    for (float d : {-1.0f, 0.0f, 5.0f}) {
        EXPECT_EQ(empty.get_position_in_line(d), Vector3::ZERO);
        EXPECT_EQ(single.get_position_in_line(d), Vector3(1, 2, 3));
        EXPECT_EQ(single.get_direction_in_line_position(d), Vector3::ZERO);
    }
    EXPECT_EQ(empty.get_line_length(), 0.0f);
}

TEST(ChildLine3D, PointsAndDirectionsByDistanceAlongTheSegments) {
    ChildLine3D line;
    add_points(line, {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 0, 3)});
    line.add_new<Node>();  // not a point
    struct Case {
        float distance;
        Vector3 point, direction;
    };
    // The segments are 2 units along X and 3 along Z. Distance -1 runs on backwards before the
    // start, while 9 stops at the last point. At the corner, distance 2, the direction is still
    // that of the first segment.
    for (const Case& c :
         {Case{-1, Vector3(-1, 0, 0), Vector3(1, 0, 0)}, Case{1, Vector3(1, 0, 0), Vector3(1, 0, 0)},
          Case{2, Vector3(2, 0, 0), Vector3(1, 0, 0)}, Case{3, Vector3(2, 0, 1), Vector3(0, 0, 1)},
          Case{5, Vector3(2, 0, 3), Vector3(0, 0, 1)}, Case{9, Vector3(2, 0, 3), Vector3(0, 0, 1)}}) {
        EXPECT_TRUE(line.get_position_in_line(c.distance).is_equal_approx(c.point)) << c.distance;
        EXPECT_TRUE(line.get_direction_in_line_position(c.distance).is_equal_approx(c.direction))
            << c.distance;
    }
    // Half of the length 5 is 2.5, which leaves 0.5 for the second segment.
    EXPECT_TRUE(line.get_position_in_line_percentage(0.5f).is_equal_approx(Vector3(2, 0, 0.5f)));
    EXPECT_EQ(ChildLine3D::get_position_array_length(line.get_position_values()), 5.0f);
}

TEST(ChildLine3D, LengthIsKeptOnceMeasuredAndMirroringNegatesLocalAxes) {
    ChildLine3D line;
    add_points(line, {Vector3(0, 0, 0), Vector3(1, 0, 2)});
    const float measured = line.get_line_length();
    // Moving a point after the first measurement must not change the stored length.
    line.get_line().back()->set_position(Vector3(10, 0, 0));
    EXPECT_EQ(line.get_line_length(), measured);
    line.invert_x();
    line.invert_z();
    EXPECT_EQ(line.get_line().back()->get_position(), Vector3(-10, 0, 0));
}
