/*
 * Steps a tree of two siblings under a raised parent and checks what the follower takes from the
 * target each time: first the rotation alone in local space, then the position as well in global
 * space.
 */
#include "game/systems/utils/remote_transform_3d.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

TEST(CustomRemoteTransform3D, CopiesWhatItFollowsAndResetsTheRest) {
    eng::SceneTree tree;
    auto* parent = tree.get_root()->add_new<eng::Node3D>();
    parent->set_position({0, 5, 0});
    auto* target = parent->add_new<eng::Node3D>("Target");
    target->set_position({1, 2, 3});
    target->set_rotation({0, 0.5f, 0});
    target->set_scale({2, 2, 2});
    auto made = std::make_unique<CustomRemoteTransform3D>();
    made->who = "../Target";
    made->follow_position = false;
    made->follow_scale = false;
    auto* follower = parent->add_child(std::move(made));
    tree.step_frames(1);
    EXPECT_TRUE(follower->get_position().is_equal_approx(eng::Vector3()));
    EXPECT_NEAR(follower->get_rotation().y, 0.5f, 1e-5f);
    EXPECT_TRUE(follower->get_scale().is_equal_approx(eng::Vector3(1, 1, 1)));

    follower->follow_position = true;
    follower->global_get = true;
    follower->global_set = true;
    tree.step_frames(1);
    // The parent's height of 5 adds to the target's local (1, 2, 3), which gives (1, 7, 3) in
    // global space.
    EXPECT_TRUE(follower->get_global_position().is_equal_approx(eng::Vector3(1, 7, 3)));
}

}  // namespace
