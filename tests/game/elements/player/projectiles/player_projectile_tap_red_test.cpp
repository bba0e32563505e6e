/*
 * Flies a red shot frame by frame through two endings: freeing itself off screen, and bursting on
 * an enemy. The fixture assembles the shot and its explosion from bare nodes instead of loading
 * scenes, so both the sizes and the damage are known numbers. Each test places the shot under the
 * level's "elements" node, steps the world at 60 frames a second and reads the result from the
 * nodes left there.
 */
#include "game/elements/player/projectiles/player_projectile_tap_red.h"

#include <gtest/gtest.h>

#include "engine/physics/area_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/projectiles/player_projectile_tap_red_explosion.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"

namespace {

using Shot = Player_Projectile_TapRed;

struct TapRedTest : testing::Test, ShotFixture {
    // The red shot as its scene makes it: "Scaler", a screen notifier and a contact area.
    Shot* add_red(std::shared_ptr<eng::PackedScene> explosion = nullptr) {
        auto shot = std::make_unique<Shot>();
        shot->set_name("Red");
        // The z of 3 is the stretch that the "Scaler" node approaches at full speed, hence the
        // later check for more than 2.9.
        shot->velocity_high_scale = eng::Vector3(1, 1, 3);
        shot->explosion = std::move(explosion);
        shot->add_new<eng::Node3D>("Scaler");
        shot->add_new<eng::VisibleOnScreenNotifier3D>();
        auto* area = shot->add_new<eng::Area3D>();
        area->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.25f));
        return elements->add_child(std::move(shot));
    }
    // The burst: a one-point damage area of radius 1 with hit effects named "Hit".
    static std::shared_ptr<eng::PackedScene> burst_scene() {
        return std::make_shared<eng::PackedScene>([]() -> std::unique_ptr<eng::Node> {
            auto burst = std::make_unique<Player_Projectile_TapRedExplosion>();
            burst->set_name("Burst");
            burst->vfx_hit = named_scene("Hit");
            auto* area = burst->add_new<DamageArea>("DamageArea");
            area->amountDamage = 1.0f;
            area->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(1.0f));
            return burst;
        });
    }
};

TEST_F(TapRedTest, BacksOffThenRacesAheadStretchingAndFreesItselfTwoSecondsOffScreen) {
    // The shot frees itself during the test, so it is held weakly: the handle turns null where a
    // plain pointer would dangle.
    const eng::Weak<Shot> shot = add_red();
    step(6);
    EXPECT_GT(shot->get_global_position().z, 0.0f) << "first toward the camera";
    step(45);
    EXPECT_NEAR(shot->get_speed(), 30.0f, 0.5f);
    EXPECT_LT(shot->get_global_position().z, 0.0f);
    const auto* scaler = dynamic_cast<const eng::Node3D*>(shot->find_child("Scaler"));
    EXPECT_GT(scaler->get_scale().z, 2.9f) << "stretched at full speed";
    // 6 + 45 + 66 frames are 117, or 1.95 s. Six more make 2.05 s, just past the two second limit.
    step(66);
    EXPECT_TRUE(shot.get()) << "1.95 s off screen";
    step(6);
    EXPECT_FALSE(shot.get());
}

TEST_F(TapRedTest, TheFirstContactBurstsIntoTheExplosionWhichHurtsUntilCancelled) {
    eng::Node3D* enemy = add_victim(level, "Enemy", eng::Vector3(0, 0.5f, -4));
    const eng::Weak<Shot> shot = add_red(burst_scene());
    // Raised to the enemy's height. The burst still has to lie at height 0, so this also separates
    // the two heights.
    shot->set_position(eng::Vector3(0, 0.5f, 0));
    step(60);
    EXPECT_FALSE(shot.get());
    ASSERT_EQ(count_in_elements("Burst"), 1);
    auto* burst = dynamic_cast<Player_Projectile_TapRedExplosion*>(elements->find_child("Burst*", false));
    ASSERT_TRUE(burst);
    EXPECT_FLOAT_EQ(burst->get_global_position().y, 0.0f) << "laid on the ground";
    EXPECT_FLOAT_EQ(taken(enemy), 1.0f);
    EXPECT_EQ(count_in_elements("Hit"), 2) << "one effect per 0.5 of damage";
    // After the cancel one frame must pass before the damage area is gone.
    burst->cancel_damage();
    step(1);
    EXPECT_EQ(burst->get_damage_area(), nullptr);
}

}  // namespace
