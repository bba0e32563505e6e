/*
 * Feeds a table of player levels and effects to the condition and checks which level each effect
 * needs before it can be paid. The player registers itself on construction, so the condition finds
 * it without a link.
 */
#include "game/systems/condition/condition_has_anything_to_sacrifice.h"

#include <gtest/gtest.h>

#include "tests/game/systems/condition/fake_player.h"

namespace {

using Effect = ConditionPlayerSource::EffectType;
using Levels = ConditionPlayerSource::Levels;

struct SacrificeCase {
    Effect effect;
    Levels levels;  // tap, hold, fire rate, warm-up, extra shot
    bool expected;
};

TEST(Condition_HasAnythingToSacrifice, AnswersByTheLevelThatTheEffectTakes) {
    // DowngradeTap with {0, 5, 5, 5, 5} is false, so high levels elsewhere do not help.
    // DowngradeHold needs hold level 2, while AddHoldLevel accepts 1. RemoveAllHoldBuffs is true
    // on warm-up alone and false with tap, hold and extra shot.
    const SacrificeCase cases[] = {
        {Effect::DowngradeTap, {1, 0, 0, 0, 0}, true},
        {Effect::DowngradeTap, {0, 5, 5, 5, 5}, false},
        {Effect::DowngradeHold, {0, 1, 0, 0, 0}, false},
        {Effect::DowngradeHold, {0, 2, 0, 0, 0}, true},
        {Effect::AddFireRateLvl, {0, 0, 1, 0, 0}, true},
        {Effect::AddWarmUpLvl, {0, 0, 1, 0, 0}, false},
        {Effect::AddWarmUpLvl, {0, 0, 0, 1, 0}, true},
        {Effect::AddExtraShot, {0, 0, 0, 0, 1}, true},
        {Effect::AddHoldLevel, {0, 1, 0, 0, 0}, true},
        {Effect::RemoveAllHoldBuffs, {0, 0, 0, 1, 0}, true},
        {Effect::RemoveAllHoldBuffs, {1, 3, 0, 0, 1}, false},
    };
    FakePlayer player;
    Condition_HasAnythingToSacrifice condition;
    for (const SacrificeCase& c : cases) {
        player.levels = c.levels;
        condition.effect_type = c.effect;
        EXPECT_EQ(condition.is_condition(), c.expected) << "effect " << int(c.effect);
    }
}

TEST(Condition_HasAnythingToSacrifice, IsFalseWithoutAPlayer) {
    Condition_HasAnythingToSacrifice condition;
    EXPECT_FALSE(condition.is_condition());
}

}  // namespace
