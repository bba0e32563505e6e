/*
 * Checks that adding the menu to a tree publishes it through Menu::instance, hidden but still
 * processing, and that freeing it empties the instance once a frame has been stepped.
 */
#include "game/modules/menu_system/menu.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"

namespace {

TEST(Menu, IsAHiddenGlobalSectionUntilFreed) {
    eng::SceneTree tree;
    EXPECT_EQ(Menu::instance.get(), nullptr);
    MenuAggregator* menu = Menu::add_to(tree);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Menu::instance.get(), menu);
    EXPECT_FALSE(menu->is_visible());
    EXPECT_EQ(menu->get_process_mode(), eng::Node::ProcessMode::Always);
    EXPECT_NE(menu->get_aggregator({"General", "Volume"}), nullptr);
    menu->queue_free();
    tree.step_frames(1);
    EXPECT_EQ(Menu::instance.get(), nullptr);
}

}  // namespace
