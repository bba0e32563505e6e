/*
 * Moves an emitter by hand and checks the particle ratio it derives from its own speed, including
 * a zero range and a zero time step.
 */
#include "game/elements/vfx/particles_over_speed.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(ParticlesOverSpeed, RatioFollowsTheSpeedAndFallsToZeroWhenItStops) {
    SceneTree tree;
    auto* emitter = tree.get_root()->add_new<ParticlesOverSpeed>();
    std::vector<float> ratios;
    emitter->changed_ratio.connect(&tree, [&](float r) { ratios.push_back(r); });
    for (int i = 0; i < 60; ++i) {
        // 8/60 of a unit in 1/60 s is 8 units a second, which gives a ratio near 1.
        emitter->set_position(emitter->get_position() + Vector3(8.0f / 60.0f, 0, 0));
        tree.step(1.0 / 60);
    }
    EXPECT_NEAR(emitter->get_amount_ratio(), 1.0f, 0.05f);
    const std::size_t moving = ratios.size();
    tree.step_frames(30);
    EXPECT_EQ(emitter->get_amount_ratio(), 0.0f);
    EXPECT_EQ(ratios.back(), 0.0f);
    // The first pair compared lies wholly after the stop. The fall is strict, so 0 may be
    // signalled once but not repeated.
    for (std::size_t i = moving + 1; i < ratios.size(); ++i) EXPECT_LT(ratios[i], ratios[i - 1]);
}

TEST(ParticlesOverSpeed, NoSpeedRangeOrNoTimeGivesNoRatio) {
    SceneTree tree;
    auto* emitter = tree.get_root()->add_new<ParticlesOverSpeed>();
    emitter->speed_max = 0.0f;
    emitter->set_position(Vector3(5, 0, 0));
    tree.step(1.0 / 60);
    EXPECT_EQ(emitter->get_amount_ratio(), 0.0f);
    emitter->speed_max = 8.0f;
    emitter->set_position(Vector3(9, 0, 0));
    // Four units in zero seconds give no usable speed, and the ratio must stay 0.
    tree.step(0.0);
    EXPECT_EQ(emitter->get_amount_ratio(), 0.0f);
}
