/*
 * Checks how a held weapon picks its level and turns holding time into shots. Time gathers in the
 * finger's token; each full interval in it pays for one shot and the remainder stays for the next
 * frame. The tests call the weapon directly with a chosen frame time, then count the shots under
 * the level's topmost node.
 */
#include "game/elements/player/weapons/player_weapon_hold.h"

#include <gtest/gtest.h>

#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/player_world.h"
#include "tests/support/test_weapons.h"

namespace {

struct WeaponHoldTest : testing::Test, PlayerWorld {
    // Declared before the provider, which is built from it; members are initialised in this order.
    eng::Node* level_node = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level_node};

    std::size_t shot_count() {
        return provider.get_topmost_node()->find_children_of_type<TestShot>(false).size();
    }
};

TEST_F(WeaponHoldTest, ThePotentialPicksALevelClampedToTheOnesThereAre) {
    auto* weapon = add_test_weapon<PlayerWeaponHold>(level_node, PlayerWeapon::WeaponID::RED, 3);
    const std::vector<PlayerWeaponLevel*> levels = weapon->get_levels();
    const struct {
        int n;
        std::size_t level;
    } cases[] = {{-1, 0}, {0, 0}, {2, 2}, {5, 2}};
    // With three levels the indexes run from 0 to 2, so -1 falls back to the first and 5 to the
    // last.
    for (const auto& c : cases) EXPECT_EQ(weapon->find_level(c.n), levels[c.level]) << c.n;
    EXPECT_EQ(weapon->_get_max_level(), 3);
    EXPECT_EQ(add_test_weapon<PlayerWeaponHold>(level_node, PlayerWeapon::WeaponID::RED, 0)->find_level(0),
              nullptr);
}

TEST_F(WeaponHoldTest, EachFingerFiresSlowerWhenSeveralAreDown) {
    const struct {
        int fingers;
        float share;
    } cases[] = {{0, 1.0f}, {1, 1.0f}, {2, 0.54f}, {3, 0.41333f}, {4, 0.37f}};
    // The fingers together still gain: 2 × 0.54 = 1.08, 3 × 0.41333 = 1.24 and 4 × 0.37 = 1.48
    // times the rate of one.
    for (const auto& c : cases)
        EXPECT_NEAR(PlayerWeaponHold::get_amount_touches_multiplier(c.fingers), c.share, 1e-4f) << c.fingers;
}

TEST_F(WeaponHoldTest, AFrameLongEnoughForTwoIntervalsFiresTwice) {
    auto* weapon = add_test_weapon<PlayerWeaponHold>(level_node, PlayerWeapon::WeaponID::RED);
    press(0, eng::Vector3());
    // Set after the press, so that the sum starts from a known value. 0.55 s then covers two
    // intervals of 0.25 s and leaves 0.05.
    token()->holdValue = 0.0;
    Player::PlayerState state(0, 0);
    state.amountTouches = 1;
    weapon->hold(touch(), token(), state, 0.55);
    EXPECT_EQ(shot_count(), 2u);
    EXPECT_NEAR(token()->holdValue, 0.05, 1e-9);
}

TEST_F(WeaponHoldTest, AnIntervalOfZeroErrsOnceAndFiresOnceAFrame) {
    auto* weapon = add_test_weapon<PlayerWeaponHold>(level_node, PlayerWeapon::WeaponID::RED, 0);
    add_test_level(weapon, {}, 0.0);
    press(0, eng::Vector3());
    Player::PlayerState state(0, 0);
    // Drops what the setup may have logged, so the count below belongs to the three frames of
    // holding.
    log.problems.clear();
    for (int frame = 0; frame < 3; ++frame) weapon->hold(touch(), token(), state, 1.0 / 60.0);
    EXPECT_EQ(shot_count(), 3u);
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST_F(WeaponHoldTest, ANewFingerStartsAHeadOfItsFirstInterval) {
    auto* weapon = add_test_weapon<PlayerWeaponHold>(level_node, PlayerWeapon::WeaponID::RED);
    press(0, eng::Vector3());
    weapon->start_hold(touch());
    // Against the 0.25 s interval, a start at 0.15 leaves 0.1 s until the first shot.
    EXPECT_NEAR(token()->holdValue, 0.15, 1e-9);
}

}  // namespace
