/*
 * Gives the player a weapon through a task inside a sequence, then runs the task again when its
 * weapon is gone.
 */
#include "game/systems/tasks/specific/task_add_weapon.h"

#include <gtest/gtest.h>

#include "game/systems/tasks/sequence_task.h"
#include "tests/support/player_world.h"
#include "tests/support/test_weapons.h"

namespace {

struct TaskAddWeaponTest : testing::Test, PlayerWorld {};

TEST_F(TaskAddWeaponTest, InASequenceItGivesItsWeaponAndTheSequenceFinishes) {
    auto* sequence = tree.get_root()->add_new<SequenceTask>();
    auto* task = sequence->add_new<Task_AddWeapon>("Give");
    auto* weapon = add_test_weapon<PlayerWeaponHold>(task, PlayerWeapon::WeaponID::GREEN);
    int done = 0;
    sequence->done.connect([&] { ++done; });
    eng::start(sequence->start_task());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(player->equippedHold.get(), weapon);

    // Drops what the first run recorded, so the checks below judge the second run alone.
    log.problems.clear();
    trace.lines.clear();
    int offers = 0;
    player->try_add_equipment.connect([&] { ++offers; });
    eng::start(task->start_task());
    EXPECT_EQ(log.problems, Lines{"No weapon in Give"});
    // The offer is signalled even without a weapon, and the equipped one stays.
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(player->equippedHold.get(), weapon);
}

}  // namespace
