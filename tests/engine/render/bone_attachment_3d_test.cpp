/*
 * Hangs nodes on skeleton bones and checks that they take over the bone's pose. A bone may be
 * chosen by name or by index, before or after the node joins the skeleton, and the other value is
 * then filled in from it. Pose changes reach the attachment with the next tree step, and its
 * children move along with it.
 */
#include "engine/render/bone_attachment_3d.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/math/math_funcs.h"
#include "engine/render/skeleton_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(BoneAttachment3D, FollowsItsBoneEveryFrame) {
    SceneTree tree;
    auto* skeleton = tree.get_root()->add_new<Skeleton3D>();
    skeleton->set_position(Vector3(10, 0, 0));
    skeleton->add_bone("Root");
    const int hand = skeleton->add_bone("Hand");
    skeleton->set_bone_parent(hand, 0);
    // The pose is relative to the parent bone, so the hand starts at (10, 1, 0) in the world.
    skeleton->set_bone_pose_position(hand, Vector3(0, 1, 0));
    auto* by_name = skeleton->add_new<BoneAttachment3D>();
    // Lower case on purpose: the bone was added as "Hand", and names match regardless of case.
    by_name->set_bone_name("hand");
    auto* by_index = skeleton->add_new<BoneAttachment3D>();
    by_index->set_bone_idx(hand);
    auto* held = by_name->add_new<Node3D>();
    held->set_position(Vector3(0, 0, 1));
    EXPECT_EQ(by_name->get_bone_idx(), hand);
    EXPECT_EQ(by_index->get_bone_name(), "Hand");
    // No step has run yet, so choosing a bone must already place the attachment.
    EXPECT_TRUE(held->get_global_position().is_equal_approx(Vector3(10, 1, 1)));

    // A quarter turn of the root about Z takes the hand from +Y to -X, which is (9, 0, 0) in the
    // world. The held node's offset lies along the Z axis and is not changed by the turn.
    skeleton->set_bone_pose_rotation(0, Quaternion(Vector3(0, 0, 1), PI / 2));
    tree.step(1.0 / 60);
    EXPECT_TRUE(by_index->get_global_position().is_equal_approx(Vector3(9, 0, 0)));
    EXPECT_TRUE(held->get_global_position().is_equal_approx(Vector3(9, 0, 1)));
}

TEST(BoneAttachment3D, BoneChosenBeforeEnteringTheSkeletonIsFoundOnEntry) {
    SceneTree tree;
    auto* skeleton = tree.get_root()->add_new<Skeleton3D>();
    skeleton->add_bone("Root");
    skeleton->set_bone_pose_position(0, Vector3(0, 2, 0));
    auto by_index = std::make_unique<BoneAttachment3D>();
    // There is no skeleton to ask yet, so the index is only remembered, and the name and position
    // are resolved on entry.
    by_index->set_bone_idx(0);
    // The move leaves by_index null, so the returned pointer is used from here on.
    auto* attached = skeleton->add_child(std::move(by_index));
    EXPECT_EQ(attached->get_bone_name(), "Root");
    EXPECT_TRUE(attached->get_position().is_equal_approx(Vector3(0, 2, 0)));
}

TEST(BoneAttachment3D, UnknownBoneFollowsNothingWithAnError) {
    SceneTree tree;
    auto* skeleton = tree.get_root()->add_new<Skeleton3D>();
    skeleton->add_bone("Root");
    skeleton->set_bone_pose_position(0, Vector3(0, 2, 0));
    auto* attachment = skeleton->add_new<BoneAttachment3D>();
    int errors = 0;
    const int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    attachment->set_bone_name("tail");
    attachment->set_bone_idx(4);
    // Removed before the step, so both errors have to come from the setters themselves.
    Log::remove_listener(id);
    tree.step(1.0 / 60);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(attachment->get_bone_idx(), -1);
    // The only bone stands at y = 2, so staying at the origin shows that an unknown bone does not
    // fall back to bone 0.
    EXPECT_EQ(attachment->get_position(), Vector3());
}
