/*
 * Fires single volleys from a weapon level and checks where, when and how many shots appear. The
 * level reads its child markers: each gives a shot, some delayed, some with a scene of their own,
 * and without markers the finger itself is the origin. Shots land under the provider's topmost
 * node, where the helper collects them. Delayed shots need frames to pass and the finger to stay
 * down, so the tests steer both.
 */
#include "game/elements/player/weapons/player_weapon_level_instantiate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/elements/player/player_trail_mark.h"
#include "game/elements/player/weapons/instantiated_proxy.h"
#include "game/elements/player/weapons/specific_projectile_marker.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/player_world.h"
#include "tests/support/test_weapons.h"

namespace {

struct WeaponLevelTest : testing::Test, PlayerWorld {
    eng::Node* level_node = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level_node};
    // Holds the weapon levels apart from the node that receives the shots.
    eng::Node* shelf = level_node->add_new<eng::Node>("Shelf");

    std::vector<TestShot*> shots() {
        return provider.get_topmost_node()->find_children_of_type<TestShot>(false);
    }
};

TEST_F(WeaponLevelTest, DelayedMarkersFireOneDelayApartAndALiftedFingerEndsTheVolley) {
    PlayerWeaponLevel_Instantiate* level = add_test_level(shelf, {"a", "d1", "d2"}, 0.3, "d");
    // The 0.3 s interval is split into three equal parts, one for each shot of the volley.
    EXPECT_DOUBLE_EQ(level->get_delay(), 0.1);
    press(0, eng::Vector3());
    level->shoot(touch(), 0.0);
    // "a" at once, "d1" after 0.1 s (six frames), "d2" 0.1 s later.
    std::vector<std::size_t> counts{shots().size()};
    // Stepping 3 frames first and then 6 samples at frames 3, 9 and 15, midway between the shots
    // due at frames 6 and 12, so rounding of a frame can't tip a count.
    for (int i = 0; i < 3; ++i) {
        step(i == 0 ? 3 : 6);
        counts.push_back(shots().size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 1, 2, 3}));

    level->shoot(touch(), 0.0);
    advance_msec(500);
    lift(0);
    // Twenty frames would be enough for both delayed shots, due after 6 and 12. The total of 4 is
    // the first volley's three plus the "a" of this one.
    step(20);
    EXPECT_EQ(shots().size(), 4u);
}

TEST_F(WeaponLevelTest, ALateVolleyWalksEachShotByWhatIsLeftOfItsLateness) {
    PlayerWeaponLevel_Instantiate* level = add_test_level(shelf, {"a", "d1", "d2"}, 0.3, "d");
    press(0, eng::Vector3());
    // The volley is 0.25 s late and its shots are due at 0, 0.1 and 0.2 s, so they all come out at
    // once, without a frame passing. Each is moved ahead by the rest: 0.25, 0.15 and 0.05 s.
    level->shoot(touch(), 0.25);
    std::vector<std::vector<double>> walked;
    for (TestShot* shot : shots()) walked.push_back(shot->walked);
    ASSERT_EQ(walked.size(), 3u);
    EXPECT_NEAR(walked[0].at(0), 0.25, 1e-9);
    EXPECT_NEAR(walked[1].at(0), 0.15, 1e-9);
    EXPECT_NEAR(walked[2].at(0), 0.05, 1e-9);
}

TEST_F(WeaponLevelTest, CircularCopiesTurnEachVolleyAboutTheUpAxis) {
    auto made = std::make_unique<PlayerWeaponLevel_Instantiate>();
    made->projectile = eng::load<eng::PackedScene>(TestShot::SCENE_PATH);
    // One marker copied four times gives quarter turns: 0, 90, 180 and 270 degrees. The copies
    // share the finger's position and differ in rotation alone.
    made->circular_amount = 4;
    made->add_new<eng::Node3D>("a");
    auto* level = shelf->add_child(std::move(made));
    press(0, eng::Vector3(1, 0, 2));
    level->shoot(touch(), 0.0);
    const std::vector<TestShot*> out = shots();
    ASSERT_EQ(out.size(), 4u);
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i]->get_rotation().y, float(i) * eng::TAU / 4.0f, 1e-4f) << i;
        EXPECT_TRUE(out[i]->get_global_position().is_equal_approx(eng::Vector3(1, 0.5f, 2))) << i;
    }
}

TEST_F(WeaponLevelTest, MarkersMaySpawnTheirOwnSceneAndHearOfTheirShots) {
    auto made = std::make_unique<PlayerWeaponLevel_Instantiate>();
    // The level's own scene is deliberately a different one, so the names heard below tell which
    // scene each marker used.
    made->projectile = eng::load<eng::PackedScene>(PlayerTrailMark::GROUND_SCENE_PATH);
    auto* specific = made->add_new<SpecificProjectileMarker>("own");
    specific->projectile = eng::load<eng::PackedScene>(TestShot::SCENE_PATH);
    auto* proxy = made->add_new<InstantiatedProxy>("proxy");
    proxy->set_position(eng::Vector3(0, 0, -1));
    std::vector<std::string> heard;
    // Connected before the level enters the tree and shoots, so that no announcement is missed.
    specific->instantiated.connect([&](eng::Node3D* shot) { heard.push_back("own " + shot->get_name()); });
    proxy->instantiated.connect([&](eng::Node3D* shot) { heard.push_back("proxy " + shot->get_name()); });
    auto* level = shelf->add_child(std::move(made));
    press(0, eng::Vector3());
    level->shoot(touch(), 0.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"own TestShot", "proxy TrailGround"}));
}

TEST_F(WeaponLevelTest, WithoutMarkersOneShotComesFromTheFingerAndWithoutASceneNone) {
    PlayerWeaponLevel_Instantiate* level = add_test_level(shelf);
    press(0, eng::Vector3(3, 0, 0));
    level->shoot(touch(), 0.0);
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_TRUE(shots()[0]->get_global_position().is_equal_approx(eng::Vector3(3, 0.5f, 0)));
    // Without a scene the second call adds nothing, and the count stays at the one shot from
    // before.
    level->projectile = nullptr;
    level->shoot(touch(), 0.0);
    EXPECT_EQ(shots().size(), 1u);
}

TEST_F(WeaponLevelTest, ATapWeaponWithoutLevelsTapsWithoutAShotAndIsStillPaid) {
    auto* tap = add_test_weapon<PlayerWeaponTap>(shelf, PlayerWeapon::WeaponID::BLUE, 0);
    player->add_weapon(tap);
    press(0, eng::Vector3());
    // A lift straight after the press counts as a tap. The empty tap bar shows that the tap was
    // charged although no shot came of it.
    lift(0);
    EXPECT_EQ(trace.only({"just_tapped"}), Lines{"just_tapped 0"});
    EXPECT_EQ(player->get_tap_bar(), 0.0f);
    EXPECT_TRUE(shots().empty());
}

}  // namespace
