/*
 * Flies the homing shot against aim points and victims and checks its path, its random life and
 * how a contact ends it. Each test sets the shot up in a callback that runs before the shot joins
 * the tree, because values such as its life are already fixed when add_follow returns. Shots that
 * may end during a test are held through weak pointers, which turn null once the shot is freed.
 */
#include "game/elements/player/projectiles/player_projectile_hold_follow.h"

#include <gtest/gtest.h>

#include "engine/physics/area_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "game/elements/player/projectiles/projectile_wave_movement.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"

namespace {

using Shot = Player_Projectile_HoldFollow;

struct HoldFollowTest : testing::Test, ShotFixture {
    // The homing shot as its scene makes it: the contact area under a still "WaveMovement".
    template <class F>
    Shot* add_follow(eng::Vector3 at, F&& configure) {
        auto shot = std::make_unique<Shot>();
        shot->set_name("Shot");
        shot->set_position(at);
        shot->hitVFX = named_scene("Spark");
        shot->time_outVFX = named_scene("Fizzle");
        auto* wave = shot->add_new<Projectile_WaveMovement>("WaveMovement");
        // With no sway the contact area stays centred on the shot, so contacts depend on the
        // shot's own position alone.
        wave->amplitude = 0.0f;
        auto* area = wave->add_new<eng::Area3D>("Area");
        area->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.25f));
        configure(*shot);
        return elements->add_child(std::move(shot));
    }
    Game* game = add_game();
};

TEST_F(HoldFollowTest, WithNothingToFollowItFliesStraightAhead) {
    // The aim point lies 45 degrees off the path, so any homing on it would show up as a drift in
    // x.
    add_aim_point(eng::Vector3(5, 0, -5));
    Shot* shot = add_follow(eng::Vector3::ZERO, [](Shot&) {});  // homes on fingers, and none is down
    step(60);
    EXPECT_NEAR(shot->get_global_position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(shot->get_global_position().z, -5.0f, 0.01f) << "5 units a second along its facing";
}

TEST_F(HoldFollowTest, ItTurnsTowardTheEnemyAtItsLinearSpeedOnceTheFollowHasRampedIn) {
    add_aim_point(eng::Vector3(6, 0, 0));
    Shot* shot = add_follow(eng::Vector3::ZERO, [](Shot& s) {
        s.type = Shot::Target_Type::Enemy;
        // The ramp lasts the product of these two values, 0.5 x 2 = 1 s. After 1 step the follow
        // is near 1/60, and after 31 steps near 0.52.
        s.time_until_full_follow = 0.5;
        s.turning_speed_duration_multiplier = 2.0;
    });
    step(1);
    EXPECT_LT(shot->full_follow, 0.05f) << "the follow ramps in over 1 s";
    step(30);
    EXPECT_NEAR(shot->full_follow, 0.5f, 0.05f);
    const eng::Vector3 before = shot->get_global_position();
    step(1);
    EXPECT_NEAR((shot->get_global_position() - before).length(), 5.0f / 60.0f, 1e-3f);
    // The shot faces along -z, hence the sign. It starts with x = 0, and a value above 0.5 means
    // it has turned more than 30 degrees toward the enemy.
    EXPECT_GT(-shot->get_global_basis().z_axis().x, 0.5f) << "facing toward the enemy";
}

TEST_F(HoldFollowTest, ItTimesOutAfterItsRandomLifeWithItsTimeOutEffect) {
    const eng::Weak<Shot> shot = add_follow(eng::Vector3::ZERO, [](Shot& s) {
        s.time_out = 1.0;
        s.time_out_range = 0.5;
    });
    const double life = shot->get_actual_time_out();
    // The range is spread evenly around the middle value: 1.0 - 0.25 to 1.0 + 0.25.
    EXPECT_GE(life, 0.75);
    EXPECT_LE(life, 1.25);
    // The cast rounds down, so this stops at least one whole step before the end. A life of 0.99 s
    // is 59.4 steps: 58 are taken here, and the 3 below bring it to 61.
    step(int(life * 60.0) - 1);
    EXPECT_TRUE(shot.get());
    step(3);
    EXPECT_FALSE(shot.get());
    EXPECT_EQ(count_in_elements("Fizzle"), 1);
    EXPECT_EQ(count_in_elements("Spark"), 0);
}

TEST_F(HoldFollowTest, ARefusedHitEndsTheShotAllTheSame) {
    eng::Node3D* enemy = add_victim(level, "Enemy", eng::Vector3(0.4f, 0, 0));
    // The immunity outlasts the test, so the contact happens but the damage is refused. The shot
    // still ends and shows its hit effect.
    Health::FindHealth(enemy)->set_immunity_mark(10.0f);
    // With both speed limits at 0 the shot stays put and touches the enemy from where it was born.
    const eng::Weak<Shot> shot =
        add_follow(eng::Vector3::ZERO, [](Shot& s) { s.linear_velocity_min = s.linear_velocity_max = 0.0f; });
    step(2);
    EXPECT_FALSE(shot.get());
    EXPECT_FLOAT_EQ(taken(enemy), 0.0f);
    EXPECT_EQ(count_in_elements("Spark"), 1);
}

TEST_F(HoldFollowTest, TwoContactsInOneStepEndTheShotOnce) {
    eng::Node3D* left = add_victim(level, "Left", eng::Vector3(-0.4f, 0, 0));
    eng::Node3D* right = add_victim(level, "Right", eng::Vector3(0.4f, 0, 0));
    add_follow(eng::Vector3::ZERO, [](Shot& s) { s.linear_velocity_min = s.linear_velocity_max = 0.0f; });
    step(2);
    // Either victim may be the one reported first, so only the sum is fixed. Two hits would make
    // 0.2.
    EXPECT_NEAR(taken(left) + taken(right), 0.1f, 1e-4f) << "one hit of the two contacts";
    EXPECT_EQ(count_in_elements("Spark"), 1);
}

}  // namespace
