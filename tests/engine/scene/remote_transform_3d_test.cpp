/*
 * Steps a tree and checks that a node elsewhere in it follows the global transform of a
 * RemoteTransform3D, scale included, and that frames still run after the driven node is freed.
 */
#include "engine/scene/remote_transform_3d.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(RemoteTransform3D, TheRemoteNodeTakesItsGlobalTransformEveryFrame) {
    SceneTree tree;
    auto* carrier = tree.get_root()->add_new<Node3D>();
    carrier->set_position(Vector3(1, 0, 0));
    auto* remote = carrier->add_new<RemoteTransform3D>();
    remote->set_position(Vector3(0, 2, 0));
    auto* driven = tree.get_root()->add_new<Node3D>();
    remote->remote_node = driven;
    tree.step_frames(1);
    EXPECT_TRUE(driven->get_global_position().is_equal_approx(Vector3(1, 2, 0)));
    // Scaling the carrier doubles the remote's local offset, so y becomes 2 * 2 = 4, while x stays
    // at the carrier's own 1.
    carrier->set_scale(Vector3(2, 2, 2));
    tree.step_frames(1);
    EXPECT_TRUE(driven->get_scale().is_equal_approx(Vector3(2, 2, 2)));
    EXPECT_TRUE(driven->get_global_position().is_equal_approx(Vector3(1, 4, 0)));
    driven->queue_free();
    tree.step_frames(2);
}
