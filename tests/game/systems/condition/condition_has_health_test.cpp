/*
 * Checks that the answer needs hp above a bound, which by default passes 2 but not 1, and that it
 * turns false once the player is destroyed, although its last hp was 5.
 */
#include "game/systems/condition/condition_has_health.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/game/systems/condition/fake_player.h"

namespace {

TEST(Condition_HasHealth, NeedsMoreThanTheBoundAndAPlayer) {
    Condition_HasHealth condition;
    auto player = std::make_unique<FakePlayer>();
    player->hp = 2;
    EXPECT_TRUE(condition.is_condition());
    player->hp = 1;
    EXPECT_FALSE(condition.is_condition());
    player->hp = 5;
    player.reset();
    EXPECT_FALSE(condition.is_condition());
}

}  // namespace
