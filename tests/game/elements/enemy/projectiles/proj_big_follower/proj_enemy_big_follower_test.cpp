/*
 * Follows a big shot through its life: a first burst, a pause, then further bursts in a newly
 * chosen direction. During the first two it stays locked to its shooter and cannot die on what it
 * touches; the end of the pause changes both. The tests fire through one helper, so they share its
 * timing, and they count frames of 1/60 s against it.
 */
#include "game/elements/enemy/projectiles/proj_big_follower/proj_enemy_big_follower.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/basis.h"
#include "engine/physics/static_body_3d.h"
#include "game/systems/pooling/object_pool.h"
#include "tests/game/systems/projectile/shot_fixture.h"

namespace {

struct BigShotTest : testing::Test, ShotFixture {
    // A big shot fired from `shooter`'s place toward +Z and locked to it, as the statues fire it.
    ProjEnemyBigFollower* fire(eng::Node3D* shooter, float delay = 0.5f) {
        auto* shot = shoot<ProjEnemyBigFollower>(ProjEnemyBigFollower::SCENE_PATH, shooter->get_position());
        // With the default delay the first burst covers 2 units by 0.5 s (frame 30), the pause
        // lasts until 1 s (frame 60), and the next burst covers 4 units by 2 s.
        shot->firstBurstDistance = 2.0f;
        shot->firstBurstDuration = 0.5f;
        shot->delay = delay;
        shot->distanceBurst = 4.0f;
        shot->durationBurst = 1.0f;
        shot->idealHeight = 0.0f;
        shot->direction_style = ProjEnemyBigFollower::Direction::GoForward;
        shot->set_basis(eng::Basis::looking_at(eng::Vector3(0, 0, 1)));
        shot->lock_in_vector(shooter, eng::Vector3(0, 0, 1), true);
        return shot;
    }
    eng::Node3D* add_shooter() { return level->add_new<eng::Node3D>("Shooter"); }
};

struct LockCase {
    std::string name;
    bool always_unlock;
    float x_after_three_seconds;  // the shooter slides 1 unit a second sideways
};

class BigShotLock : public BigShotTest, public testing::WithParamInterface<LockCase> {};

TEST_P(BigShotLock, FollowsTheShooterUntilThePauseEndsUnlessKeptLocked) {
    eng::Node3D* shooter = add_shooter();
    ProjEnemyBigFollower* shot = fire(shooter);
    shot->always_unlock_on_redirect = GetParam().always_unlock;
    for (int frame = 0; frame < 180; ++frame) {
        // The shooter moves before the step, at 1/60 a frame. The tolerance of 0.02 below leaves
        // room for the shot to lag by one such move.
        shooter->set_position(shooter->get_position() + eng::Vector3(1.0f / 60.0f, 0, 0));
        step(1);
        if (frame == 50) {
            // Within the first burst and pause the shot keeps the shooter's sideways movement.
            EXPECT_NEAR(shot->get_position().x, shooter->get_position().x, 0.02f);
        }
    }
    // A lock dropped at 1 s leaves the shot at x = 1; a kept one carries it along to the shooter's
    // 3.
    EXPECT_NEAR(shot->get_position().x, GetParam().x_after_three_seconds, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Locks, BigShotLock,
                         testing::Values(LockCase{"DropsTheLockAfterTheFirstPause", true, 1.0f},
                                         LockCase{"KeptLockedFollowsForItsWholeLife", false, 3.0f}),
                         [](const testing::TestParamInfo<LockCase>& info) { return info.param.name; });

TEST_F(BigShotTest, PassesThroughWhatItTouchesBeforeThePauseEndsAndVanishesOnItAfterwards) {
    eng::Node3D* shooter = add_shooter();
    add_victim(level, "NearWall", eng::Vector3(0, 0, 1.0f));
    add_victim(level, "FarWall", eng::Vector3(0, 0, 5.0f));
    ProjEnemyBigFollower* shot = fire(shooter);
    // Frame 55 is 0.92 s, inside the pause. The near wall spans z 0.5 to 1.5, so the shot has
    // passed right through it to rest at 2.
    step(55);
    EXPECT_TRUE(shot->is_valid()) << "the first burst crossed the near wall and the pause is still on";
    EXPECT_NEAR(shot->get_position().z, 2.0f, 0.05f);
    EXPECT_FALSE(shot->can_die());
    step(10);
    EXPECT_TRUE(shot->can_die());
    // This ends at frame 140, or 2.33 s. The second burst runs from z = 2 toward 6 and meets the
    // far wall's face at 4.5.
    step(75);
    EXPECT_FALSE(shot->is_valid()) << "the second burst reached the far wall";
}

TEST_F(BigShotTest, ZeroPauseAndEmptyBurstsTakeAFrameAPassAndTurnDownTheScreenWithoutFingers) {
    eng::Node3D* shooter = add_shooter();
    // With no pause and no distance to cover, each pass must still take a frame, or the step would
    // never return.
    ProjEnemyBigFollower* shot = fire(shooter, 0.0f);
    shot->distanceBurst = 0.0f;
    shot->direction_style = ProjEnemyBigFollower::Direction::GoPlayer;
    // It first faces +X, so that facing +Z at the end proves it was turned.
    shot->set_basis(eng::Basis::looking_at(eng::Vector3(1, 0, 0)));
    step(60);
    EXPECT_TRUE(shot->is_valid());
    EXPECT_TRUE(shot->can_die());
    const eng::Vector3 facing = -shot->get_global_basis().get_column(2);
    EXPECT_NEAR(facing.z, 1.0f, 1e-4f) << "no finger down and none before: +Z";
    EXPECT_EQ(shot->get_lock(), nullptr);
}

TEST_F(BigShotTest, EachShotIsNamedByARunningNumberAndAPooledOneRunsOnlyItsNewLife) {
    eng::Node3D* shooter = add_shooter();
    ProjEnemyBigFollower* shot = fire(shooter);
    const std::string name = shot->get_name();
    ASSERT_EQ(name.rfind("shot_", 0), 0u);
    step(40);
    shot->vanish();
    step(1);
    ProjEnemyBigFollower* again = fire(shooter);
    ASSERT_EQ(again, shot) << "the pool gives the same shot out again";
    EXPECT_EQ(again->get_name(), name);
    // Counted from the first firing this is frame 40 + 1 + 35 = 76, beyond the old pause's end at
    // 60. A leftover of the old life would already have let the shot die, while the new one is at
    // frame 35.
    step(35);
    // The old life's first burst would have ended by now; only the new one's half-way point counts.
    EXPECT_FALSE(again->can_die());
    EXPECT_GT(again->get_position().z, 1.0f);
    EXPECT_LT(again->get_position().z, 2.05f);
}

}  // namespace
