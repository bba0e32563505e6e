/*
 * Times and places a shot that flies away from its parent's centre, and checks its two endings: a
 * delay after it leaves the screen, and a hit. The screen signals are emitted by hand, so the
 * timing does not depend on a camera.
 */
#include "game/systems/projectile/proj_enemy_basic_costellation.h"

#include <gtest/gtest.h>

#include "engine/render/visible_on_screen_notifier_3d.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "tests/game/systems/projectile/shot_fixture.h"

namespace {

struct ProjEnemyBasicCostellationTest : testing::Test, ShotFixture {};

TEST_F(ProjEnemyBasicCostellationTest, VanishesTwoSecondsAfterItsFirstExitEvenIfItCameBack) {
    auto* shot = shoot<ProjEnemyBasic_Costellation>(enemy_shot_scenes::BASIC_COSTELLATION);
    auto* notifier = shot->find_child_of_type<eng::VisibleOnScreenNotifier3D>();
    step(1);
    notifier->screen_exited.emit();
    step(60);
    // Coming back neither stops nor restarts the delay. With 60 steps a second, 60 + 54 steps are
    // 1.9 s after the exit, and 12 more make 2.1 s.
    notifier->screen_entered.emit();
    step(54);
    EXPECT_TRUE(shot->is_inside_tree()) << "1.9 s after leaving";
    step(12);
    EXPECT_FALSE(shot->is_inside_tree());
}

TEST_F(ProjEnemyBasicCostellationTest, FliesOutwardAndEndsOnAHitOfItsDamageNode) {
    auto* centre = level->add_new<eng::Node3D>("Centre");
    // Instantiated directly because shoot() would place it under the level, while this shot needs
    // the scaled centre as its parent.
    auto* shot = dynamic_cast<ProjEnemyBasic_Costellation*>(InstantiateUtils::Instantiate(
        eng::load<eng::PackedScene>(enemy_shot_scenes::BASIC_COSTELLATION), centre, true));
    shot->set_position(eng::Vector3(1, 0, 0));
    shot->velocity = 3.0f;
    centre->set_scale(eng::Vector3(2, 2, 2));
    step(30);
    // In half a second the shot goes from 1 to 1 + 3 * 0.5 = 2.5 in its parent's space, which the
    // scale of 2 turns into 5 in the world.
    EXPECT_NEAR(shot->get_global_position().x, 2.0f * (1.0f + 1.5f), 0.02f) << "outward in the scaled space";
    EXPECT_NEAR(shot->get_global_basis().get_scale().x, 1.0f, 1e-4f) << "it keeps its own size";
    auto* victim = add_victim(level, "Victim", shot->get_global_position() + eng::Vector3(0, 0, 0.4f));
    step(2);
    EXPECT_FLOAT_EQ(taken(victim), 1.0f);
    EXPECT_FALSE(shot->is_inside_tree());
}

}  // namespace
