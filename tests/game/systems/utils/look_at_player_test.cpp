/*
 * Touches the screen above chosen world points and checks which way the arrow's +Z axis then
 * faces. With its default plane the arrow stays upright and turns about the vertical; with an
 * empty plane it looks straight at the point. A touch is pushed through the tree as an input event
 * and takes effect in the next stepped frame.
 */
#include "game/systems/utils/look_at_player.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "tests/support/camera_rig.h"
#include "tests/support/log_capture.h"

namespace {

struct LookAtPlayerTest : testing::Test {
    // Declared first, so it captures from before the scene is loaded until after the tree is gone.
    LogCapture log;
    eng::SceneTree tree;
    // Almost straight above the origin; the small z keeps the camera off the exact vertical.
    LevelCameraController* rig = add_camera_rig(tree.get_root(), eng::Vector3(0, 10, 0.001f));
    Player* player =
        tree.get_root()->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    LookAtPlayer* arrow = tree.get_root()->add_new<LookAtPlayer>();

    void touch(eng::Vector3 world, bool pressed) {
        tree.push_input(eng::InputEventScreenTouch(0, rig->world_to_viewport_position(world), pressed));
    }
};

TEST_F(LookAtPlayerTest, ItTurnsOnlyAboutTheVerticalTowardAFingerAboveIt) {
    // From here the finger is at (3, 2, 0), so a direct look would tilt the arrow upwards.
    arrow->set_position(eng::Vector3(0, -2, 0));
    touch(eng::Vector3(3, 0, 0), true);
    tree.step_frames(1);
    const eng::Basis b = arrow->get_global_basis();
    EXPECT_TRUE(b.y_axis().is_equal_approx(eng::Vector3::UP));
    EXPECT_TRUE(b.z_axis().is_equal_approx(eng::Vector3(1, 0, 0)));
}

TEST_F(LookAtPlayerTest, AfterTheLastFingerLiftsItKeepsFacingWhereItWas) {
    touch(eng::Vector3(0, 0, -4), true);
    tree.step_frames(1);
    touch(eng::Vector3(0, 0, -4), false);
    tree.step_frames(1);
    EXPECT_TRUE(arrow->get_global_basis().z_axis().is_equal_approx(eng::Vector3(0, 0, -1)));
}

TEST_F(LookAtPlayerTest, WithoutAPlaneItLooksStraightAtTheFinger) {
    arrow->plane = eng::Plane();
    arrow->set_position(eng::Vector3(0, -3, 0));
    touch(eng::Vector3(3, 0, 0), true);
    tree.step_frames(1);
    // The offset from the arrow is (3, 3, 0), so half of the direction is now upward.
    EXPECT_TRUE(arrow->get_global_basis().z_axis().is_equal_approx(eng::Vector3(1, 1, 0).normalized()));
}

}  // namespace
