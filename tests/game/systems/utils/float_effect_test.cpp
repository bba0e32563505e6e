/*
 * Checks the height of a bobbing node and the ellipse added to it, with a fixed and with a random
 * phase. The position set before entering the tree is the centre of the movement, and the first
 * frame shows time 0.
 */
#include "game/systems/utils/float_effect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

TEST(FloatEffect, BobsFromItsPhaseAndAddsItsEllipse) {
    eng::SceneTree tree;
    auto made = std::make_unique<FloatEffect>();
    made->offset01 = 0.25f;
    made->ellipsis_amplitude = eng::Vector2(0.5f, 2.0f);
    made->set_position(eng::Vector3(1, 0, 0));
    FloatEffect* bob = tree.get_root()->add_child(std::move(made));
    tree.step_frames(1);
    // At t = 0: the sine at its quarter phase, the ellipse at (0, -amp.y, 0) in the parent's xy plane.
    EXPECT_TRUE(bob->get_position().is_equal_approx(eng::Vector3(1, 1 - 2, 0)));
    tree.step_frames(59);
    // Sixty frames have run but the first was at t = 0, so 59/60 s have passed. One turn takes a
    // second, which puts t 6 degrees short of a full turn.
    const float t = 59.0f / 60.0f * eng::TAU;
    const eng::Vector3 expected(1 + std::sin(t) * 0.5f, std::sin(t + eng::TAU / 4) - std::cos(t) * 2.0f, 0);
    EXPECT_TRUE(bob->get_position().is_equal_approx(expected));
}

TEST(FloatEffect, ARandomOffsetDrawsThePhaseWhenReady) {
    eng::SceneTree tree;
    auto made = std::make_unique<FloatEffect>();
    made->random_offset = true;
    FloatEffect* bob = tree.get_root()->add_child(std::move(made));
    EXPECT_GE(bob->offset01, 0.0f);
    EXPECT_LT(bob->offset01, 1.0f);
    tree.step_frames(1);
    // On the first frame t is 0, so the height depends on the drawn phase alone.
    EXPECT_NEAR(bob->get_position().y, std::sin(bob->offset01 * eng::TAU), 1e-5f);
}

}  // namespace
