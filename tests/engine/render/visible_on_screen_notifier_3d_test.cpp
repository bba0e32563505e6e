/*
 * Checks that the on-screen signals report changes of state, one per change, as the camera's moves
 * or hiding the node take the box in or out of view.
 */
#include "engine/render/visible_on_screen_notifier_3d.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(VisibleOnScreenNotifier3D, ExitsWhenTheCameraMovesPastAndEntersWhenItComesBack) {
    SceneTree tree;
    tree.get_root()->set_size(Vector2i(360, 640));
    auto* camera = tree.get_root()->add_new<Camera3D>();
    camera->set_position(Vector3(0, 2, 10));
    auto* notifier = tree.get_root()->add_new<VisibleOnScreenNotifier3D>();
    notifier->set_aabb(AABB(Vector3(-0.5f, -0.5f, -0.5f), Vector3(1, 1, 1)));
    std::string log;
    // Connected before the first step, so that the first entry is logged too.
    notifier->screen_entered.connect([&] { log += "in "; });
    notifier->screen_exited.connect([&] { log += "out "; });

    tree.step(1.0 / 60);
    EXPECT_TRUE(notifier->is_on_screen());
    camera->set_position(Vector3(0, 2, -5));  // past it: the box is behind the camera now
    tree.step(1.0 / 60);
    EXPECT_FALSE(notifier->is_on_screen());
    // Still out of view: a step without a change must add no second "out".
    tree.step(1.0 / 60);
    camera->set_position(Vector3(0, 2, 10));
    tree.step(1.0 / 60);
    EXPECT_EQ(log, "in out in ");
    // A hidden node counts as off screen although its box is in view.
    notifier->hide();
    tree.step(1.0 / 60);
    EXPECT_EQ(log, "in out in out ");
}
