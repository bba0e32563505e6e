#include "game/systems/level/level_camera_controller.h"

#include <gtest/gtest.h>

#include "engine/render/sub_viewport.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/sub_viewport_container.h"
#include "tests/support/camera_rig.h"

namespace {

struct LevelCameraControllerTest : testing::Test {
    eng::SceneTree tree;
};

TEST_F(LevelCameraControllerTest, WhenReadyItPublishesItselfAndItsCamera) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    EXPECT_EQ(LevelCameraController::instance.get(), rig);
    EXPECT_EQ(LevelCameraController::main_camera.get(), rig->find_child_of_type<eng::Camera3D>());
    LevelCameraController* next = add_camera_rig(tree.get_root());
    EXPECT_EQ(LevelCameraController::instance.get(), next);
    next->queue_free();
    tree.step_frames(1);
    EXPECT_EQ(LevelCameraController::instance.get(), nullptr);
}

TEST_F(LevelCameraControllerTest, TheFirstMovementsMeasureFromTheOrigin) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    rig->set_position(eng::Vector3(1, 0, 2));
    rig->get_node<eng::Node3D>("Dynamic Position")->set_position(eng::Vector3(0, 0, 3));
    tree.step_frames(1);
    EXPECT_EQ(rig->get_pos_with_dynamic(), eng::Vector3(1, 0, 5));
    EXPECT_EQ(rig->last_frame_movement(), eng::Vector3(1, 0, 5));
    EXPECT_EQ(rig->last_physics_step_movement(), eng::Vector3(1, 0, 5));
    tree.step_frames(1);
    EXPECT_EQ(rig->last_frame_movement(), eng::Vector3());
    EXPECT_EQ(rig->last_physics_step_movement(), eng::Vector3());
}

TEST_F(LevelCameraControllerTest, ConstantSpeedsMoveTheRigAndItsRecords) {
    LevelCameraController* rig = add_camera_rig(tree.get_root());
    tree.step_frames(1);
    rig->_speed_x = 3.0f;
    rig->_speed_z = -6.0f;
    tree.step_frames(30);
    EXPECT_TRUE(rig->get_position().is_equal_approx(eng::Vector3(1.5f, 0, -3.0f)));
    EXPECT_TRUE(rig->last_frame_movement().is_equal_approx(eng::Vector3(0.05f, 0, -0.1f)));
    EXPECT_TRUE(rig->last_physics_step_movement().is_equal_approx(eng::Vector3(0.05f, 0, -0.1f)));
}

TEST_F(LevelCameraControllerTest, ScreenPointsCrossASubViewportContainerByItsScale) {
    auto* container = tree.get_root()->add_new<eng::SubViewportContainer>();
    container->set_position(eng::Vector2(100, 50));
    container->set_size(eng::Vector2(720, 1280));
    auto* viewport = container->add_new<eng::SubViewport>();
    viewport->set_size(eng::Vector2i(360, 640));
    LevelCameraController* rig = add_camera_rig(viewport);
    const eng::Vector3 world(2, 0, -1);
    const eng::Vector2 inside = rig->world_to_viewport_position(world);
    EXPECT_TRUE(rig->world_to_screen_position(world).is_equal_approx(eng::Vector2(100, 50) + inside * 2.0f));

    LevelCameraController* plain = add_camera_rig(tree.get_root());
    EXPECT_EQ(plain->world_to_screen_position(world), plain->world_to_viewport_position(world));
}

}  // namespace
