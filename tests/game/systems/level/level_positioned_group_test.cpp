/*
 * Lets simulated time pass over a hand-placed group and checks what becomes of its children. Under
 * a level they move to the objects controller with their world positions kept. Directly under the
 * tree's root they stay, and one problem is logged. Both tests build the same group, so the parent
 * is what decides the outcome.
 */
#include "game/systems/level/level_positioned_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"

namespace {

// A hand-placed group at (1, 0, 1) with crates at (1, 0, 0) and (0, 0, −2) from it.
PositionedLevelGroup* add_placed(eng::Node* parent) {
    auto* placed = parent->add_new<PositionedLevelGroup>("Placed");
    placed->set_position(eng::Vector3(1.0f, 0.0f, 1.0f));
    placed->add_child(crate_scene("Near")->instantiate_as<eng::Node3D>())
        ->set_position(eng::Vector3(1, 0, 0));
    placed->add_child(crate_scene("Far")->instantiate_as<eng::Node3D>())
        ->set_position(eng::Vector3(0, 0, -2));
    return placed;
}

TEST(PositionedLevelGroup, HandsItsChildrenToTheGroupWhereTheyStandAfterATenthOfASecond) {
    LogCapture log;
    LevelWorld world;
    PositionedLevelGroup* placed = add_placed(world.level);
    world.step_seconds(0.05);
    EXPECT_EQ(placed->get_child_count(), 2);
    // The count is -1 rather than 0 as long as nothing has been put in the group, so this also
    // shows that no early handover took place.
    EXPECT_EQ(world.objs->peek_group_elements_count("main"), -1);
    world.step_seconds(0.1);
    EXPECT_EQ(placed->get_child_count(), 0);
    const std::vector<eng::Node*> main = world.group("main");
    ASSERT_EQ(main.size(), 2u);
    // The group's own offset is added in: (1, 0, 1) + (1, 0, 0) gives (2, 0, 1), and the far
    // crate's (0, 0, -2) gives (1, 0, -1).
    EXPECT_TRUE(
        static_cast<eng::Node3D*>(main[0])->get_global_position().is_equal_approx(eng::Vector3(2, 0, 1)));
    EXPECT_TRUE(
        static_cast<eng::Node3D*>(main[1])->get_global_position().is_equal_approx(eng::Vector3(1, 0, -1)));
    EXPECT_TRUE(log.problems.empty());
}

TEST(PositionedLevelGroup, WithoutALevelAboveItsChildrenStayWithAnError) {
    LogCapture log;
    LevelWorld world;
    PositionedLevelGroup* placed = add_placed(world.tree.get_root());
    // Longer than the 0.15 s after which the first test finds the children gone, so they are kept
    // here and not just late.
    world.step_seconds(0.2);
    EXPECT_EQ(placed->get_child_count(), 2);
    EXPECT_EQ(log.problems,
              (std::vector<std::string>{"[PositionedLevelGroup] Placed needs a level and an objects "
                                        "controller above it: its children stay"}));
}

}  // namespace
