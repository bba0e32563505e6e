/*
 * Checks that a centred child keeps its minimum size and gets equal room on opposite sides.
 */
#include "engine/ui/center_container.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(CenterContainer, KeepsChildAtItsMinimumInTheMiddle) {
    SceneTree tree;
    auto* center = tree.get_root()->add_new<CenterContainer>();
    auto* child = center->add_new<Control>();
    child->set_custom_minimum_size({20, 10});
    center->set_rect(Rect2(0, 0, 100, 50));
    // (100 - 20) / 2 is 40; (50 - 10) / 2 is 20.
    EXPECT_EQ(child->get_rect(), Rect2(40, 20, 20, 10));
}
