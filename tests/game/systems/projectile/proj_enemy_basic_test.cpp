/*
 * Follows a basic enemy shot from the pool through its flight and back. Shots are reused, so the
 * tests check that no changed value survives the return and that a shot ending for several reasons
 * at once is handed back a single time. In between they cover obstacles and the catching up of a
 * shot whose birth lies in the past.
 */
#include "game/systems/projectile/proj_enemy_basic.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/area_3d.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "tests/game/systems/projectile/shot_fixture.h"

namespace {

using enemy_shot_scenes::BASIC;

struct ProjEnemyBasicTest : testing::Test, ShotFixture {};

// A scene whose instances count how often they were placed.
struct Counted : eng::Clones<Counted, eng::Node3D> {
    // Static because the instances are made inside the shot's explosion and the test has no
    // pointer to them. It keeps its value between tests, so it is set to zero before use.
    static inline int made = 0;
    void _ready() override { ++made; }
};

TEST_F(ProjEnemyBasicTest, ReusedShotStartsWithItsOwnMultipliers) {
    auto* shot = shoot<ProjEnemyBasic>(BASIC);
    shot->speedMultiplier = 0.5f;
    shot->speedMultiplierAcceleration = 2.0f;
    shot->vanish();
    step(1);
    ASSERT_FALSE(shot->is_inside_tree());
    auto* again = shoot<ProjEnemyBasic>(BASIC);
    // Has to be the same object, or the checks of the multipliers would say nothing about
    // resetting.
    ASSERT_EQ(again, shot) << "the pool hands the same instance out";
    EXPECT_FLOAT_EQ(again->speedMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(again->speedMultiplierAcceleration, 0.0f);
    step(60);
    EXPECT_NEAR(again->get_position().z, 6.0f, 0.01f) << "its scene's six units a second";
}

TEST_F(ProjEnemyBasicTest, WallStopsItAndAnAreaThatCannotBeHurtLetsItThrough) {
    for (const bool wall : {true, false}) {
        SCOPED_TRACE(wall ? "wall" : "immune area");
        eng::CollisionObject3D* obstacle = nullptr;
        if (wall) {
            obstacle = level->add_new<eng::StaticBody3D>("Wall");
        } else {
            obstacle = level->add_new<eng::Area3D>("Shield");
            add_health(obstacle)->intangible = true;
        }
        obstacle->set_position(eng::Vector3(0, 0, 2));
        obstacle->add_new<eng::CollisionShape3D>(unit_box());
        auto* shot = shoot<ProjEnemyBasic>(BASIC);
        // Forty steps at 6 units a second are 4 units, enough to pass the box at z = 2 completely.
        step(40);
        EXPECT_EQ(shot->is_inside_tree(), !wall);
        if (!wall) {
            EXPECT_GT(shot->get_position().z, 3.0f) << "it flew on through";
        }
        // Removes the obstacle and a shot still in flight, so the second round starts with an
        // empty level.
        for (eng::Node* child : level->get_children()) child->queue_free();
        step(1);
    }
}

TEST_F(ProjEnemyBasicTest, BornInThePastItCatchesUpWithItsAcceleration) {
    auto* shot = shoot<ProjEnemyBasic>(BASIC);
    shot->relativeVelocity = eng::Vector3(0, 0, 10);
    shot->speedMultiplierAcceleration = 1.0f;
    shot->accelerate_to_been_born_in(eng::Time::ticks_usec() - 100'000);
    // The shot is 0.1 s old, so it moves 10 * 0.1 = 1 unit. The distance uses the multiplier from
    // before the growth; with the new 1.1 it would be 1.1 units.
    EXPECT_NEAR(shot->get_position().z, 1.0f, 1e-4f);
    EXPECT_NEAR(shot->speedMultiplier, 1.1f, 1e-5f);
}

TEST_F(ProjEnemyBasicTest, HitAndScreenExitInOneFrameHandItBackOnce) {
    auto* shot = shoot<ProjEnemyBasic>(BASIC);
    Counted::made = 0;
    shot->vfx_explode = std::make_shared<eng::PackedScene>([] { return std::make_unique<Counted>(); });
    step(1);
    auto* wall = add_victim(level, "Wall", eng::Vector3(5, 0, 0));
    // The handler is called directly, and the victim stands off the shot's path, so these calls
    // alone can hurt it.
    shot->on_body_entered(wall);
    shot->vanish();
    shot->on_body_entered(wall);
    step(1);
    EXPECT_EQ(Counted::made, 1) << "one explosion";
    EXPECT_NEAR(taken(wall), 0.2f, 1e-4f) << "one hit";
    ASSERT_FALSE(shot->is_inside_tree());
    EXPECT_EQ(shoot<ProjEnemyBasic>(BASIC), shot);
    // The first call takes the shot out of the pool. Had it been put there twice, this second call
    // would hand out the same instance while it is in use.
    EXPECT_NE(shoot<ProjEnemyBasic>(BASIC), shot) << "it was pooled once, not twice";
}

}  // namespace
