/*
 * Checks that the four margin constants grow a margin container's minimum size and inset its
 * child, and that an override on the node beats the theme.
 */
#include "engine/ui/margin_container.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/theme.h"

using namespace eng;

TEST(MarginContainer, ThemeMarginsInsetTheChildAndAddToTheMinimum) {
    SceneTree tree;
    auto theme = std::make_shared<Theme>();
    theme->set_constant("margin_left", "MarginContainer", 5);
    theme->set_constant("margin_top", "MarginContainer", 6);
    theme->set_constant("margin_right", "MarginContainer", 7);
    theme->set_constant("margin_bottom", "MarginContainer", 8);
    auto* margin = tree.get_root()->add_new<MarginContainer>();
    margin->set_theme(theme);
    auto* child = margin->add_new<Control>();
    child->set_custom_minimum_size({20, 10});
    // The margins add to the child's 20 x 10: 5 + 20 + 7 = 32 and 6 + 10 + 8 = 24.
    EXPECT_EQ(margin->get_combined_minimum_size(), Vector2(32, 24));
    margin->set_rect(Rect2(0, 0, 100, 100));
    EXPECT_EQ(child->get_rect(), Rect2(5, 6, 88, 86));
    // The child is laid out again at once, with no tree step: x falls to 0 and the width grows by
    // 5 to 93.
    margin->add_theme_constant_override("margin_left", 0);
    EXPECT_EQ(child->get_rect(), Rect2(0, 6, 93, 86));
}
