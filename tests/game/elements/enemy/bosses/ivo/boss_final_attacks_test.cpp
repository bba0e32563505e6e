/*
 * Tests the final boss's attacks one by one: robots drawn from shuffled bags, rings of shots, the
 * laser, spirits and the copter line. BossWorld sets up a playing level with the boss inside and
 * collects what appears under the provider's node. Random choices are handled with fixed seeds,
 * allowed ranges and repeated rounds, so a change in the order of draws can alter what a given
 * seed yields. Bag draws and the zero threshold need no level and use a bare Boss_Final.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo.h"
#include "game/elements/enemy/bosses/ivo/boss_final_ivo_esteira.h"
#include "game/elements/enemy/bosses/ivo/ivo_boss_deactivate_activate_roboto.h"
#include "game/elements/enemy/bosses/ivo/mesh/mesh_caixao_ivo.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/enemy/projectiles/final_laser/final_laser.h"
#include "game/elements/enemy/projectiles/ivo_spirit/proj_ivo_spirit.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/projectile/projectile_costellation.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

// A level with the final boss in it, the boss's body at (0, 0, -6).
struct BossWorld {
    BossWorld() {
        // Seeded before the boss is loaded, so draws made while it is being built repeat as well.
        eng::seed(54);
        boss = world.level->add_child(
            eng::load<eng::PackedScene>(Boss_Final::SCENE_PATH)->instantiate_as<Boss_Final>());
        boss->body->set_global_position(eng::Vector3(0.0f, 0.0f, -6.0f));
        world.tree.step_frames(1);
    }
    eng::Node3D* spawn() { return provider.get_topmost_node(); }
    template <class T>
    std::vector<T*> spawned() {
        std::vector<T*> found;
        // Looks at direct children only, so a node nested inside a ring or a shot is not counted
        // by itself.
        for (eng::Node* child : spawn()->get_children())
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        return found;
    }
    // Signed angle left between the beam and +Z: zero when the beam points there, with opposite
    // signs on the two sides, so a change of sign shows that the beam has passed +Z.
    float laser_yaw_to_forward() const {
        return boss->final_laser->get_global_basis().get_column(2).signed_angle_to(eng::Vector3(0, 0, 1),
                                                                                   eng::Vector3::UP);
    }

    LevelWorld world;
    TestLevelProvider provider{world.level};
    SoundPosts sounds{world.tree, "SFX_Enemy"};
    Boss_Final* boss = nullptr;
};

// Matches by pointer and not by content, so it relies on load handing out the same scene object
// each time for a path. A scene outside the list gives "?", which then shows up in the counts.
std::string path_of(const std::shared_ptr<eng::PackedScene>& scene) {
    const std::vector<std::string_view> all{Boss_Final::PIZZA_SHOOTER, Boss_Final::SUPER_PIZZA_SHOOTER,
                                            Boss_Final::LASER_ROBOT,   Boss_Final::JACARE,
                                            Boss_Final::BRAWNY,        Boss_Final::RUSTY_CANNON};
    for (std::string_view path : all)
        if (eng::load<eng::PackedScene>(path) == scene) return std::string(path);
    return "?";
}

TEST(BossFinalRobots, TheBagsComeInTurnShuffledAndThenOnlyRustyCannons) {
    eng::seed(7);
    Boss_Final boss;
    using Counts = std::map<std::string, int>;
    // Fixes how many of each robot a bag holds but not their order. The counts add up to the 9, 14
    // and 5 draws below, so a robot taken from the wrong bag would upset them.
    const std::vector<Counts> expected{
        {{std::string(Boss_Final::PIZZA_SHOOTER), 4},
         {std::string(Boss_Final::LASER_ROBOT), 4},
         {std::string(Boss_Final::JACARE), 1}},
        {{std::string(Boss_Final::LASER_ROBOT), 4},
         {std::string(Boss_Final::SUPER_PIZZA_SHOOTER), 4},
         {std::string(Boss_Final::JACARE), 4},
         {std::string(Boss_Final::BRAWNY), 2}},
        {{std::string(Boss_Final::RUSTY_CANNON), 5}},
    };
    const int sizes[] = {9, 14, 5};
    std::vector<std::string> order;
    for (std::size_t bag = 0; bag < expected.size(); ++bag) {
        Counts counts;
        for (int i = 0; i < sizes[bag]; ++i) {
            order.push_back(path_of(boss.get_next_enemy()));
            ++counts[order.back()];
        }
        EXPECT_EQ(counts, expected[bag]) << "bag " << bag;
    }
    // The first two bags hold 9 + 14 = 23 robots, so index 23 is the first draw from the third.
    EXPECT_EQ(order[23], Boss_Final::RUSTY_CANNON);
    // Shuffled: the first bag does not come out in its listed order.
    EXPECT_FALSE(std::is_sorted(order.begin(), order.begin() + 9)) << "seed 7 happens to sort the first bag";
}

TEST(BossFinalRobots, ARobotGoesOntoTheConveyorSwitchedOff) {
    BossWorld w;
    w.boss->esteira->enemy_created.connect(w.boss->deactivated_robot.get(),
                                           &Boss_Ivo_DeactivatedRobot::deactivate);
    w.boss->make_stone_enemy();
    w.boss->make_stone_enemy();
    EXPECT_EQ(w.boss->esteira->get_carrier()->get_child_count(), 2);
    EXPECT_EQ(w.boss->deactivated_robot->get_deactivated_enemies().size(), 2u);
}

// One row: health as a fraction of the maximum, the shots expected in the first and second ring,
// and the ring speed.
struct RingCase {
    float health;
    int first;
    int second;
    float speed;
};

class BossFinalRings : public ::testing::TestWithParam<RingCase> {};

TEST_P(BossFinalRings, DenserAndSlowerAsIvoWeakens) {
    BossWorld w;
    Health* health = w.boss->boss_health.get();
    health->set_max_health(100.0f);
    health->set_health(GetParam().health * 100.0f);
    w.boss->shoot_circle();
    const auto rings = w.spawned<Projectile_Costellation>();
    ASSERT_EQ(rings.size(), 2u);
    w.world.tree.step_frames(1);
    EXPECT_EQ(rings[0]->get_amount_projectiles_left(), GetParam().first);
    EXPECT_EQ(rings[1]->get_amount_projectiles_left(), GetParam().second);
    EXPECT_NEAR(w.boss->ring_speed(GetParam().health), GetParam().speed, 1e-4f);
    for (const Projectile_Costellation* ring : rings) {
        EXPECT_FLOAT_EQ(ring->get_global_position().z, -6.0f);
        EXPECT_FLOAT_EQ(ring->get_global_position().y, 0.5f);
    }
    // The two rings share a single sound.
    EXPECT_EQ(w.sounds.posts(),
              std::vector<std::string>{"PLAY_BOSS_LV0_SHOOT_RELEASE_MULTIPLE on SFX_Shoot"});
}

// From 0.25 health down to 0 the first ring grows from 2 to 7 shots and the speed falls from 5 to
// 2, both in a straight line: 0.1 gives 2 + 5 * 0.6 = 5 shots and a speed of 2 + 3 * 0.4 = 3.2.
// The second ring has half as many shots as the first, rounded up.
INSTANTIATE_TEST_SUITE_P(Health, BossFinalRings,
                         ::testing::Values(RingCase{0.25f, 2, 1, 5.0f}, RingCase{0.2f, 3, 2, 4.4f},
                                           RingCase{0.1f, 5, 3, 3.2f}, RingCase{0.0f, 7, 4, 2.0f}));

TEST(BossFinalRings, AChaseThresholdOfZeroIsAnErrorAndTheDensestRing) {
    Boss_Final boss;
    // Health is measured against this threshold, so zero leaves nothing to scale by; shots and
    // speed then take the values they have at zero health.
    boss.percentage_level_3 = 0.0f;
    LogCapture log;
    EXPECT_EQ(boss.ring_shots(0.1f), 7);
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_FLOAT_EQ(boss.ring_speed(0.1f), 2.0f);
}

TEST(BossFinalLaser, ACycleChargesFiresAndRestsAndTurnsOnlyWhenAimed) {
    for (const bool aimed : {false, true}) {
        BossWorld w;
        FinalLaser* laser = w.boss->final_laser.get();
        // The beam points along +X; with no touch ever made the aim is +Z, a quarter turn away.
        laser->set_global_basis(eng::Basis(eng::Vector3::UP, eng::PI / 2.0f));
        const float start = w.laser_yaw_to_forward();
        w.world.level->cmd(w.boss->cmd_laser(0.5, 1.0, 0.5, 90.0f, aimed));
        // The waits land inside the phases: 0.25 s in the charge of 0.5 s, 0.75 s in the firing
        // that ends at 1.5 s, and 1.75 s in the rest.
        w.world.step_seconds(0.25);
        EXPECT_EQ(laser->get_mode(), FinalLaser::Mode::PRE);
        w.world.step_seconds(0.5);
        EXPECT_EQ(laser->get_mode(), FinalLaser::Mode::ON);
        w.world.step_seconds(1.0);
        EXPECT_EQ(laser->get_mode(), FinalLaser::Mode::NONE);
        const float end = w.laser_yaw_to_forward();
        if (!aimed) {
            EXPECT_NEAR(end, start, 1e-4f);
        } else {
            // 1.5 s at a mean 90 degrees a second: most of the quarter turn, never past +Z.
            EXPECT_LT(std::abs(end), std::abs(start) * 0.5f);
            // The product is positive while the beam is on the side it started from; past +Z it
            // would turn negative.
            EXPECT_GE(end * start, 0.0f);
        }
    }
}

TEST(BossFinalLaser, ATurnNeverPassesItsTargetButMayTurnAway) {
    BossWorld w;
    FinalLaser* laser = w.boss->final_laser.get();
    int away = 0;
    for (int i = 0; i < 40; ++i) {
        // Set back in every round, so turns do not add up: 10 degrees off plus a quarter of 20
        // gives the limit of 15.
        laser->set_global_basis(eng::Basis(eng::Vector3::UP, eng::deg_to_rad(10.0f)));
        w.boss->direct_laser_to(1.0, eng::Vector3(0, 0, 1), 20.0f);
        const float left = eng::rad_to_deg(w.laser_yaw_to_forward());
        EXPECT_LE(left, 0.0f + 1e-3f) << "a turn of up to 45 degrees stops at the target";
        EXPECT_GE(left, -15.0f - 1e-3f) << "a turn away is at most a quarter of 20 degrees";
        if (left > -10.0f + 1e-3f) ++away;
    }
    EXPECT_GT(away, 0);
}

TEST(BossFinalSpirit, ARobotIsRevivedWhileOneIsSwitchedOffElseTheSpiritAttacks) {
    BossWorld w;
    auto* robot = w.world.level->add_new<Crate>("Robot");
    robot->set_global_position(eng::Vector3(3.0f, 0.0f, -2.0f));
    w.boss->deactivated_robot->deactivate(robot);

    Projectile_IvoSpirit* reviver = w.boss->make_spirit();
    ASSERT_NE(reviver, nullptr);
    EXPECT_EQ(reviver->get_parent(), w.boss);
    const eng::Vector3 start = reviver->get_global_position();
    w.world.step_seconds(2.0);
    const eng::Vector3 drift = reviver->get_global_position() - start;
    // After two seconds the spirit is 1 unit up and between 1.875 and 2.5 units out, that is 0.75
    // to 1 times the radius of 2.5.
    EXPECT_NEAR(drift.y, 1.0f, 1e-3f);
    EXPECT_GE(drift.z, -1e-3f) << "the half circle opens toward +Z";
    EXPECT_LE(eng::Vector2(drift.x, drift.z).length(), 2.5f + 1e-3f);
    EXPECT_GE(eng::Vector2(drift.x, drift.z).length(), 2.5f * 0.75f - 1e-3f);
    w.world.step_seconds(7.5);
    EXPECT_TRUE(w.boss->deactivated_robot->get_deactivated_enemies().empty());
    EXPECT_EQ(w.spawned<eng::Node3D>().size(), 0u) << "a reviving spirit leaves no shot";

    Projectile_IvoSpirit* attacker = w.boss->make_spirit();
    // A weak handle, because the spirit is gone by the end of the wait and a plain pointer could
    // not tell.
    const eng::Weak<Projectile_IvoSpirit> gone(attacker);
    w.world.step_seconds(7.0);
    EXPECT_FALSE(gone.get());
    const auto shots = w.spawned<eng::Node3D>();
    ASSERT_EQ(shots.size(), 1u);
    // No touch was ever made: the shot heads along +Z.
    EXPECT_NEAR(shots[0]->get_global_basis().get_column(2).normalized().z, 1.0f, 1e-3f);
}

TEST(BossFinalSpirit, EachSpiritBumpsADoorOpenSoTwoAtOnceAddUp) {
    BossWorld w;
    w.boss->make_spirit();
    w.boss->make_spirit();
    w.world.step_seconds(0.15);
    Boss_Ivo_Graphic* coffin = w.boss->graphic.get();
    const float up = coffin->get_door_sup();
    const float down = coffin->get_door_inf();
    // The sum is compared, so it does not matter which door a bump falls on: two spirits at about
    // 0.25 each make 0.5.
    EXPECT_NEAR(up + down, 0.5f, 0.02f);
}

TEST(BossFinalCopters, ALineOfFiveEntersFromASideAndTurnsAwayFromTheCamera) {
    for (int seed = 1; seed <= 6; ++seed) {
        BossWorld w;
        // Has to come after BossWorld, whose constructor sets a seed of its own.
        eng::seed(std::uint64_t(seed));
        LogCapture log;
        w.boss->make_copter_line(w.world.level);
        const auto copters = w.world.group(std::string(Boss_Final::COPTER_GROUP));
        ASSERT_EQ(copters.size(), 5u);
        ASSERT_TRUE(log.last().starts_with("Making [0, 0, 0, 0, 0] in ")) << log.last();
        auto* first = dynamic_cast<AI_Roboto_Copter*>(copters[0]);
        ASSERT_NE(first, nullptr);
        const std::vector<eng::Vector3>& line = first->get_line_value();
        ASSERT_GE(line.size(), 3u);
        // The sign tells which side the line enters from, and multiplying by it lets one check
        // serve both: from +8 the x change is at most -7, from -8 at least 7, and either way the
        // product is at most -56.
        const float side = line[0].x - w.world.cam->get_pos().x;
        EXPECT_FLOAT_EQ(std::abs(side), 8.0f);
        // The first leg runs across toward the other side, at least 7 units, then the line heads away.
        EXPECT_LT((line[1].x - line[0].x) * side, -7.0f * 8.0f + 1e-3f);
        EXPECT_LT(line[2].z, line[1].z);
    }
}

}  // namespace
