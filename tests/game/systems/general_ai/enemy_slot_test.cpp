/*
 * Checks how enemy slots turn packed scenes into enemies in a level. The static spawn hands a list
 * of scenes to the slots by distance from a point, reports each enemy through a callback and takes
 * the used scenes off the caller's list. A single slot can also spawn by itself, and stays for
 * further use if told not to free itself.
 */
#include "game/systems/general_ai/enemy_slot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/level_world.h"

namespace {

struct EnemySlotTest : testing::Test {
    EnemySlot* add_slot(eng::Vector3 at) {
        auto* slot =
            level->add_child(eng::load<eng::PackedScene>(EnemySlot::SCENE_PATH)->instantiate_as<EnemySlot>());
        slot->set_position(at);
        return slot;
    }
    eng::SceneTree tree;
    // Needs the tree above to be built first, and the provider below needs the level, so the order
    // of these members matters.
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};
};

TEST_F(EnemySlotTest, ScenesGoToTheNearestSlotsAndTheCallerKeepsTheRest) {
    // The far slot is added first, so that the order of adding cannot produce the expected result
    // by chance. From (0, 0, 1) it is 10 units away, the near one about 2.24.
    EnemySlot* far = add_slot(eng::Vector3(0, 0, -9));
    EnemySlot* near = add_slot(eng::Vector3(2, 0, 0));
    tree.step_frames(1);
    EXPECT_FALSE(near->is_visible());
    const auto first = crate_scene("First");
    const auto second = crate_scene("Second");
    const auto third = crate_scene("Third");
    std::vector<std::shared_ptr<eng::PackedScene>> scenes{first, second, third};
    std::vector<eng::Node3D*> made;
    EnemySlot::spawn(tree, scenes, eng::Vector3(0, 0, 1), [&made](eng::Node3D* e) { made.push_back(e); });

    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->get_name(), "First");
    EXPECT_TRUE(made[0]->get_global_position().is_equal_approx(eng::Vector3(2, 0, 0)));
    EXPECT_EQ(made[1]->get_name(), "Second");
    EXPECT_TRUE(made[1]->get_global_position().is_equal_approx(eng::Vector3(0, 0, -9)));
    EXPECT_EQ(made[0]->get_parent(), InstantiateUtils::get_topmost_instantiate_node());
    // The enemy was ready before it was moved: its first frame already finds it in place.
    EXPECT_TRUE(static_cast<Crate*>(made[0])->ready_position.is_zero_approx());
    // Two slots take two of the three scenes; the third stays in the list for the caller.
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0], third);
    EXPECT_TRUE(near->is_queued_for_deletion());
    EXPECT_TRUE(far->is_queued_for_deletion());
}

TEST_F(EnemySlotTest, AKeptSlotSpawnsAgainBesideItself) {
    EnemySlot* slot = add_slot(eng::Vector3(1, 0, 1));
    slot->queue_free_when_spawned = false;
    int signalled = 0;
    slot->spawned.connect([&signalled](eng::Node3D*) { ++signalled; });
    for (int i = 0; i < 2; ++i) {
        // With this style the enemy becomes a sibling of the slot, under the level.
        eng::Node3D* enemy = slot->spawn_here(crate_scene(), EnemySlot::InstantiateStyle::SAME_PARENT);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->get_parent(), level);
    }
    EXPECT_EQ(signalled, 2);
    EXPECT_FALSE(slot->is_queued_for_deletion());
}

}  // namespace
