/*
 * Steps a CPUParticles2D in a scene tree by fixed frames and counts the live particles, to pin how
 * emission is spread over a lifetime and how it stops and restarts.
 */
#include "engine/ui/cpu_particles_2d.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct Particles2DTest : testing::Test {
    eng::SceneTree tree;
    eng::CPUParticles2D* particles = tree.get_root()->add_new<eng::CPUParticles2D>();

    // Rounds to whole frames: 0.1 s gives 6.
    void step_seconds(double seconds) { tree.step_frames(int(seconds / FRAME + 0.5)); }
};

TEST_F(Particles2DTest, SlotsEmitSpreadOverTheCycleAndLiveTheirLifetime) {
    particles->set_amount(4);
    particles->set_lifetime(1.0);
    step_seconds(0.1);
    EXPECT_EQ(particles->get_active_count(), 1);
    step_seconds(0.5);
    // With 4 slots over 1 second a slot starts every 0.25 s, so 0.6 s in, the slots of 0, 0.25 and
    // 0.5 s are alive.
    EXPECT_EQ(particles->get_active_count(), 3);
    step_seconds(1.0);
    EXPECT_EQ(particles->get_active_count(), 4) << "each slot emits again as its particle dies";
}

TEST_F(Particles2DTest, StoppedEmitterRunsEmptyAndRestartEmitsAgain) {
    particles->set_amount(3);
    particles->set_lifetime(0.5);
    step_seconds(0.6);
    EXPECT_EQ(particles->get_active_count(), 3);
    particles->set_emitting(false);
    step_seconds(0.6);
    EXPECT_EQ(particles->get_active_count(), 0);
    particles->restart();
    EXPECT_TRUE(particles->is_emitting());
    step_seconds(0.05);
    EXPECT_EQ(particles->get_active_count(), 1);
}

}  // namespace
