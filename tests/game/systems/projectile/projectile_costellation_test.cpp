/*
 * Fires groups of shots arranged on an arc and checks their placing, their growth and the life of
 * the group node. The group counts its shots as they die and frees itself when the last one is
 * gone. Because shots come from a pool, one that died in a group may soon fly in another, and its
 * next death must count there alone.
 */
#include "game/systems/projectile/projectile_costellation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/math/math_funcs.h"
#include "game/systems/projectile/proj_enemy_basic_costellation.h"
#include "tests/game/systems/projectile/shot_fixture.h"

namespace {

struct ProjectileCostellationTest : testing::Test, ShotFixture {
    Projectile_Costellation* fire(int amount, float arc, float range,
                                  eng::Vector3 growth = eng::Vector3(1.0f, 0.0f, 1.0f)) {
        auto* constellation = level->add_child(
            Projectile_Costellation::create_costellation_circle(amount, arc, range, 0.0f, growth));
        // The step lets the group place its shots; the growth has then already run for one step.
        step(1);
        return constellation;
    }
    static std::vector<ProjEnemyBasic_Costellation*> shots(const Projectile_Costellation* constellation) {
        return constellation->find_children_of_type<ProjEnemyBasic_Costellation>(false);
    }
};

TEST_F(ProjectileCostellationTest, ArcCarriesAShotAtBothEndsAndOneShotStandsOnPlusZ) {
    Projectile_Costellation* fan = fire(14, eng::PI, 4.0f);
    ASSERT_EQ(shots(fan).size(), 14u);
    for (std::size_t i = 0; i < 14; ++i) {
        const eng::Vector3 at = shots(fan)[i]->get_position();
        // The angle is measured from +z towards x. Fourteen shots leave 13 gaps in 180 degrees,
        // about 13.85 each, so the first stands at -90 and the last at +90.
        EXPECT_NEAR(eng::rad_to_deg(std::atan2(at.x, at.z)), -90.0f + float(i) * 180.0f / 13.0f, 1e-3f);
        EXPECT_NEAR(at.length(), 4.0f, 1e-4f);
    }
    Projectile_Costellation* single = fire(1, eng::PI, 3.0f);
    ASSERT_EQ(shots(single).size(), 1u);
    EXPECT_NEAR((shots(single)[0]->get_position() - eng::Vector3(0, 0, 3)).length(), 0.0f, 1e-5f);
}

TEST_F(ProjectileCostellationTest, WithoutShotsItStays) {
    // Held weakly, since the question is whether the node still exists after five seconds. A group
    // that began with no shots has no last death to free it.
    const eng::Weak<Projectile_Costellation> empty = fire(0, eng::PI, 4.0f);
    step(300);
    EXPECT_NE(empty.get(), nullptr);
}

TEST_F(ProjectileCostellationTest, ClearingTheEnemyShotsFreesItInThatFrame) {
    const eng::Weak<Projectile_Costellation> fan = fire(5, eng::PI, 4.0f);
    int dead = 0;
    fan.get()->projectile_dead.connect([&](eng::Node3D*, int) { ++dead; });
    // What the gameplay root does when the player is hurt.
    for (eng::Node* node : tree.get_nodes_in_group("enemy_projectile")) ObjectPool::repool(node);
    step(1);
    EXPECT_EQ(dead, 5);
    EXPECT_EQ(fan.get(), nullptr);
}

TEST_F(ProjectileCostellationTest, ShotReusedByAnotherCountsOnlyThere) {
    // Two shots, so that one remains and the group stays alive after the first has gone.
    Projectile_Costellation* first = fire(2, eng::PI, 4.0f);
    ProjEnemyBasic_Costellation* moving_on = shots(first)[0];
    moving_on->vanish();
    step(1);
    ASSERT_EQ(first->get_amount_projectiles_left(), 1);
    const eng::Weak<Projectile_Costellation> second = fire(1, 0.0f, 4.0f);
    ASSERT_EQ(shots(second.get())[0], moving_on) << "the pool gave the same shot out";
    moving_on->vanish();
    step(1);
    EXPECT_EQ(second.get(), nullptr);
    // If the first group still listened to its former shot, the second death would bring its count
    // to 0 and free it.
    EXPECT_EQ(first->get_amount_projectiles_left(), 1);
}

TEST_F(ProjectileCostellationTest, GrowthOfTwoReachesTheRangeInHalfASecond) {
    // The growth vector has length 2, so the full range of 3 is reached after half a second: one
    // step in fire() and 29 below. That first step gives 3 * 2 / 60 = 0.1, under the limit of
    // 0.15.
    Projectile_Costellation* fan = fire(1, 0.0f, 3.0f, eng::Vector3(std::sqrt(2.0f), 0.0f, std::sqrt(2.0f)));
    const ProjEnemyBasic_Costellation* shot = shots(fan)[0];
    EXPECT_LT(shot->get_global_position().z, 0.15f) << "one physics step of growth";
    step(29);
    EXPECT_NEAR(shot->get_global_position().z, 3.0f, 0.05f);
    step(30);
    // Then x and z grow by 2 a second along their normalised direction.
    EXPECT_NEAR(shot->get_global_position().z, 3.0f * (1.0f + std::sqrt(2.0f) * 0.5f), 0.1f);
    EXPECT_NEAR(shot->get_global_basis().get_scale().z, 1.0f, 1e-4f);
}

}  // namespace
