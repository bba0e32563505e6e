/*
 * Checks that the model's y axis is derived from its z axis, once with an added up vector when it
 * becomes ready and then, if asked, without it on each frame.
 */
#include "game/systems/graphics/skewed_model.h"

#include <gtest/gtest.h>

#include "engine/math/basis.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(SkewedModel, ShearsItsYAxisWithTheUpTermWhenReadyAndWithoutItEveryFrame) {
    SceneTree tree;
    auto* model = tree.get_root()->add_new<SkewedModel>();
    // z turned about x by -135 degrees is (0, 0.707, -0.707); ready adds the up vector.
    Basis b = model->get_basis();
    EXPECT_TRUE(b.y_axis().is_equal_approx(Vector3(0, 1.70711f, -0.70711f)));
    EXPECT_TRUE(b.x_axis().is_equal_approx(Vector3(1, 0, 0)));
    EXPECT_TRUE(b.z_axis().is_equal_approx(Vector3(0, 0, 1)));
    // `calculateEveryFrame` is still off, so a step leaves the basis from ready alone.
    tree.step(1.0 / 60);
    EXPECT_TRUE(model->get_basis().y_axis().is_equal_approx(b.y_axis()));

    model->calculateEveryFrame = true;
    tree.step(1.0 / 60);
    b = model->get_basis();
    // The new y axis is worked out from z, which the shear leaves unchanged, so repeated frames do
    // not add up.
    EXPECT_TRUE(b.y_axis().is_equal_approx(Vector3(0, 0.70711f, -0.70711f)));
    EXPECT_TRUE(b.z_axis().is_equal_approx(Vector3(0, 0, 1)));
}
