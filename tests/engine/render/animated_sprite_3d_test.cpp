/*
 * Plays frame animations on a sprite with a fixed time step and checks the shown frame together
 * with the order of the emitted signals. A shared fixture builds two animations and turns each
 * signal into a log line. Tests start playback, step the tree and compare both the frame and the
 * log. The frames carry no textures, since only timing matters here.
 */
#include "engine/render/animated_sprite_3d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;

// "walk": four frames at 10 per second, the third lasting twice as long; "once": three frames, no loop.
struct Fixture {
    // The tree must be declared before the sprite, because members are initialised in this order
    // and the sprite is created inside the tree.
    SceneTree tree;
    AnimatedSprite3D* sprite = tree.get_root()->add_new<AnimatedSprite3D>();
    std::vector<std::string> log;

    Fixture() {
        auto frames = std::make_shared<SpriteFrames>();
        frames->add_animation("walk");
        frames->set_animation_speed("walk", 10);
        // A duration is a multiple of the base frame time. At 10 per second the four frames last
        // 0.1, 0.1, 0.2 and 0.1 s, so one cycle takes 0.5 s.
        for (double d : {1.0, 1.0, 2.0, 1.0}) frames->add_frame("walk", nullptr, d);
        frames->add_animation("once");
        frames->set_animation_speed("once", 10);
        frames->set_animation_loop("once", false);
        for (int i = 0; i < 3; ++i) frames->add_frame("once", nullptr);
        sprite->set_sprite_frames(frames);
        // Connected after the frames are set, so the log holds only what playback causes. The
        // handlers capture this, so a fixture must not be copied or moved.
        sprite->animation_finished.connect([this] { log.push_back("finished"); });
        sprite->animation_looped.connect([this] { log.push_back("looped"); });
        sprite->animation_changed.connect([this] { log.push_back("changed " + sprite->get_animation()); });
    }
};

}  // namespace

TEST(AnimatedSprite3D, StepsFramesByTheirDurationsAndReportsEachCycle) {
    Fixture f;
    f.sprite->play("walk");
    std::vector<int> seen;
    // Three steps are 0.05 s and each later six are 0.1 s, which keeps samples away from frame
    // boundaries, where rounding could pick either side. The samples run from 0.05 to 1.15 s,
    // passing the cycle ends at 0.5 and 1.0 s.
    f.tree.step_frames(3, kFrame);  // sample in the middle of each tenth of a second
    for (int i = 0; i < 12; ++i) {
        seen.push_back(f.sprite->get_frame());
        f.tree.step_frames(6, kFrame);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 3, 0, 1, 2, 2, 3, 0, 1}));
    EXPECT_EQ(f.log, (std::vector<std::string>{"changed walk", "looped", "looped"}));
}

TEST(AnimatedSprite3D, OneShotFinishesOnItsLastFrameAndPlayStartsItOver) {
    Fixture f;
    f.sprite->play("once");
    // The animation lasts 0.3 s, or 18 steps, so 21 steps run past its end.
    f.tree.step_frames(21, kFrame);
    EXPECT_EQ(f.sprite->get_frame(), 2);
    EXPECT_EQ(f.sprite->get_frame_progress(), 1.0);
    EXPECT_FALSE(f.sprite->is_playing());
    // Without a name it replays the current animation, so no second change is logged.
    f.sprite->play();
    EXPECT_EQ(f.sprite->get_frame(), 0);
    EXPECT_TRUE(f.sprite->is_playing());
    EXPECT_EQ(f.log, (std::vector<std::string>{"changed once", "finished"}));
}

TEST(AnimatedSprite3D, PlaysBackwardsToTheFirstFrame) {
    const bool by_scale[] = {false, true};
    for (bool scale : by_scale) {
        Fixture f;
        if (scale) {
            f.sprite->set_speed_scale(-1);
            // The last argument starts from the end. It is needed because the negative scale alone
            // reverses the direction but does not choose the starting frame.
            f.sprite->play("once", 1.0, true);
        } else {
            f.sprite->play_backwards("once");
        }
        EXPECT_EQ(f.sprite->get_frame(), 2);
        // After 0.15 s, one and a half frames have been played back from the end, which is the
        // middle of frame 1. Twelve more steps make 0.35 s, past the 0.3 s length.
        f.tree.step_frames(9, kFrame);
        EXPECT_EQ(f.sprite->get_frame(), 1) << scale;
        f.tree.step_frames(12, kFrame);
        EXPECT_EQ(f.sprite->get_frame(), 0) << scale;
        EXPECT_EQ(f.log, (std::vector<std::string>{"changed once", "finished"})) << scale;
    }
}

TEST(AnimatedSprite3D, OneLongStepRunsEveryCycle) {
    Fixture f;
    f.sprite->set_speed_scale(63);  // one frame covers 1.05 s of a 0.5 s cycle
    f.sprite->play("walk");
    f.tree.step(kFrame);
    EXPECT_EQ(f.sprite->get_frame(), 0);
    // Two whole cycles use 1.0 s of the 1.05 s. The remaining 0.05 s is half of the first frame's
    // 0.1 s.
    EXPECT_NEAR(f.sprite->get_frame_progress(), 0.5, 1e-6);
    EXPECT_EQ(f.log, (std::vector<std::string>{"changed walk", "looped", "looped"}));
}

TEST(AnimatedSprite3D, UnknownAnimationIsAnErrorAndChangesNothing) {
    Fixture f;
    f.sprite->play("walk");
    int errors = 0;
    const int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    f.sprite->play("run");
    // The listener refers to a local counter, so it has to go before that counter does.
    Log::remove_listener(id);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(f.sprite->get_animation(), "walk");
}
