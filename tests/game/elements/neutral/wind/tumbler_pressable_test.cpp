/*
 * Checks that a finger on a pressable switches the tumbler on and that lifting it switches the
 * tumbler off again. The prop is wired up completely before it enters the tree, and then one press
 * and one lift are played through the finger world.
 */
#include "game/elements/neutral/wind/tumbler_pressable.h"

#include <gtest/gtest.h>

#include "tests/support/finger_world.h"

namespace {

TEST(TumblerPressable, APressDrivesItByTheFingersHeightAndAReleaseLetsItCoast) {
    FingerWorld world;
    auto made = std::make_unique<eng::Node3D>();
    auto* pressable = made->add_new<Pressable>("Pressable");
    pressable->pressable_area = FingerWorld::add_box_area(pressable, eng::Vector3(2, 2, 2));
    auto* model = made->add_new<eng::Node3D>("Model");
    auto* corner = made->add_new<eng::Node3D>("Corner");
    auto* tumbler = made->add_new<TumblerPressable>("Tumbler");
    tumbler->tumbler = model;
    tumbler->tumble_corner = corner;
    tumbler->pressable = pressable;
    // Starts inactive, so finding it active later can only be the work of the press.
    tumbler->tumbler_active = false;
    world.tree.get_root()->add_child(std::move(made));
    world.step();

    world.press(0, eng::Vector3());
    world.step(3);
    ASSERT_TRUE(pressable->is_pressed());
    EXPECT_TRUE(tumbler->tumbler_active);
    // A finger at height 0 gives a zero target: the prop coasts even while pressed.
    EXPECT_TRUE(tumbler->get_target().is_zero_approx());
    EXPECT_TRUE(model->get_rotation().is_zero_approx());
    world.lift(0);
    // The release is processed while stepping, not by lift() itself.
    world.step(2);
    EXPECT_FALSE(tumbler->tumbler_active);
}

}  // namespace
