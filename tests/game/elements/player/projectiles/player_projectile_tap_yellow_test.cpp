/*
 * Checks how a yellow orb spends its ten seconds of life: drifting and shrinking alone, chasing an
 * enemy and paying for hits with lifetime, and swelling when pumped. The orb is put together from
 * plain nodes, and its visible size is read back from the inner "Scaler" node. Times are counted
 * in frames at 60 a second, with checks placed shortly before and after each limit.
 */
#include "game/elements/player/projectiles/player_projectile_tap_yellow.h"

#include <gtest/gtest.h>

#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "tests/game/elements/player/projectiles/shot_fixture.h"

namespace {

using Orb = Player_Projectile_TapYellow;

struct TapYellowTest : testing::Test, ShotFixture {
    // The orb as its scene makes it: "ConstantRotation/Scaler" and a one-point damage area that hits again
    // every `beat` seconds.
    Orb* add_orb(eng::Vector3 at, float beat = 0.0f) {
        auto orb = std::make_unique<Orb>();
        orb->set_name("Orb");
        orb->set_position(at);
        orb->vfx_hit = named_scene("Hit");
        orb->add_new<eng::Node3D>("ConstantRotation")->add_new<eng::Node3D>("Scaler");
        auto* area = orb->add_new<DamageArea>("DamageArea");
        area->amountDamage = 1.0f;
        area->damage_beat_duration = beat;
        area->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.5f));
        return elements->add_child(std::move(orb));
    }
    static float size(const Orb& orb) {
        return dynamic_cast<const eng::Node3D*>(orb.get_node_or_null("ConstantRotation/Scaler"))
            ->get_scale()
            .x;
    }
    // Made with the fixture, after the base has built the level, so it is there before a test adds
    // its orb.
    Game* game = add_game();
};

TEST_F(TapYellowTest, WithNoEnemyItDriftsToAStopShrinksAndFreesItselfAtTenSeconds) {
    const eng::Weak<Orb> orb = add_orb(eng::Vector3::ZERO);
    step(1);
    EXPECT_NEAR(size(*orb), 1.15f, 0.01f) << "full size when new";
    // Frame 299 is 4.98 s, half of the ten seconds. The next 300 frames reach 9.98 s, and three
    // more pass the end at 10.03 s.
    step(298);
    EXPECT_EQ(orb->get_velocity(), eng::Vector3::ZERO);
    EXPECT_NEAR(orb->get_existence_percentage(), 0.5f, 0.01f);
    step(300);
    ASSERT_TRUE(orb.get()) << "9.98 s";
    EXPECT_NEAR(size(*orb), 0.5f, 0.01f);
    step(3);
    EXPECT_FALSE(orb.get());
}

TEST_F(TapYellowTest, ItChasesTheNearestEnemyAndEveryHitTakesASecondOfItsLife) {
    eng::Node3D* enemy = add_victim(level, "Enemy", eng::Vector3(3, 0, 0));
    enemy->add_to_group("enemy_position");
    Health* health = Health::FindHealth(enemy);
    health->max_amount = 4.0f;  // four hits of one point kill it
    health->restore();
    // A decoy 20 units to the left, against 3 to the enemy on the right, so moving toward positive
    // x proves that the nearer target was chosen.
    add_aim_point(eng::Vector3(-20, 0, 0));
    const eng::Weak<Orb> orb = add_orb(eng::Vector3::ZERO, 1.0f);
    step(60);
    EXPECT_GT(orb->get_global_position().x, 2.0f) << "at the nearer one";
    // Four hits take four seconds off the ten, which leaves six. 60 + 290 frames are 5.83 s, still
    // alive; 12 more make 6.03 s.
    step(290);
    ASSERT_TRUE(orb.get()) << "5.83 s";
    EXPECT_FLOAT_EQ(taken(enemy), 4.0f);
    step(12);
    EXPECT_FALSE(orb.get()) << "four seconds early";
    EXPECT_EQ(count_in_elements("Hit"), 8) << "two effects per hit";
}

TEST_F(TapYellowTest, APumpSwellsItForAQuarterSecond) {
    Orb* orb = add_orb(eng::Vector3::ZERO);
    step(1);
    const float before = size(*orb);
    orb->pump();
    step(1);
    EXPECT_GT(size(*orb), before + 0.4f);
    // With the frame before, this is 17 frames or 0.28 s, just over the quarter second of the
    // swelling.
    step(16);
    EXPECT_NEAR(size(*orb), before, 0.02f);
}

}  // namespace
