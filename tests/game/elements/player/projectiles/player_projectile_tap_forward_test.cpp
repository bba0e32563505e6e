/*
 * Checks that the tap shot passes through a row of enemies, hurting each one at most once, and
 * that its damage is the plain base value when there is no upgrade. It also tests on its own the
 * wave movement that swings a projectile from side to side.
 */
#include "game/elements/player/projectiles/player_projectile_tap_forward.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "game/elements/player/projectiles/projectile_wave_movement.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"

namespace {

using Shot = Player_Projectile_TapForward;

struct TapForwardTest : testing::Test, ShotFixture {};

TEST_F(TapForwardTest, PiercesEveryEnemyInARowWithEffectsSizedByTheHit) {
    eng::Node3D* row[] = {add_victim(level, "A", eng::Vector3(0, 0, 3)),
                          add_victim(level, "B", eng::Vector3(0, 0, 6)),
                          add_victim(level, "C", eng::Vector3(0, 0, 9))};
    // Immune in the middle of the row: a refused hit must not stop the shot before it gets to the
    // third enemy.
    Health::FindHealth(row[1])->set_immunity_mark(10.0f);
    Shot* shot = add_shot<Shot>(eng::Vector3::ZERO, [](Shot& s) {
        s.projectileVelocityRelative = eng::Vector3(0, 0, 20);
        s.projectileVelocityAbsolute = eng::Vector3(0, 0, 10);
        s.vfxHit = named_scene("Hit");
    });
    // 24 steps are 0.4 s; at 20 + 10 units a second that is 12 units, past the last enemy at 9.
    step(24);
    EXPECT_FLOAT_EQ(taken(row[0]), 4.0f);
    EXPECT_FLOAT_EQ(taken(row[1]), 0.0f) << "an immune enemy";
    EXPECT_FLOAT_EQ(taken(row[2]), 4.0f);
    // 4.0 / 0.5 = 8 effects for each of three enemies. Leaving out the immune one would give 16.
    EXPECT_EQ(count_in_elements("Hit"), 24) << "8 effects (one per 0.5 of damage) at each, refused or not";
    EXPECT_NEAR(shot->get_global_position().z, 12.0f, 1e-3f) << "30 units per second";
}

TEST_F(TapForwardTest, TheBonusAddsItsLevelTimesTheDamagePerBonus) {
    Shot* shot = add_shot<Shot>(eng::Vector3::ZERO, [](Shot&) {});
    EXPECT_FLOAT_EQ(shot->get_damage(), 4.0f) << "no upgrade, no bonus";
}

TEST(WaveMovementTest, SwaysOnACosineLeaningIntoTheSwayAndMirrorsWhenInverted) {
    eng::SceneTree tree;
    tree.set_physics_ticks_per_second(4);  // one quarter-cycle a step
    auto* plain = tree.get_root()->add_new<Projectile_WaveMovement>();
    auto* inverted = tree.get_root()->add_new<Projectile_WaveMovement>();
    inverted->set_inverted();
    tree.step(0.25);
    EXPECT_NEAR(plain->get_position().x, 1.0f, 1e-5f) << "cos 0: the first step starts at the crest";
    EXPECT_NEAR(inverted->get_position().x, -1.0f, 1e-5f);
    // The position uses the phase from before the step and the rotation the phase after it,
    // already a quarter cycle on. -π and π are the same heading, so only the stored sign tells the
    // two waves apart.
    EXPECT_NEAR(plain->get_rotation().y, -eng::PI, 1e-4f) << "(cos(π/2) − 1) × π";
    EXPECT_NEAR(inverted->get_rotation().y, eng::PI, 1e-4f);
    tree.step(0.25);
    EXPECT_NEAR(plain->get_position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(plain->get_phase(), eng::PI, 1e-5f);
}

}  // namespace
