/*
 * Checks that a negation answers from its child condition, that negations can be nested, and that
 * a child's change signal is not passed on. Without a child condition the answer is false and an
 * error names the node and its parent.
 */
#include "game/systems/condition/condition_negate.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

namespace {

TEST(Condition_Negate, NegatesItsChildAndTwiceGivesTheOriginalWithoutRelaying) {
    eng::SceneTree tree;
    auto outer = std::make_unique<Condition_Negate>();
    auto* inner = outer->add_new<Condition_Negate>();
    auto* plain = inner->add_new<Condition>();
    auto* negation = tree.get_root()->add_child(std::move(outer));
    // A plain Condition answers true, so the inner negation gives false and the outer one true
    // again.
    EXPECT_FALSE(inner->is_condition());
    EXPECT_TRUE(negation->is_condition());
    int announced = 0;
    negation->condition_changed.connect([&] { ++announced; });
    // Emitted at both depths, so a relay from either the direct child or the grandchild would be
    // counted.
    plain->condition_changed.emit();
    inner->condition_changed.emit();
    EXPECT_EQ(announced, 0);
}

TEST(Condition_Negate, WithoutAConditionItIsFalseWithAnError) {
    LogCapture log;
    eng::SceneTree tree;
    auto* parent = tree.get_root()->add_new<eng::Node>("Button");
    auto* negation = parent->add_new<Condition_Negate>("Not");
    EXPECT_FALSE(negation->is_condition());
    EXPECT_EQ(log.last(), "No condition in negate Not child of Button");
}

}  // namespace
