/*
 * Checks bone lookup, pose composition and the refusal of bad input on a three-bone arm. The tests
 * share make_arm(), whose bones get the indices 0, 1 and 2 in the order they are added, and the
 * expected numbers rely on that order.
 */
#include "engine/render/skeleton_3d.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/math/math_funcs.h"

using namespace eng;

namespace {

// An arm: shoulder at the root, elbow one unit up it, hand one unit further.
Skeleton3D make_arm() {
    Skeleton3D skeleton;
    skeleton.add_bone("Shoulder");
    const int elbow = skeleton.add_bone("Elbow_L");
    const int hand = skeleton.add_bone("HandGrip_L");
    skeleton.set_bone_parent(elbow, 0);
    skeleton.set_bone_parent(hand, elbow);
    // Poses are relative to the parent bone, so two offsets of one unit put the hand two units up.
    skeleton.set_bone_pose_position(elbow, Vector3(0, 1, 0));
    skeleton.set_bone_pose_position(hand, Vector3(0, 1, 0));
    return skeleton;
}

}  // namespace

TEST(Skeleton3D, FindsBonesByNameOrPartOfItCaseIgnored) {
    const Skeleton3D skeleton = make_arm();
    ASSERT_EQ(skeleton.get_bone_count(), 3);
    EXPECT_EQ(skeleton.get_bone_name(2), "HandGrip_L");
    struct Case {
        const char* text;
        int exact;
        int containing;
    };
    // The first match by index wins: "_l" fits bones 1 and 2 and gives 1. Empty text is contained
    // in every name, so it gives 0, while the exact search finds nothing.
    const Case cases[] = {{"elbow_l", 1, 1}, {"SHOULDER", 0, 0}, {"grip", -1, 2}, {"_l", -1, 1},
                          {"Elbow", -1, 1},  {"knee", -1, -1},   {"", -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(skeleton.find_bone(c.text), c.exact) << c.text;
        EXPECT_EQ(skeleton.find_bone_containing(c.text), c.containing) << c.text;
    }
}

TEST(Skeleton3D, GlobalPoseAppliesEveryParentPose) {
    Skeleton3D skeleton = make_arm();
    EXPECT_EQ(skeleton.get_bone_parent(2), 1);
    skeleton.set_bone_pose_rotation(0, Quaternion(Vector3(0, 0, 1), PI / 2));
    skeleton.set_bone_pose_scale(1, Vector3(2, 2, 2));
    EXPECT_TRUE(skeleton.get_bone_pose_rotation(0).is_equal_approx(Quaternion(Vector3(0, 0, 1), PI / 2)));
    // The shoulder turns the arm to point along -x; the elbow doubles the hand's offset.
    EXPECT_TRUE(skeleton.get_bone_global_pose(1).origin.is_equal_approx(Vector3(-1, 0, 0)));
    const Transform3D hand = skeleton.get_bone_global_pose(2);
    // The elbow's pose takes the hand to (0, 1, 0) * 2 + (0, 1, 0) = (0, 3, 0), and the shoulder's
    // quarter turn about z takes that to (-3, 0, 0).
    EXPECT_TRUE(hand.origin.is_equal_approx(Vector3(-3, 0, 0)));
    EXPECT_TRUE(hand.basis.get_scale().is_equal_approx(Vector3(2, 2, 2)));
    // The rest is stored apart from the pose, so moving it leaves the global pose where it was.
    skeleton.set_bone_rest(1, Transform3D(Basis(), Vector3(5, 0, 0)));
    EXPECT_TRUE(skeleton.get_bone_rest(1).origin.is_equal_approx(Vector3(5, 0, 0)));
    EXPECT_TRUE(skeleton.get_bone_global_pose(1).origin.is_equal_approx(Vector3(-1, 0, 0)));
}

TEST(Skeleton3D, RefusesLoopsAndBadIndicesWithAnError) {
    Skeleton3D skeleton = make_arm();
    int errors = 0;
    const int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    skeleton.set_bone_parent(0, 2);
    skeleton.set_bone_parent(1, 1);
    EXPECT_EQ(skeleton.get_bone_parent(0), -1);
    EXPECT_EQ(skeleton.get_bone_parent(1), 0);
    skeleton.set_bone_pose_rotation(1, Quaternion(0, 0, 0, 0));
    EXPECT_EQ(skeleton.get_bone_pose_rotation(1), Quaternion::IDENTITY);
    EXPECT_EQ(skeleton.get_bone_name(3), "");
    EXPECT_EQ(skeleton.get_bone_global_pose(-1).origin, Vector3());
    skeleton.set_bone_pose_position(7, Vector3(1, 1, 1));
    Log::remove_listener(id);
    // One error for each refused call: two parents, the zero quaternion, and the indices 3, -1 and
    // 7.
    EXPECT_EQ(errors, 6);
}
