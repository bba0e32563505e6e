/*
 * The goalkeeper boss is loaded alone into a scene tree and put directly into the situation that
 * each test needs, by setting its speed, distance, target or cooldown. Stepping frames then shows
 * how the body bounces or locks at its limit and how it brakes. Two more tests check that setting
 * the vulnerable state applies both damage reduction and animation, and under which conditions a
 * ball that reaches the sensor is captured.
 */
#include "game/elements/enemy/bosses/goleiro/ai_boss_goleiro.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "game/systems/health/health.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Ju alone, ready to follow.
struct Keeper {
    Keeper() {
        boss = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Boss_Goleiro::SCENE_PATH)->instantiate_as<Boss_Goleiro>());
        // The boss is not ready to move at once; after these 8 frames the tests can rely on
        // readied being true.
        tree.step_frames(8);
    }
    eng::SceneTree tree;
    Boss_Goleiro* boss = nullptr;
};

// Between the two hard hits, 0.6 more speed adds 0.15 s of lock. A hit at 1.9 does not lock, so
// the threshold lies above that and not above 2.4.
TEST(Boss_Goleiro, AHardLimitHitLocksByItsSpeedAndASoftOneBouncesAtHalfSpeed) {
    struct Case {
        float speed;
        double lock_seconds;  // 0: no lock
    };
    for (const Case& c : {Case{2.4f, 1.35}, Case{3.0f, 1.5}, Case{1.9f, 0.0}}) {
        Keeper k;
        Boss_Goleiro& b = *k.boss;
        ASSERT_TRUE(b.readied);
        // No spring and no braking: the body reaches the limit at the speed it was given.
        b.velocity_add = 0.0f;
        b.velocity_depreciation_targetless = 0.0f;
        // The gap of 0.01 is smaller than one frame of travel even for the slowest case, 1.9 / 60
        // or about 0.03, so the limit is hit in the very next step.
        b.curr_distance = b.limit_distance - 0.01f;
        b.curr_velocity = c.speed;
        k.tree.step(kFrame);
        EXPECT_NEAR(b.curr_velocity, -c.speed / 2.0f, 1e-3f) << "every limit hit turns the body back";
        EXPECT_EQ(b.locked, c.lock_seconds > 0.0) << c.speed;
        if (c.lock_seconds == 0.0) continue;
        k.tree.step(kFrame);
        EXPECT_NEAR(b.curr_velocity, -b.curr_distance, 1e-4f) << "held, it waits to head home";
        EXPECT_EQ(b.get_current_velocity(), eng::Vector3()) << "a locked body reports no speed";
        // For a lock of 1.35 s, or 81 frames, this stops a few frames short of the end and the
        // next 4 go past it. The end of the lock is thus pinned to a small window without
        // demanding an exact frame.
        k.tree.step_frames(int(c.lock_seconds * 60.0) - 4);
        EXPECT_TRUE(b.locked) << c.speed;
        k.tree.step_frames(4);
        EXPECT_FALSE(b.locked) << c.speed;
        EXPECT_LT(b.get_current_velocity().x, 0.0f) << "it heads back toward its origin";
    }
}

TEST(Boss_Goleiro, TheBodyBrakesHarderWithoutATarget) {
    struct Case {
        bool target;
        float after;  // the speed 0.2 s after 2
    };
    for (const Case& c : {Case{false, 1.0f}, Case{true, 1.8f}}) {
        Keeper k;
        Boss_Goleiro& b = *k.boss;
        auto* target = k.tree.get_root()->add_new<eng::Node3D>("Target");
        // The target stands at the body's origin and the pull is switched off below, so braking is
        // the one thing that changes the speed. Over 12 frames, 0.2 s, it drops by 1 without a
        // target and by 0.2 with one.
        target->set_global_position(b.origin_global);
        if (c.target) b.set_target(target);
        b.velocity_add = 0.0f;
        b.curr_velocity = 2.0f;
        k.tree.step_frames(12);
        EXPECT_NEAR(b.curr_velocity, c.after, 1e-3f) << c.target;
        // The node's position follows from the distance: it is the origin plus the current
        // distance along x.
        EXPECT_NEAR(b.get_position().x - b.origin.x, b.curr_distance, 1e-5f);
    }
}

TEST(Boss_Goleiro, EveryStateAssignmentAppliesItsReductionAndAnimation) {
    Keeper k;
    Boss_Goleiro& b = *k.boss;
    // The boss is already in the normal state here, so this shows that an assignment takes effect
    // even when the value does not change.
    b.set_vulnerable(false);
    EXPECT_EQ(b.get_special_animation(), "stand_up") << "Normal again still stands up";
    EXPECT_FLOAT_EQ(b.health()->damage_reduction, b.normal_damage_reduction);
    b.set_vulnerable();
    EXPECT_FLOAT_EQ(b.health()->damage_reduction, b.vulnerable_damage_reduction);
    // In 90 frames, 1.5 s, the opening animation gives way to the loop. The same time below lets
    // the standing up end and clears the special animation.
    k.tree.step_frames(90);
    EXPECT_EQ(b.get_special_animation(), "vulnerable_loop");
    b.set_vulnerable(false);
    EXPECT_EQ(b.get_special_animation(), "stand_up");
    k.tree.step_frames(90);
    EXPECT_EQ(b.get_special_animation(), "");
}

TEST(Boss_Goleiro, AKickNeedsTheCooldownOverAndNoSpecialAnimation) {
    struct Case {
        const char* special;  // empty: none
        double cooldown;
        bool kicks;
    };
    for (const Case& c :
         {Case{"", 0.0, true}, Case{"", 1.0, false}, Case{"speech", 0.0, false}, Case{"cheer", 0.0, false}}) {
        // A new boss for each case, so that a captured ball or a running animation does not carry
        // over into the next one.
        Keeper k;
        Boss_Goleiro& b = *k.boss;
        auto* ball = k.tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Boss_Goleiro_Ball::SCENE_PATH)->instantiate_as<Boss_Goleiro_Ball>());
        if (*c.special) eng::start(b.play_special(c.special, true));
        b.attack_cooldown = c.cooldown;
        // The sensor's handler is called directly, so the result does not depend on the ball's
        // movement or on collisions. A cooldown of 1 or a running special animation is enough by
        // itself to prevent the capture.
        b.on_sensor_entered(ball);
        EXPECT_EQ(b.get_captured_ball() == ball, c.kicks) << c.special << " " << c.cooldown;
    }
}

}  // namespace
