/*
 * Compares two billboards under one parent, one that ignores the parent's roll and one that takes
 * it on. They share a position and a camera, so a difference between their bases can come from the
 * roll alone.
 */
#include "game/systems/utils/look_at_camera_parent_y.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/camera_rig.h"

namespace {

TEST(LookAtCameraParentY, FacingTheCameraItTakesOnItsParentsRoll) {
    eng::SceneTree tree;
    add_camera_rig(tree.get_root(), eng::Vector3(0, 6, 8));
    auto* parent = tree.get_root()->add_new<eng::Node3D>();
    auto* plain = parent->add_new<LookAtCamera>();
    auto* rolled = parent->add_new<LookAtCameraParentY>();
    EXPECT_EQ(rolled->explanation, "getting parent y");
    parent->set_rotation(eng::Vector3(0, 0, 0.3f));
    tree.step_frames(1);
    const eng::Basis a = plain->get_global_basis();
    const eng::Basis b = rolled->get_global_basis();
    EXPECT_TRUE(a.z_axis().is_equal_approx(b.z_axis()));
    // Rolled about its forward axis (0, 0, -1) by minus the parent's roll: +0.3 about its own +Z.
    EXPECT_NEAR(a.y_axis().angle_to(b.y_axis()), 0.3f, 1e-4f);
    // angle_to gives no sign, so the cross product settles the direction: it points along +Z for a
    // counterclockwise roll.
    EXPECT_GT(a.y_axis().cross(b.y_axis()).dot(a.z_axis()), 0.0f);
}

}  // namespace
