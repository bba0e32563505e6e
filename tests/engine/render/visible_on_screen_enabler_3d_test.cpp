/*
 * Checks that a node is switched off while its enabler child is outside the camera's view and on
 * again once inside.
 */
#include "engine/render/visible_on_screen_enabler_3d.h"

#include <gtest/gtest.h>

#include "engine/render/camera_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(VisibleOnScreenEnabler3D, StopsItsParentWhileOutOfView) {
    SceneTree tree;
    auto* camera = tree.get_root()->add_new<Camera3D>();
    camera->set_position(Vector3(0, 0, 10));
    auto* parent = tree.get_root()->add_new<Node3D>();
    parent->set_position(Vector3(100, 0, 0));
    parent->add_new<VisibleOnScreenEnabler3D>();
    tree.step(1.0 / 60);
    EXPECT_EQ(parent->get_process_mode(), Node::ProcessMode::Disabled);
    parent->set_position(Vector3(0, 0, 0));
    // The enabler has to keep checking under its disabled parent, or this step could not restore
    // the mode.
    tree.step(1.0 / 60);
    EXPECT_EQ(parent->get_process_mode(), Node::ProcessMode::Inherit);
}
