/*
 * Applies positive, negative and zero health effects to the player and follows the hp through the
 * recorded changes.
 */
#include "game/systems/tasks/specific/task_health_effect.h"

#include <gtest/gtest.h>

#include "tests/support/player_world.h"

namespace {

struct TaskHealthEffectTest : testing::Test, PlayerWorld {
    void run(int value) {
        auto* task = tree.get_root()->add_new<Task_HealthEffect>();
        task->effect_value = value;
        eng::start(task->start_task());
    }
};

TEST_F(TaskHealthEffectTest, HealsPastTheMaximumAndCostsEvenRightAfterAHit) {
    run(2);
    EXPECT_EQ(player->hp, 5);
    EXPECT_EQ(player->maxHP, 5);
    // Takes hp from 5 to 4; the cost of 1 that follows at once must still count, giving 3.
    player->damage();
    run(-1);
    EXPECT_EQ(player->hp, 3);
    // A zero effect adds no hp_change line.
    run(0);
    EXPECT_EQ(trace.only({"hp_change"}), (Lines{"hp_change 5", "hp_change 4", "hp_change 3"}));
}

}  // namespace
