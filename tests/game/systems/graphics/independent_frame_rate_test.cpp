/*
 * Steps a scene tree and a hand-driven real-time clock together to show which of the two an
 * animation player and a particle emitter follow. Changing the time scale or pausing slows the
 * tree but not the clock, so the two times drift apart and the results tell them from each other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/anim/animation.h"
#include "engine/core/time.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/graphics/animation_player_independent_frame_rate.h"
#include "game/systems/graphics/cpu_particles_3d_independent_frame_rate.h"

using namespace eng;

namespace {

// A tree whose real-time clock moves 1/60 s a frame, whatever its time scale.
struct RealClockTest : ::testing::Test {
    void SetUp() override {
        Time::set_ticks_source([this] { return usec; });
    }
    // The source captures the fixture, so it must be taken off before the fixture is destroyed.
    void TearDown() override { Time::set_ticks_source(nullptr); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Integer division gives 16,666 microseconds a frame; 30 frames make 0.49998 s, well
            // inside the tolerances.
            usec += 1'000'000 / 60;
            tree.step(1.0 / 60);
        }
    }

    std::uint64_t usec = 5'000'000;
    SceneTree tree;
};

}  // namespace

TEST_F(RealClockTest, TheAnimationPlayerRunsInRealTimeAndCatchesUpAPauseAtOnce) {
    auto* player = tree.get_root()->add_new<AnimationPlayerIndependentFrameRate>();
    player->add_animation("spin", std::make_shared<Animation>(10.0));
    player->play("spin");
    tree.set_time_scale(0.1);
    // Half a real second passes, but only 0.05 s of scaled time; a position near 0.5 shows that
    // the player follows the clock.
    frames(30);
    EXPECT_NEAR(player->get_current_animation_position(), 0.5, 0.02);

    tree.set_paused(true);
    frames(60);
    EXPECT_NEAR(player->get_current_animation_position(), 0.5, 0.02);
    tree.set_paused(false);
    // The 60 paused frames and this one add 61/60 s in a single step, so the position goes from
    // 0.5 to about 1.52.
    frames(1);
    EXPECT_NEAR(player->get_current_animation_position(), 1.5, 0.04);
}

TEST_F(RealClockTest, TheEmitterRunsThroughAFreezeAndNeverLagsAFasterGame) {
    struct Case {
        double time_scale;
        int frames_to_finish;  // a one-shot of 0.5 s
    };
    // The emitter takes the faster of the two times: at scale 0 or 1 the 0.5 s need about 30
    // frames, at scale 2 about 15, with one more frame to finish.
    for (const Case& c : {Case{0.0, 31}, Case{1.0, 31}, Case{2.0, 16}}) {
        SCOPED_TRACE(c.time_scale);
        auto* emitter = tree.get_root()->add_new<CPUParticles3DIndependentFrameRate>();
        emitter->set_one_shot(true);
        emitter->set_lifetime(0.5);
        emitter->set_explosiveness_ratio(1.0f);
        int finished_at = 0;
        int frame = 0;
        emitter->finished.connect(&tree, [&] { finished_at = frame; });
        tree.set_time_scale(c.time_scale);
        // The cap of 40 ends the loop if the signal does not come; `finished_at` then stays 0 and
        // the check fails.
        for (frame = 1; frame <= 40 && !finished_at; ++frame) frames(1);
        EXPECT_NEAR(finished_at, c.frames_to_finish, 1);
        emitter->queue_free();
        // Carries out the queued deletion, because the handler refers to locals of this pass.
        frames(1);
    }
}
