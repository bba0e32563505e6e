/*
 * Checks helpers that turn, tilt, shake and animate nodes. The tilt and tremble helpers write to
 * the node directly, while the jump and the fall append steps to a tween that moves the node as
 * the tree is stepped. For those two it matters what is read or written while the tween is being
 * built and what waits until it runs.
 */
#include "game/systems/math/transform_utils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/math_funcs.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(TransformUtils, LinearRotationAngleIsTheClampedSignedAngleTimesDelta) {
    const Vector3 x(1, 0, 0), forward(0, 0, -1);
    // The 90 degrees are clamped to 45 and then scaled by 0.1 to 4.5. Swapping the vectors flips
    // the sign. With a limit of 180 nothing is clamped, and 90 * 0.5 gives 45 degrees.
    EXPECT_NEAR(TransformUtils::linear_rotation_angle_rad(x, forward, Vector3::UP, 0.1f, 45),
                deg_to_rad(4.5f), 1e-6f);
    EXPECT_NEAR(TransformUtils::linear_rotation_angle_rad(forward, x, Vector3::UP, 0.1f, 45),
                -deg_to_rad(4.5f), 1e-6f);
    EXPECT_NEAR(TransformUtils::linear_rotation_angle_rad(x, forward, Vector3::UP, 0.5f, 180), PI / 4, 1e-6f);
}

TEST(TransformUtils, TumbleTiltsUpByTheForceInTheParentsSpaceAndRaisesTheCorner) {
    SceneTree tree;
    auto* parent = tree.get_root()->add_new<Node3D>();
    parent->set_rotation(Vector3(0, PI / 2, 0));
    auto* box = parent->add_new<Node3D>();
    // The parent is turned a quarter about up, so a world force along -Z is +X in its space.
    TransformUtils::tumble_rect(box, Vector3(0, 0, -10), Vector3(1, 0, 1));
    // The sine and cosine of 45 degrees are both 0.7071, so up leans equally towards +X and +Y.
    const float s = std::sqrt(0.5f);
    EXPECT_TRUE(box->get_basis().y_axis().is_equal_approx(Vector3(s, s, 0)));
    EXPECT_TRUE(box->get_position().is_equal_approx(Vector3(0, s, 0)));

    // Without a force the node returns to its rest pose, so a tumble sets the pose and does not
    // add to the previous one.
    TransformUtils::tumble_circle(box, Vector3(), 2.0f);
    EXPECT_TRUE(box->get_basis().is_equal_approx(Basis::IDENTITY));
    EXPECT_TRUE(box->get_position().is_equal_approx(Vector3()));
}

TEST(TransformUtils, JumpStartsWhereTheNodeWasWhenTheStepWasBuilt) {
    SceneTree tree;
    auto* node = tree.get_root()->add_new<Node3D>();
    std::shared_ptr<Tween> tween = node->create_tween();
    tween->tween_property(node, prop::position, Vector3(5, 0, 0), 0.1);
    TransformUtils::tween_jump_global(node, *tween, Vector3(10, 0, 0), Vector3(0, 2, 0), 0.2);
    tree.step(0.1);
    tree.step(0.1);
    // Halfway between 0 and 10 is 5, plus the height of 2. Had the jump started from x = 5, where
    // the first step left the node, it would be at 7.5.
    EXPECT_TRUE(node->get_global_position().is_equal_approx(Vector3(5, 2, 0)));
    tree.step(0.1);
    EXPECT_TRUE(node->get_global_position().is_equal_approx(Vector3(10, 0, 0)));
}

TEST(TransformUtils, FallRaisesAtOnceThenLandsBouncesAndSettles) {
    SceneTree tree;
    auto* node = tree.get_root()->add_new<Node3D>();
    std::shared_ptr<Tween> tween = node->create_tween();
    TransformUtils::tween_fall(node, *tween, 0.8, 0.6);
    // The node is lifted while the tween is being built, before any frame has run.
    EXPECT_TRUE(node->get_position().is_equal_approx(Vector3(0, 25, 0)));
    tree.step(0.8);
    EXPECT_TRUE(node->get_position().is_equal_approx(Vector3()));
    // The bounce of 0.6 s peaks at its middle, at 2.5, a tenth of the drop height.
    tree.step(0.3);
    EXPECT_TRUE(node->get_position().is_equal_approx(Vector3(0, 2.5f, 0)));
    tree.step(0.3);
    EXPECT_TRUE(node->get_position().is_equal_approx(Vector3()));
}

TEST(TransformUtils, TrembleStaysWithinHalfTheForce) {
    Node3D node;
    for (int i = 0; i < 100; ++i) {
        TransformUtils::tremble(&node, Vector3(2, 0, 4), Vector3(1, 1, 1));
        // Subtracting the base position leaves the shake alone: at most 1 on X and 2 on Z for
        // forces of 2 and 4.
        const Vector3 p = node.get_position() - Vector3(1, 1, 1);
        ASSERT_LE(std::abs(p.x), 1.0f);
        ASSERT_EQ(p.y, 0.0f);
        ASSERT_LE(std::abs(p.z), 2.0f);
    }
}
