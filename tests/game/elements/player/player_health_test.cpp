/*
 * Damage, healing, equipment and upgrades are checked through the player's own state and the
 * signals it emits. Finger damage enters through the `hit` signal of a token's health and ends in
 * a lost point and a removed finger, while `damage()` takes the point directly. Weapons begin on a
 * neutral shelf node, so their parent afterwards tells whether the player took them. Upgrade
 * levels have to be set before the call that reads them: equipping a weapon, or a new player
 * becoming ready.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/elements/player/player.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "tests/support/player_world.h"
#include "tests/support/test_weapons.h"

namespace {

using WeaponID = PlayerWeapon::WeaponID;

struct PlayerHealthTest : testing::Test, PlayerWorld {
    eng::Node* shelf = tree.get_root()->add_new<eng::Node>("Shelf");

    // A hit on the finger that came down `nth`, as its health reports it.
    void hit_finger(std::size_t nth) {
        // The index counts the fingers still down, so after the first one is removed,
        // `hit_finger(0)` means the one that came down second.
        Health* health = touch(nth)->health.get();
        // A failed ASSERT returns from this helper only; the calling test would go on.
        ASSERT_NE(health, nullptr);
        // The 3 here is not what the player loses: an accepted finger hit costs one point whatever
        // its damage.
        health->hit.emit(std::make_shared<Health::DamageData>(3.0f), health);
    }
};

TEST_F(PlayerHealthTest, AnAcceptedFingerHitCostsOnePointAndRemovesThatFingerWithinTheImmunityNoMore) {
    press(0, eng::Vector3());
    press(1, eng::Vector3(2, 0, 0));
    // The handle is taken now because the second finger moves to place 0 once the first is
    // removed.
    const eng::Weak<PlayerToken> second = token(1);
    trace.lines.clear();
    hit_finger(0);
    EXPECT_EQ(trace.lines, (Lines{"finger_took_damage", "hp_change 2"}));
    ASSERT_EQ(player->currentTouches.size(), 1u);
    EXPECT_EQ(player->currentTouches[0]->instance.get(), second.get());
    // No frame has passed since the first hit, so the immunity swallows this one: neither a point
    // nor the finger is lost.
    hit_finger(0);
    EXPECT_EQ(player->hp, 2);
    EXPECT_TRUE(second->is_in_game());
    // Ten frames, about 0.17 s, outlast the immunity.
    tree.step_frames(10);
    hit_finger(0);
    EXPECT_EQ(player->hp, 1);
    EXPECT_TRUE(player->currentTouches.empty());
}

TEST_F(PlayerHealthTest, TheDeveloperImmunityIgnoresFingerHitsButNotADirectDamage) {
    auto* dev = tree.get_root()->add_new<DevManager>();
    dev->set_setting(DevManager::SETTING_PLAYER_IMUNE, true);
    press(0, eng::Vector3());
    hit_finger(0);
    EXPECT_EQ(player->hp, 3);
    EXPECT_EQ(player->currentTouches.size(), 1u);
    // A direct call skips the developer setting, which is applied only to hits that come through a
    // finger.
    player->damage();
    EXPECT_EQ(player->hp, 2);
}

TEST_F(PlayerHealthTest, EveryDamageAtZeroOrBelowIsADeath) {
    player->hp = 1;
    player->damage();
    player->damage();
    // Health is not held at zero: the second call takes it to -1 and announces the death again.
    EXPECT_EQ(trace.lines, (Lines{"hp_change 0", "dead", "hp_change -1", "dead"}));
}

TEST_F(PlayerHealthTest, AKillingHitWhoseDeathClearsTheTouchesRemovesNothingTwice) {
    player->hp = 1;
    press(0, eng::Vector3());
    press(1, eng::Vector3(2, 0, 0));
    // The death is announced while the hit is still being handled, so this handler empties the
    // list of touches under the code that deals with the struck finger.
    player->dead.connect([this] { player->remove_all_touches(); });
    hit_finger(1);
    EXPECT_TRUE(player->currentTouches.empty());
    EXPECT_EQ(player->lastValidTouch->touchIndex, 1);
    EXPECT_EQ(trace.only({"dead"}), Lines{"dead"});
}

TEST_F(PlayerHealthTest, HealingPastTheMaximumRaisesItOnlyWhenAsked) {
    const struct {
        bool raise;
        int hp;
        int max;
    } cases[] = {{true, 4, 4}, {false, 4, 3}};
    for (const auto& c : cases) {
        // Both values are reset because the case before has changed them.
        player->hp = player->maxHP = 3;
        // Without the raise, health still goes from 3 to 4 and stays above the maximum of 3; it is
        // not clamped.
        player->heal(1, c.raise);
        EXPECT_EQ(player->hp, c.hp);
        EXPECT_EQ(player->maxHP, c.max);
    }
}

TEST_F(PlayerHealthTest, WeaponsAreTheSameByIdAndTwoMissingOnesAreTheSame) {
    auto* red = add_test_weapon<PlayerWeaponHold>(shelf, WeaponID::RED);
    // A tap weapon with the id of a hold weapon: the comparison looks at the id and not at the
    // type.
    auto* other_red = add_test_weapon<PlayerWeaponTap>(shelf, WeaponID::RED);
    auto* blue = add_test_weapon<PlayerWeaponHold>(shelf, WeaponID::BLUE);
    EXPECT_TRUE(Player::is_it_same_weapon(nullptr, nullptr));
    EXPECT_FALSE(Player::is_it_same_weapon(red, nullptr));
    EXPECT_FALSE(Player::is_it_same_weapon(nullptr, red));
    EXPECT_TRUE(Player::is_it_same_weapon(red, other_red));
    EXPECT_FALSE(Player::is_it_same_weapon(red, blue));
}

TEST_F(PlayerHealthTest, LeavingTheTouchOnlyWeaponSetsTheHoldStartAndTheSameWeaponStaysWhereItWas) {
    upgrades.levels["upgrade_hold_start"] = 2;
    ASSERT_EQ(player->equippedHold->id, WeaponID::TOUCH_ONLY);
    // Level 4 is there to be replaced: leaving the touch-only weapon sets the level to the
    // upgrade's 2, neither keeping the higher value nor adding to it.
    player->set_hold_level(4);
    auto* red = add_test_weapon<PlayerWeaponHold>(shelf, WeaponID::RED);
    player->add_weapon(red);
    EXPECT_EQ(player->equippedHold.get(), red);
    EXPECT_EQ(red->get_parent(), player);
    EXPECT_EQ(player->get_hold_level(), 2);
    EXPECT_EQ(player->currentState->hold_potencial, 2);

    // Zeroed so that the 2 found after the second weapon can only come from adding it.
    player->set_hold_potencial(0);
    int equipped = 0;
    int powerups = 0;
    // Connected after the first weapon went in, so the counters see only the duplicate.
    player->hold_equipped_change.connect([&] { ++equipped; });
    player->any_equipment_powerup.connect([&] { ++powerups; });
    auto* another_red = add_test_weapon<PlayerWeaponHold>(shelf, WeaponID::RED);
    player->add_weapon(another_red);
    EXPECT_EQ(player->equippedHold.get(), red);
    // The duplicate is not taken over: it keeps its parent, and the player reports a powerup
    // instead of a change of equipment.
    EXPECT_EQ(another_red->get_parent(), shelf);
    EXPECT_EQ(player->currentState->hold_potencial, 2);
    EXPECT_EQ(equipped, 0);
    EXPECT_EQ(powerups, 1);
}

TEST_F(PlayerHealthTest, TapWeaponsPastTheMaximumDropTheOldestAndTheBarFillsToTheirCosts) {
    // One upgrade level allows two tap weapons, so the third one pushes out the first.
    upgrades.levels["upgrade_tap_max"] = 1;
    const float costs[] = {10.0f, 20.0f, 30.0f};
    // Weak handles, because the player frees the weapon it drops and a raw pointer to it would
    // dangle.
    std::vector<eng::Weak<PlayerWeaponTap>> taps;
    for (const float cost : costs) {
        auto* tap = add_test_weapon<PlayerWeaponTap>(shelf, WeaponID::BLUE);
        tap->_tap_cost = cost;
        taps.emplace_back(tap);
        player->add_weapon(tap);
    }
    // The dropped weapon is gone only after a frame has run.
    tree.step_frames(1);
    EXPECT_EQ(taps[0].get(), nullptr);
    EXPECT_EQ(player->get_tap_level(), 2);
    // The two that remain cost 20 and 30; the dropped 10 no longer counts.
    EXPECT_EQ(player->get_tap_bar_max(), 50.0f);
    EXPECT_EQ(player->get_tap_bar(), 50.0f);
    EXPECT_EQ(player->get_current_tap(), taps[2].get());
    // A downgrade also drops the oldest first, so the weapon of cost 30 is left.
    player->downgrade_weapon_tap();
    EXPECT_EQ(player->get_tap_bar_max(), 30.0f);
    player->downgrade_weapon_tap();
    EXPECT_EQ(player->get_current_tap(), nullptr);
    EXPECT_EQ(player->get_tap_bar(), 0.0f);
}

TEST_F(PlayerHealthTest, DowngradesStopAtZero) {
    player->downgrade_weapon_hold();
    player->downgrade_hold_firerate_level();
    player->downgrade_hold_warmup_level();
    EXPECT_EQ(player->get_hold_level(), 0);
    EXPECT_EQ(player->currentState->hold_potencial, 0);
    EXPECT_EQ(player->currentState->hold_fire_rate_level, 0);
    EXPECT_EQ(player->currentState->hold_warm_up_level, 0);
}

TEST_F(PlayerHealthTest, TheSeedComesFromTheEquippedWeaponNames) {
    const int touch_only = int(eng::string_hash(player->equippedHold->get_name()));
    // With the default argument 128 is added to the name hash; with 0, as below, the result is the
    // plain sum of the hashes of the equipped names.
    EXPECT_EQ(player->get_seed_based_on_equipped_items(), touch_only + 128);
    auto* tap = add_test_weapon<PlayerWeaponTap>(shelf, WeaponID::BLUE);
    player->add_weapon(tap);
    EXPECT_EQ(player->get_seed_based_on_equipped_items(0),
              touch_only + int(eng::string_hash(tap->get_name())));
}

TEST_F(PlayerHealthTest, TheUpgradesFillTheStateWhenThePlayerBecomesReady) {
    // The levels must be in place before the player is created, since it reads them when it
    // becomes ready.
    upgrades.levels = {{"upgrade_hold_start", 1},     {"upgrade_hold_speed", 2},
                       {"upgrade_hold_firerate", 3},  {"upgrade_tap_projectiles", 4},
                       {"upgrade_health_revenge", 5}, {"upgrade_health_heal", 1},
                       {"upgrade_health_initial", 2}};
    auto* fresh =
        tree.get_root()->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    const Player::PlayerState& state = *fresh->currentState;
    EXPECT_EQ(state.hold_level, 1);
    EXPECT_EQ(state.hold_warm_up_level, 2);
    EXPECT_EQ(state.hold_fire_rate_level, 3);
    EXPECT_EQ(state.tap_missile_level, 4);
    EXPECT_EQ(state.revenge_level, 5);
    EXPECT_EQ(state.emergency_heal_level, 1);
    // The base of 3 plus the two initial-health levels, applied to both the maximum and the
    // current health.
    EXPECT_EQ(fresh->maxHP, 5);
    EXPECT_EQ(fresh->hp, 5);
    // The fixture's player is still in the tree, yet the one that became ready last is the current
    // source.
    EXPECT_EQ(ConditionPlayerSource::current.get(), fresh);
    tree.step_frames(2);
    EXPECT_GT(upgrades.playtime, 0.0);
}

TEST_F(PlayerHealthTest, TheDebugTextListsTheStateAndTheTouches) {
    auto* dev = tree.get_root()->add_new<DevManager>();
    // The text belongs to this player and not to the fixture's: it is empty once this one is
    // freed, although the other lives on.
    auto* fresh =
        tree.get_root()->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    press(0, eng::Vector3());
    tree.step_frames(1);
    const std::string text = dev->get_debug_text("PlayerState");
    EXPECT_TRUE(text.starts_with("PLAYER STATE:\n\tamountTouches: 1\n")) << text;
    EXPECT_NE(
        text.find(
            "========\nMax Hold Level: 5\nMax Tap Level: 1\n========\nTouches: 1\n== 0 ==\nTerrain: Ground"),
        std::string::npos)
        << text;
    fresh->queue_free();
    tree.step_frames(1);
    EXPECT_EQ(dev->get_debug_text("PlayerState"), "");
}

}  // namespace
