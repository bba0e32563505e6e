/*
 * Spins a node for one second at a quarter turn per second, with the speed given once in radians
 * and once in degrees, and expects the same end pose.
 */
#include "game/systems/utils/constant_rotation.h"

#include <gtest/gtest.h>

#include "engine/math/math_funcs.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

TEST(ConstantRotation, TurnsAboutItsAxisAtItsSpeedGivenInRadiansOrDegrees) {
    struct Case {
        float velocity;
        bool degrees;
    };
    for (const Case& c : {Case{eng::PI / 2, false}, Case{90.0f, true}}) {
        eng::SceneTree tree;
        auto made = std::make_unique<ConstantRotation>();
        made->axis = eng::Vector3(0, 2, 0);
        made->angleVelocity = c.velocity;
        made->angle_degrees = c.degrees;
        ConstantRotation* spinner = tree.get_root()->add_child(std::move(made));
        // Entering the tree normalizes the axis, so its length of 2 does not double the speed.
        EXPECT_EQ(spinner->axis, eng::Vector3(0, 1, 0));
        tree.step_frames(60);
        EXPECT_TRUE(spinner->get_basis().x_axis().is_equal_approx(eng::Vector3(0, 0, -1))) << c.degrees;
        // The degrees are converted in the field itself: 90 now reads as PI / 2.
        EXPECT_NEAR(spinner->angleVelocity, eng::PI / 2, 1e-6f);
    }
}

}  // namespace
