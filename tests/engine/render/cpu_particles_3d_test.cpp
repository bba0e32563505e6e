/*
 * Runs a particle emitter with fixed steps and checks how many particles are alive, when it
 * reports its end, and what reaches the renderer. Counts follow from the lifetime, the amount and
 * the number of steps, so a change to one of them means working out the others again.
 */
#include "engine/render/cpu_particles_3d.h"

#include <gtest/gtest.h>

#include "engine/render/camera_3d.h"
#include "engine/render/render_service.h"
#include "engine/render/sphere_mesh.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(CPUParticles3D, OneShotEmitsItsAmountFallsAndFinishesOnce) {
    SceneTree tree;
    // Gives the frame a view pass, which the test reads further down.
    tree.get_root()->add_new<Camera3D>()->set_position(Vector3(0, 0, 10));
    auto* particles = tree.get_root()->add_new<CPUParticles3D>();
    particles->set_mesh(std::make_shared<SphereMesh>());
    particles->set_amount(10);
    particles->set_lifetime(0.5);
    particles->set_one_shot(true);
    // Full explosiveness releases the whole amount at the start of the cycle, so all ten are alive
    // after two steps.
    particles->set_explosiveness_ratio(1.0f);
    int finished = 0;
    particles->finished.connect([&] { ++finished; });
    tree.step_frames(2, 1.0 / 60);
    EXPECT_EQ(particles->get_active_count(), 10);
    // Refers into the last rendered frame, so it is read before the tree steps again.
    const ViewPass& pass = RenderService::of(tree).get_last_frame().passes[0];
    ASSERT_EQ(pass.items.size(), 1u);
    ASSERT_NE(pass.items[0].instances, nullptr);
    EXPECT_EQ(pass.items[0].instances->size(), 10u);
    EXPECT_LT(pass.items[0].instances->front().transform.origin.y, 0.0f);  // gravity pulls them down

    // Forty steps are 0.67 s, longer than the 0.5 s lifetime, so every particle has expired.
    // Another forty check that the signal is not repeated.
    tree.step_frames(40, 1.0 / 60);
    EXPECT_EQ(particles->get_active_count(), 0);
    EXPECT_FALSE(particles->is_emitting());
    EXPECT_EQ(finished, 1);
    tree.step_frames(40, 1.0 / 60);
    EXPECT_EQ(finished, 1);
    particles->restart();
    tree.step_frames(2, 1.0 / 60);
    EXPECT_EQ(particles->get_active_count(), 10);
}

TEST(CPUParticles3D, ContinuousEmissionSpreadsOverTheCycleAndAmountRatioThinsIt) {
    SceneTree tree;
    auto* particles = tree.get_root()->add_new<CPUParticles3D>();
    particles->set_amount(20);
    particles->set_lifetime(1.0);
    tree.step_frames(30, 1.0 / 60);
    // Thirty steps are half of the one-second lifetime, so half of the 20 are out. The tolerance
    // allows for the particle due right at that moment.
    EXPECT_NEAR(particles->get_active_count(), 10, 1);
    tree.step_frames(60, 1.0 / 60);
    EXPECT_EQ(particles->get_active_count(), 20);
    particles->set_amount_ratio(0.5f);
    // Existing particles live out their time, so a full lifetime has to pass before only 20 * 0.5
    // = 10 remain.
    tree.step_frames(60, 1.0 / 60);
    EXPECT_EQ(particles->get_active_count(), 10);
}

TEST(CPUParticles3D, PreProcessTimeStartsItFull) {
    SceneTree tree;
    auto particles = std::make_unique<CPUParticles3D>();
    // Set up before entering the tree, because the simulation ahead of time runs on entry. No step
    // follows, yet all twelve are alive.
    particles->set_amount(12);
    particles->set_pre_process_time(2.0);
    CPUParticles3D* p = tree.get_root()->add_child(std::move(particles));
    EXPECT_EQ(p->get_active_count(), 12);
}
