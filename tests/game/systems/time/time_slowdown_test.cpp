/*
 * A TimeSlowdown sets the tree's time scale to its time_delta through the TimeManager, either
 * while it is in the tree or, in Manual style, between two set_slowdown calls. The fixture puts
 * the manager under the root first, so it is already there when a slowdown enters.
 */
#include "game/systems/time/time_slowdown.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct TimeSlowdownTest : testing::Test {
    eng::SceneTree tree;
    TimeManager* tm = tree.get_root()->add_new<TimeManager>();
};

TEST_F(TimeSlowdownTest, WhileInTreeHoldsTheSameChangeOnEveryEntry) {
    auto made = std::make_unique<TimeSlowdown>();
    made->set_name("Slow");
    made->time_delta = 0.5;
    auto* slowdown = tree.get_root()->add_child(std::move(made));
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.5);
    const TimeManager::Change first = slowdown->tc;
    EXPECT_EQ(first->id, "Slowroot");

    auto taken = tree.get_root()->remove_child(slowdown);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 1.0);
    tree.get_root()->add_child_node(std::move(taken));
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.5);
    // Entering again reuses the Change made on the first entry, so the two pointers match.
    EXPECT_EQ(slowdown->tc, first);

    // A copy starts without a Change, so two nodes do not share one entry.
    auto copy = slowdown->duplicate();
    EXPECT_EQ(static_cast<TimeSlowdown*>(copy.get())->tc, nullptr);
}

TEST_F(TimeSlowdownTest, ManualAppliesOnlyWhenTold) {
    auto made = std::make_unique<TimeSlowdown>();
    made->style = TimeSlowdown::Style::Manual;
    made->time_delta = 0.25;
    auto* slowdown = tree.get_root()->add_child(std::move(made));
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 1.0);
    // Releasing before anything was applied creates no Change.
    slowdown->set_slowdown(false);
    EXPECT_EQ(slowdown->tc, nullptr);
    slowdown->set_slowdown(true);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.25);
    slowdown->set_slowdown(false);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 1.0);
}

}  // namespace
