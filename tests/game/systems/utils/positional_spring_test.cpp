/*
 * Moves or turns a parent and checks that the spring node trails behind it in world space. Each
 * frame closes a fixed share of the remaining gap, given by the late values. The up and down
 * values are set alike, so the direction of the change makes no difference here.
 */
#include "game/systems/utils/positional_spring.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

TEST(PositionalSpring, ItFollowsItsParentWithALagOrNotAtAllByItsChance) {
    for (float chance : {1.0f, 0.0f}) {
        eng::SceneTree tree;
        auto* parent = tree.get_root()->add_new<eng::Node3D>();
        auto made = std::make_unique<PositionalSpring>();
        // At 1 the spring is always switched off and at 0 never, which takes the chance out of the
        // test.
        made->random_chance_wont_work = chance;
        made->late_position_down = made->late_position_up = 0.5f;
        made->set_position(eng::Vector3(0, 1, 0));
        PositionalSpring* spring = parent->add_child(std::move(made));
        tree.step_frames(1);
        EXPECT_EQ(spring->is_active(), chance == 0.0f);
        parent->set_position(eng::Vector3(4, 0, 0));
        tree.step_frames(1);
        // Active, it covers half of the 4 units in one frame; inactive, it moves rigidly with its
        // parent.
        const eng::Vector3 expected = chance == 0.0f ? eng::Vector3(2, 1, 0) : eng::Vector3(4, 1, 0);
        EXPECT_TRUE(spring->get_global_position().is_equal_approx(expected)) << chance;
        // Thirty more halvings shrink the 2 units left to about 2e-9.
        tree.step_frames(30);
        EXPECT_TRUE(spring->get_global_position().is_equal_approx(eng::Vector3(4, 1, 0))) << chance;
    }
}

TEST(PositionalSpring, ItTurnsAfterItsParentAndStaysARotation) {
    eng::SceneTree tree;
    auto* parent = tree.get_root()->add_new<eng::Node3D>();
    auto made = std::make_unique<PositionalSpring>();
    made->random_chance_wont_work = 0.0f;
    made->late_rotation_down = made->late_rotation_up = 0.1f;
    PositionalSpring* spring = parent->add_child(std::move(made));
    tree.step_frames(1);
    parent->set_rotation(eng::Vector3(0, 1, 0));
    tree.step_frames(1);
    EXPECT_NEAR(spring->get_global_rotation().y, 0.1f, 1e-4f);
    const eng::Basis b = spring->get_global_basis();
    // Blending the axes directly would shorten them, to about 0.96 for a tenth of the way along a
    // turn of 1 radian, so unit length and right angles show a true rotation.
    EXPECT_NEAR(b.x_axis().length(), 1.0f, 1e-5f);
    EXPECT_NEAR(b.x_axis().dot(b.y_axis()), 0.0f, 1e-5f);
}

}  // namespace
