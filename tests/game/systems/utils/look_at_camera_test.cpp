/*
 * Checks that a billboard turns its +Z axis to the main camera as frames are stepped, and what it
 * does when it cannot. The fixture's rig supplies the camera, and eye() reads its current
 * position, so expected directions follow the rig when it moves. Random roll turns the billboard
 * about that facing axis without changing where it faces.
 */
#include "game/systems/utils/look_at_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/camera_rig.h"

namespace {

struct LookAtCameraTest : testing::Test {
    eng::SceneTree tree;
    LevelCameraController* rig = add_camera_rig(tree.get_root(), eng::Vector3(0, 6, 8));
    eng::Vector3 eye() const { return LevelCameraController::main_camera->get_global_position(); }

    LookAtCamera* add(eng::Vector3 at, bool random_roll) {
        auto made = std::make_unique<LookAtCamera>();
        // The options and the position are set before the node enters the tree.
        made->enable_random_rotation = random_roll;
        made->set_position(at);
        return tree.get_root()->add_child(std::move(made));
    }
};

TEST_F(LookAtCameraTest, ItsFrontFacesTheCameraEveryFrame) {
    LookAtCamera* billboard = add(eng::Vector3(2, 0, -3), false);
    tree.step_frames(1);
    const eng::Vector3 toward = (eye() - billboard->get_global_position()).normalized();
    EXPECT_TRUE(billboard->get_global_basis().z_axis().normalized().is_equal_approx(toward));
    rig->set_position(eng::Vector3(4, 0, 0));
    tree.step_frames(1);
    const eng::Vector3 moved = (eye() - billboard->get_global_position()).normalized();
    EXPECT_TRUE(billboard->get_global_basis().z_axis().normalized().is_equal_approx(moved));
}

TEST_F(LookAtCameraTest, RandomRollsDifferAndStayFromFrameToFrame) {
    // A fixed seed makes the two rolls the same on each run, so the check that they differ cannot
    // fail by chance.
    eng::global_rng().set_seed(3);
    LookAtCamera* a = add(eng::Vector3(), true);
    LookAtCamera* b = add(eng::Vector3(), true);
    tree.step_frames(1);
    const eng::Vector3 a_up = a->get_global_basis().y_axis();
    EXPECT_FALSE(a_up.is_equal_approx(b->get_global_basis().y_axis()));
    // Both stand at the same point, so they face the same way and differ in roll alone.
    EXPECT_TRUE(a->get_global_basis().z_axis().is_equal_approx(b->get_global_basis().z_axis()));
    tree.step_frames(5);
    // The roll is kept, not drawn again per frame, or the billboard would flicker.
    EXPECT_TRUE(a->get_global_basis().y_axis().is_equal_approx(a_up));
}

TEST_F(LookAtCameraTest, ATargetOnItOrAlongItsUpKeepsTheLastOrientation) {
    LookAtCamera* billboard = add(eng::Vector3(), false);
    tree.step_frames(1);
    const eng::Basis before = billboard->get_global_basis();
    const eng::Vector3 camera_up = billboard->get_up_vector();
    // Neither place gives a usable orientation. At the eye the direction has zero length, and 3
    // units below it along the up vector the direction is parallel to up, so their cross product
    // is zero and gives no sideways axis.
    for (eng::Vector3 at : {eye(), eye() - camera_up * 3.0f}) {
        billboard->set_global_position(at);
        // Restores the same starting basis for both places, so the second does not depend on the
        // first.
        billboard->set_global_basis(before);
        tree.step_frames(1);
        const eng::Basis after = billboard->get_global_basis();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_FALSE(std::isnan(after.get_column(axis).x));
            EXPECT_TRUE(after.get_column(axis).is_equal_approx(before.get_column(axis)));
        }
    }
}

TEST_F(LookAtCameraTest, DisabledOrWithoutACameraItIsLeftAlone) {
    LookAtCamera* billboard = add(eng::Vector3(1, 0, 0), false);
    billboard->disabled = true;
    tree.step_frames(1);
    EXPECT_EQ(billboard->get_global_basis(), eng::Basis());
    billboard->disabled = false;
    rig->queue_free();
    tree.step_frames(1);
    // The billboard may still have turned in the frame that freed the rig, so it is reset before
    // the frame without a camera is judged.
    billboard->set_global_basis(eng::Basis());
    tree.step_frames(1);
    EXPECT_EQ(billboard->get_global_basis(), eng::Basis());
}

}  // namespace
