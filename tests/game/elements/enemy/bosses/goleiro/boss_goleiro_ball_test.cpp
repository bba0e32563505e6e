/*
 * Drives the ball from its own scene with strikes, fingers and an enemy, and reads back its speed,
 * direction, state and signals. BallWorld places the ball and counts its hit_player signals; its
 * play moves frames and clock together, so time windows can be written as frame counts. The ball
 * begins inactive and still, so hit or start has to come before any movement.
 */
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"

#include <gtest/gtest.h>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/health/health.h"
#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"

namespace {

// A ball on the ground at the origin, in a world of fingers.
struct BallWorld : FingerWorld {
    BallWorld() {
        ball = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Boss_Goleiro_Ball::SCENE_PATH)->instantiate_as<Boss_Goleiro_Ball>());
        ball->hit_player.connect(ball, [this] { ++touches; });
        step();
    }
    // Frames with the real-time clock running along.
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            // 17 ms is close to one frame at 60 per second, so n frames move the clock by 17n ms:
            // 24 frames make 408 ms.
            advance_msec(17);
            step();
        }
    }
    Boss_Goleiro_Ball* ball = nullptr;
    int touches = 0;
};

TEST(Boss_Goleiro_Ball, StrikesSpeedTheBallByTheirEnergyAndABoostThatFadesInASecond) {
    struct Case {
        eng::Vector3 energy;
        bool power;
        float speed;
    };
    // Direction comes from the energy and speed from its length: without power, energy 1 gives
    // 3.25 and 0.5 gives 2.65, while 1 with power gives 7.
    for (const Case& c : {Case{{1, 0, 0}, false, 3.25f}, Case{{0, 0, -1}, true, 7.0f},
                          Case{{0.5f, 0, 0}, false, 2.65f}, Case{{0.25f, 0, 0}, true, 4.75f}}) {
        BallWorld world;
        world.ball->hit(c.energy, c.power);
        EXPECT_NEAR(world.ball->get_ball_speed(), c.speed, 1e-4f);
        EXPECT_NEAR(world.ball->get_ball_direction().dot(c.energy.normalized()), 1.0f, 1e-5f);
        EXPECT_NEAR(world.ball->get_speed().length(), c.speed + 5.0f, 1e-4f) << "the boost rides on top";
        // 62 frames are just over a second, so the boost of 5 must be gone completely while the
        // ball stays in play.
        world.play(62);
        EXPECT_FLOAT_EQ(world.ball->boost_value, 0.0f);
        EXPECT_TRUE(world.ball->is_active());
    }
}

TEST(Boss_Goleiro_Ball, ARestingFingerSlowsTheBallAndIsBouncedOff) {
    struct Case {
        float speed;
        float after;  // capped, then bounced with its extra speed
    };
    // A fast ball loses speed to the finger and a slow one gains: 4 leaves with 2.25, but 1 leaves
    // with 1.25.
    for (const Case& c : {Case{4.0f, 2.25f}, Case{1.5f, 1.35f}, Case{1.0f, 1.25f}}) {
        BallWorld world;
        world.ball->start(true);
        world.ball->set_speed(c.speed);
        world.press(0, eng::Vector3(0.0f, 0.0f, -1.05f));
        // 20 frames move the clock by 340 ms, inside the half second in which a further contact is
        // not counted.
        world.play(20);
        EXPECT_EQ(world.touches, 1) << c.speed;
        EXPECT_NEAR(world.ball->get_ball_speed(), c.after, 1e-3f) << c.speed;
        EXPECT_GT(world.ball->get_ball_direction().z, 0.9f) << "back toward the player";
    }
}

TEST(Boss_Goleiro_Ball, FingerContactsWithinHalfASecondCountOnce) {
    BallWorld world;
    world.ball->stop();
    world.press(0, eng::Vector3(0.0f, 0.0f, -0.5f));
    world.play(24);  // 0.41 s of contact
    EXPECT_EQ(world.touches, 1);
    // Eight more frames make 32 in all, or 544 ms, so a finger that was not lifted counts once
    // more.
    world.play(8);
    EXPECT_EQ(world.touches, 2);
}

TEST(Boss_Goleiro_Ball, StatesGuardTheHealthAndAKickOffGoesTowardTheChosenSide) {
    BallWorld world;
    Health* health = dynamic_cast<Health*>(world.ball->get_node_or_null("Health"));
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(world.ball->get_state(), Boss_Goleiro_Ball::State::Untouchable);
    EXPECT_EQ(world.ball->get_speed(), eng::Vector3()) << "an inactive ball does not move";
    world.ball->start(false);
    EXPECT_EQ(world.ball->get_state(), Boss_Goleiro_Ball::State::Hittable);
    EXPECT_TRUE(health->invulnerable);
    EXPECT_NEAR(world.ball->get_ball_velocity().z, 2.0f, 1e-6f);
    world.ball->set_damaging();
    EXPECT_FALSE(health->invulnerable);
    health->kill();
    world.play(2);
    EXPECT_EQ(world.ball->get_state(), Boss_Goleiro_Ball::State::Hittable) << "worn down, it is safe again";
    // The y of 5 is dropped, not turned into speed along the ground: x stays 1.
    world.ball->set_ball_velocity(eng::Vector3(1.0f, 5.0f, 0.0f));
    EXPECT_EQ(world.ball->get_ball_velocity(), eng::Vector3(1.0f, 0.0f, 0.0f)) << "it keeps to the ground";
}

TEST(Boss_Goleiro_Ball, KillsTheEnemyItRunsIntoAndIsPushedOn) {
    BallWorld world;
    auto* enemy = world.tree.get_root()->add_new<eng::StaticBody3D>("Enemy");
    enemy->add_to_group("enemy_position");
    // The box reaches from z -2 to z -1, in the way of a ball started toward -Z.
    enemy->set_position(eng::Vector3(0.0f, 0.5f, -1.5f));
    enemy->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1, 1, 1)));
    auto* health = enemy->add_new<Health>("Health");
    health->max_amount = 3.0f;
    int hits = 0;
    world.ball->hit_enemy.connect(world.ball, [&hits] { ++hits; });
    world.ball->start(true);
    world.play(30);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(health->is_alive());
}

}  // namespace
