/*
 * Applies player effects through a task and reads the resulting levels from the player's state. A
 * table covers the effects that step a level, with separate tests for dropping a tap weapon and
 * for a player that no longer exists.
 */
#include "game/systems/tasks/specific/task_player_effect.h"

#include <gtest/gtest.h>

#include "tests/support/player_world.h"
#include "tests/support/test_weapons.h"

namespace {

using EffectType = Task_PlayerEffect::EffectType;

struct TaskPlayerEffectTest : testing::Test, PlayerWorld {
    // Runs a task of `type` and `value` on the player.
    void run(EffectType type, int value) {
        auto* task = tree.get_root()->add_new<Task_PlayerEffect>();
        task->_effect_type = type;
        task->effect_val = value;
        eng::start(task->start_task());
    }
};

// The rows give the levels expected after one run from 1, 2, 0 and 1. Adding 2 to a fire rate of 1
// gives 3, while adding -2 stops at 0 instead of -1. The last row passes 7, which does not matter:
// both buffs go to 0 and the hold level stays 1.
TEST_F(TaskPlayerEffectTest, EachTypeStepsItsLevelAndStopsAtZero) {
    const struct {
        EffectType type;
        int value;
        int fire_rate, warm_up, extra_shots, hold_level;
    } cases[] = {
        {EffectType::AddFireRateLvl, 2, 3, 2, 0, 1}, {EffectType::AddFireRateLvl, -2, 0, 2, 0, 1},
        {EffectType::AddWarmUpLvl, -5, 1, 0, 0, 1},  {EffectType::AddWarmUpLvl, 1, 1, 3, 0, 1},
        {EffectType::AddExtraShot, 2, 1, 2, 2, 1},   {EffectType::AddHoldLevel, 2, 1, 2, 0, 3},
        {EffectType::DowngradeHold, 9, 1, 2, 0, 0},  {EffectType::RemoveAllHoldBuffs, 7, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        // Identifies the failing row by one number: the type's index times 100 plus the value.
        SCOPED_TRACE(int(c.type) * 100 + c.value);
        // Every row starts from the same levels, so no row depends on the one before.
        player->currentState->hold_fire_rate_level = 1;
        player->currentState->hold_warm_up_level = 2;
        player->currentState->extra_shot_level = 0;
        player->set_hold_level(1);
        run(c.type, c.value);
        const Player::PlayerState& state = *player->currentState;
        EXPECT_EQ(state.hold_fire_rate_level, c.fire_rate);
        EXPECT_EQ(state.hold_warm_up_level, c.warm_up);
        EXPECT_EQ(state.extra_shot_level, c.extra_shots);
        EXPECT_EQ(state.hold_level, c.hold_level);
    }
}

TEST_F(TaskPlayerEffectTest, DowngradeTapDropsTheOldestTapWeapon) {
    upgrades.levels["upgrade_tap_max"] = 1;
    auto* first = add_test_weapon<PlayerWeaponTap>(tree.get_root(), PlayerWeapon::WeaponID::BLUE);
    auto* second = add_test_weapon<PlayerWeaponTap>(tree.get_root(), PlayerWeapon::WeaponID::RED);
    player->add_weapon(first);
    player->add_weapon(second);
    run(EffectType::DowngradeTap, 1);
    EXPECT_EQ(player->get_tap_level(), 1);
    // The weapon added first is gone and the later one is in hand.
    EXPECT_EQ(player->get_current_tap(), second);
}

TEST_F(TaskPlayerEffectTest, WithoutAPlayerNothingHappens) {
    player->queue_free();
    // queue_free() is deferred, so a step must pass before the player is really gone.
    step();
    log.problems.clear();
    run(EffectType::AddHoldLevel, 1);
    // The streamed front() is evaluated just when the check fails, and then the list has an entry.
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

}  // namespace
