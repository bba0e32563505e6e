/*
 * Touches on a hand-moved clock are turned into taps and hold shots here, and the results are read
 * from three places: the signal lines in `trace`, the player's tap bar and hold potential, and the
 * `TestShot` nodes below the provider's topmost node. Presses, lifts and clock steps come from the
 * `PlayerWorld` base. A test clears the trace once its setup is done, so that a comparison sees
 * only the signals of the action under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/elements/player/player.h"
#include "game/systems/pressable/pressable.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/player_world.h"
#include "tests/support/test_weapons.h"

namespace {

using WeaponID = PlayerWeapon::WeaponID;

// The base `PlayerWorld` is built before these members, so `tree` exists when `level` is added,
// and `level` has to stay declared before `provider`, which takes it.
struct PlayerFiringTest : testing::Test, PlayerWorld {
    eng::Node* level = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};

    std::vector<TestShot*> shots() {
        return provider.get_topmost_node()->find_children_of_type<TestShot>(false);
    }
    PlayerWeaponTap* equip_tap(float cost = 20.0f) {
        auto* tap = add_test_weapon<PlayerWeaponTap>(level, WeaponID::BLUE);
        // The cost is set before the weapon is added because equipping fills the bar to the summed
        // costs; a single tap of 20 gives a full bar of 20.
        tap->_tap_cost = cost;
        player->add_weapon(tap);
        return tap;
    }
    // A touch that lasts `msec` on the real-time clock.
    void touch_for(int finger, std::uint64_t msec) {
        press(finger, eng::Vector3());
        // Only the clock moves and no frame is stepped, so the whole touch falls between two
        // frames.
        advance_msec(msec);
        lift(finger);
    }
};

TEST_F(PlayerFiringTest, ATouchTapsUpToExactlyTheTapTime) {
    equip_tap();
    const struct {
        std::uint64_t msec;
        bool taps;
    } cases[] = {{149, true}, {150, true}, {151, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msec);
        // One tap spends the entire bar of 20, so without a recharge the 150 ms case would fail
        // for want of charge instead of testing the time limit.
        player->charge_tap_bar_fully();
        trace.lines.clear();
        touch_for(0, c.msec);
        // The limit is inclusive: 150 ms still taps, while at 151 ms not even `try_tap` is
        // emitted.
        EXPECT_EQ(trace.only({"try_tap", "just_tapped"}),
                  c.taps ? Lines({"try_tap", "just_tapped 0"}) : Lines());
    }
}

TEST_F(PlayerFiringTest, TwoTapsOfTwentyEmptyABarOfForty) {
    equip_tap();
    // The maximum is raised after equipping, which would otherwise leave it at the weapon's cost
    // of 20.
    player->currentState->tap_bar_max = 40.0f;
    player->charge_tap_bar_fully();
    trace.lines.clear();
    touch_for(0, 10);
    touch_for(1, 10);
    EXPECT_EQ(player->get_tap_bar(), 0.0f);
    EXPECT_EQ(trace.only({"tap_bar_change"}), (Lines{"tap_bar_change 20", "tap_bar_change 0"}));
    // The trace still holds the first two taps. The bar went 40, 20, 0, so a tap with exactly its
    // cost left succeeds and the third, with nothing left, is tried and fails.
    touch_for(2, 10);
    EXPECT_EQ(trace.only({"try_tap", "failed_tap"}), (Lines{"try_tap", "try_tap", "try_tap", "failed_tap"}));
}

TEST_F(PlayerFiringTest, ATapPaysAndFiresInTheOrderOfItsSignalsAndItsShotExistsAtOnce) {
    equip_tap();
    press(0, eng::Vector3());
    trace.lines.clear();
    advance_msec(20);
    lift(0);
    // The release is announced first, then the cost is paid, then the tap is reported;
    // `just_released_after` closes the sequence once all of that is done.
    EXPECT_EQ(trace.lines,
              (Lines{"just_released 0", "just_released_any", "just_released_all", "try_tap", "use_tap",
                     "tap_bar_change 0", "just_tapped 0", "just_tapped_any", "just_released_after"}));
    // No frame has passed since the lift, so the shot must have been made inside the release
    // itself.
    EXPECT_EQ(shots().size(), 1u);
}

TEST_F(PlayerFiringTest, WithoutATapWeaponATapFailsAndTheBarStays) {
    touch_for(0, 20);
    EXPECT_EQ(trace.only({"try_tap", "failed_tap", "use_tap"}), (Lines{"try_tap", "failed_tap"}));
    EXPECT_EQ(player->get_tap_bar(), 0.0f);
}

TEST_F(PlayerFiringTest, AHoldShotComesInTheFirstFrameItsAccumulatedTimePassesTheInterval) {
    player->add_weapon(add_test_weapon<PlayerWeaponHold>(level, WeaponID::RED));
    press(0, eng::Vector3());
    std::vector<std::size_t> per_frame;
    for (int frame = 0; frame < 5; ++frame) {
        // Three frames bring the total to 0.24 s, still short of the interval; the fourth makes it
        // 0.27 s. The recorded counts are running totals, so the last 1 means that no second shot
        // came.
        tree.step(0.03);
        per_frame.push_back(shots().size());
    }
    // 0.15 s head start, 0.03 s a frame, interval 0.25 s: passed in the fourth frame.
    EXPECT_EQ(per_frame, (std::vector<std::size_t>{0, 0, 0, 1, 1}));
}

TEST_F(PlayerFiringTest, AFingerOnAPressableFiresNothing) {
    player->add_weapon(add_test_weapon<PlayerWeaponHold>(level, WeaponID::RED));
    auto made = std::make_unique<Pressable>();
    made->pressable_area = add_box_area(made.get(), eng::Vector3(2, 2, 2));
    Pressable* pressable = level->add_child(std::move(made));
    press(0, eng::Vector3());
    // Sixty frames are a second, far past the 0.25 s interval, so a hold weapon on a free finger
    // would have fired.
    step(60);
    EXPECT_EQ(token()->currentPresseable.get(), pressable);
    EXPECT_TRUE(shots().empty());
}

TEST_F(PlayerFiringTest, ThePotentialClimbsWhileAFingerIsDownAndDrainsStepByStep) {
    player->hold_warm_up_duration_per_level = nullptr;  // reads as one second a step
    player->hold_warm_up_multiplier_per_upgrade = nullptr;
    player->hold_warm_down_speed_per_no_touch_time = nullptr;  // one bar a second
    // Level 2 is also the ceiling of the potential: 181 frames at one second a step would
    // otherwise reach 3.
    player->set_hold_level(2);
    press(0, eng::Vector3());
    tree.step_frames(61);
    EXPECT_EQ(player->currentState->hold_potencial, 1);
    tree.step_frames(120);
    EXPECT_EQ(player->currentState->hold_potencial, 2);
    EXPECT_TRUE(player->is_in_max_potential_hold_level());
    player->currentState->hold_potencial_bar = 0.31f;
    advance_msec(500);
    lift(0);
    // At one bar a second, 18 frames drain 0.30 of the 0.31 and the step holds; the nineteenth
    // brings the drain to about 0.317 and the potential falls to 1.
    tree.step_frames(18);
    EXPECT_EQ(player->currentState->hold_potencial, 2);
    tree.step_frames(1);
    EXPECT_EQ(player->currentState->hold_potencial, 1);
    // More than three seconds of draining end at exactly zero, so neither the potential nor the
    // bar goes negative.
    tree.step_frames(200);
    EXPECT_EQ(player->currentState->hold_potencial, 0);
    EXPECT_EQ(player->currentState->hold_potencial_bar, 0.0f);
}

TEST_F(PlayerFiringTest, ABrokenWarmUpDurationErrsOnceAndAddsNothing) {
    player->hold_warm_up_duration_per_level = std::make_shared<eng::Curve>();  // 0 everywhere
    player->set_hold_level(3);
    press(0, eng::Vector3());
    // Counting from here leaves out problems logged during setup. An error in each of the 30
    // frames would raise the count by 30 instead of 1.
    const std::size_t before = log.problems.size();
    tree.step_frames(30);
    EXPECT_EQ(log.problems.size(), before + 1);
    EXPECT_EQ(player->currentState->hold_potencial_bar, 0.0f);
}

TEST_F(PlayerFiringTest, AScoringHitRefillsTheBarByTheTapSpeedUpgradeOnlyWhenItRecoversAmmo) {
    equip_tap();
    player->set_tap_bar(0.0f);
    int did = 0;
    player->did_damage.connect([&](const std::shared_ptr<Health::DamageData>&) { ++did; });
    player->just_did_damage(std::make_shared<Health::DamageData>(5.0f, nullptr, true, true), 3.0f);
    // Without the tap-speed upgrade no hit refills the bar.
    EXPECT_EQ(player->get_tap_bar(), 0.0f);
    upgrades.levels["upgrade_tap_speed"] = 2;
    // This hit differs from the next one only in its last argument, the one that lets a hit refill
    // the bar.
    player->just_did_damage(std::make_shared<Health::DamageData>(5.0f, nullptr, true, false), 3.0f);
    EXPECT_EQ(player->get_tap_bar(), 0.0f);
    player->just_did_damage(std::make_shared<Health::DamageData>(5.0f, nullptr, true, true), 3.0f);
    EXPECT_EQ(player->get_tap_bar(), 3.0f);  // min(5, 3) x 2 x 0.5
    // The gain would be 50 x 2 x 0.5 = 50 on top of 3, but the bar stops at its maximum of 20.
    player->just_did_damage(std::make_shared<Health::DamageData>(50.0f, nullptr, true, true), 50.0f);
    EXPECT_EQ(player->get_tap_bar(), 20.0f);
    // `did_damage` is emitted for all four hits, whether or not they refilled the bar.
    EXPECT_EQ(did, 4);
}

}  // namespace
