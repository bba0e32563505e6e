/*
 * Covers the straight-flying hold shot: what ends it, what it does on its first contact, and the
 * two tweens that can move it at the start. Most tests keep the shot at rest and place bodies
 * where they already overlap it, so that contacts need no flight. Damage is read from the victim,
 * and effects are counted by name among the level's elements. Time matters in two ways here: a
 * newborn shot cannot hit until a clock has moved on, and a position tween puts off the start of
 * its timeout.
 */
#include "game/elements/player/projectiles/player_projectile_hold_forward.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/math/basis.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using Shot = Player_Projectile_HoldForward;

struct HoldForwardTest : testing::Test, ShotFixture {
    // A shot standing still at `at` unless `configure` gives it a velocity.
    Shot* add_still_shot(eng::Vector3 at, const std::function<void(Shot&)>& configure = {}) {
        return add_shot<Shot>(at, [&](Shot& s) {
            s.projectileVelocityRelative = eng::Vector3::ZERO;
            s.projectileVelocityAbsolute = eng::Vector3::ZERO;
            s.hitVFX = named_scene("Spark");
            // Called last so that a test can override the defaults above. The check is needed
            // because calling an empty std::function throws.
            if (configure) configure(s);
        });
    }
};

TEST(HoldForwardCases, AWallEndsTheShotAnEnemyThatRefusesTheHitLetsItFlyOn) {
    const struct {
        const char* what;
        bool with_health;
        bool immune;
        bool vanishes;
        float taken;
    } cases[] = {
        {"wall", false, false, true, 0.0f},
        {"immune enemy", true, true, false, 0.0f},
        {"enemy", true, false, true, 0.1f},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps the bodies and sparks of one case out of the counts of
        // the next.
        ShotFixture world;
        eng::Node3D* target = c.with_health
                                  ? world.add_victim(world.level, "Target", eng::Vector3(0.5f, 0, 0))
                                  : world.level->add_new<eng::StaticBody3D>("Target");
        if (!c.with_health) target->add_new<eng::CollisionShape3D>(ShotFixture::unit_box());
        // Unlike a wall, an enemy that refuses the damage neither stops the shot nor sets off its
        // hit effect.
        if (c.immune) Health::FindHealth(target)->set_immunity_mark(10.0f);
        const eng::Weak<Shot> shot = world.add_shot<Shot>(eng::Vector3::ZERO, [](Shot& s) {
            s.projectileVelocityRelative = eng::Vector3::ZERO;
            s.projectileVelocityAbsolute = eng::Vector3::ZERO;
            s.hitVFX = ShotFixture::named_scene("Spark");
        });
        world.step(3);
        EXPECT_EQ(shot.get() == nullptr, c.vanishes) << c.what;
        EXPECT_EQ(world.count_in_elements("Spark"), c.vanishes ? 1 : 0) << c.what;
        if (c.with_health) {
            EXPECT_NEAR(ShotFixture::taken(target), c.taken, 1e-4f) << c.what;
        }
    }
}

TEST(HoldForwardCases, AShotBornInsideAnEnemyIsEtherealForItsFirstMillisecond) {
    for (const bool clock_moves : {false, true}) {
        ShotFixture world;
        eng::Node3D* enemy = world.add_victim(world.level, "Enemy", eng::Vector3(0.2f, 0, 0));
        world.add_shot<Shot>(eng::Vector3::ZERO, [](Shot& s) {
            s.projectileVelocityRelative = eng::Vector3::ZERO;
            s.projectileVelocityAbsolute = eng::Vector3::ZERO;
        });
        if (clock_moves) {
            world.step(2);
        } else {
            // Both branches run two steps, but stepping the tree directly leaves the clock that
            // measures the shot's age where it was. The shot then stays ethereal although the tree
            // was given 33 ms.
            world.tree.step(1.0 / 60.0);
            world.tree.step(1.0 / 60.0);
        }
        EXPECT_NEAR(ShotFixture::taken(enemy), clock_moves ? 0.1f : 0.0f, 1e-4f)
            << "clock moves: " << clock_moves;
    }
}

TEST_F(HoldForwardTest, APositionTweenMovesTheShotWithoutAgeingIt) {
    const eng::Weak<Shot> shot = add_still_shot(eng::Vector3::ZERO, [](Shot& s) {
        s.time_out = 0.5;
        s.tween_on_start = Shot::TweenType::Position;
        // Turned before it joins the tree, so the tween's way is taken in the turned axes: half a
        // turn about y makes (0, 0, -5) into (0, 0, 5).
        s.rotate_y(eng::PI);
    });
    step(61);
    ASSERT_TRUE(shot.get());
    EXPECT_NEAR(shot->get_global_position().z, 5.0f, 1e-3f) << "(0, 0, -5) in the shot's turned axes";
    // 61 + 26 = 87 steps, or 1.45 s. The timeout of 0.5 s is added to the tween's 1 s and falls
    // due at step 90, between this check and the one at step 93.
    step(26);
    EXPECT_TRUE(shot.get()) << "1.45 s after its spawn";
    step(6);
    EXPECT_FALSE(shot.get()) << "timed out 0.5 s after its tween, 1.5 s after its spawn";
    EXPECT_EQ(count_in_elements("Spark"), 1);
}

TEST_F(HoldForwardTest, AVelocityTweenAddsAFadingBurstToTheFlight) {
    std::vector<float> factors;
    Shot* shot = add_still_shot(eng::Vector3::ZERO, [](Shot& s) {
        s.tween_on_start = Shot::TweenType::Velocity;
        s.projectileTweenDistance = eng::Vector3(0, 0, 6);
    });
    shot->velocity_tween_change.connect([&](float v) { factors.push_back(v); });
    step(120);
    ASSERT_FALSE(factors.empty());
    EXPECT_FLOAT_EQ(factors.back(), 0.0f);
    // Linear ease in: the extra speed falls from 6 to 0 over 1 s, 3 units of way.
    EXPECT_NEAR(shot->get_global_position().z, 3.0f, 0.15f);
}

TEST_F(HoldForwardTest, WalkFliesInTheShotsOwnAxesPlusTheWorldVelocity) {
    Shot* shot = add_shot<Shot>(eng::Vector3::ZERO, [](Shot& s) {
        s.projectileVelocityAbsolute = eng::Vector3(1, 0, 0);
        // A quarter turn about y carries +z onto +x, so half a second adds 50 from the shot's own
        // velocity and 0.5 from the world's. If the scale of 3 were not taken out, the result
        // would be 150.5.
        s.rotate_y(eng::PI / 2);
        s.set_scale(eng::Vector3(3, 3, 3));
    });
    shot->walk(0.5);
    EXPECT_NEAR(shot->get_global_position().x, 50.5f, 1e-3f) << "the axes are made unit length";
    EXPECT_NEAR(shot->get_global_position().z, 0.0f, 1e-3f);
}

TEST_F(HoldForwardTest, TwoContactsInOneStepEndTheShotOnce) {
    eng::Node3D* left = add_victim(level, "Left", eng::Vector3(-0.4f, 0, 0));
    eng::Node3D* right = add_victim(level, "Right", eng::Vector3(0.4f, 0, 0));
    add_still_shot(eng::Vector3::ZERO, [](Shot& s) {
        s.reflected_projectile = named_scene("Bounce");
        s.look_at(eng::Vector3(-3, 0, -4));  // its +z axis points at (0.6, 0, 0.8)
    });
    step(1);
    EXPECT_NEAR(taken(left) + taken(right), 0.1f, 1e-4f);
    EXPECT_EQ(count_in_elements("Spark"), 1);
    // Asserted first, since the loop below would check nothing if no reflected shot had been made.
    ASSERT_EQ(count_in_elements("Bounce"), 1);
    for (eng::Node* child : elements->get_children()) {
        auto* bounce = dynamic_cast<eng::Node3D*>(child);
        // rfind from position 0 can match only at the start, so this is a prefix test that still
        // accepts a name with a suffix.
        if (!bounce || bounce->get_name().rfind("Bounce", 0) != 0) continue;
        const eng::Vector3 z = bounce->get_global_basis().z_axis();
        EXPECT_NEAR(z.x, -0.6f, 1e-3f) << "the sideways part mirrored";
        EXPECT_NEAR(z.z, 0.8f, 1e-3f);
    }
}

TEST_F(HoldForwardTest, DebugDamageLogsTheAttempt) {
    add_victim(level, "Enemy", eng::Vector3(0.4f, 0, 0));
    add_still_shot(eng::Vector3::ZERO, [](Shot& s) { s.debug_damage = true; });
    // Made after the shot is added, so only lines written during the step are counted.
    LogCapture log;
    step(1);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& line) { return line.rfind("[DAMAGE DEBUG] ", 0) == 0; }),
              1);
    EXPECT_EQ(log.count("Shot entered body Enemy to damage it!"), 1);
}

}  // namespace
