#include "engine/ui/panel_container.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/style_box_flat.h"

using namespace eng;

TEST(PanelContainer, FitsChildInsideTheBoxMarginsAndAddsThemToTheMinimum) {
    SceneTree tree;
    auto* panel = tree.get_root()->add_new<PanelContainer>();
    auto box = std::make_shared<StyleBoxFlat>(Color::BLACK);
    box->set_content_margin_all(4);
    panel->add_theme_stylebox_override("panel", box);
    auto* inner = panel->add_new<Control>();
    inner->set_custom_minimum_size({20, 10});
    EXPECT_EQ(panel->get_size(), Vector2(28, 18));
    EXPECT_EQ(inner->get_rect(), Rect2(4, 4, 20, 10));
}

// The panel keeps the box it read between sorts; a box put in its place must be the one the next sort uses.
TEST(PanelContainer, SortAfterTheBoxChangedUsesTheNewBox) {
    SceneTree tree;
    auto* panel = tree.get_root()->add_new<PanelContainer>();
    auto box = std::make_shared<StyleBoxFlat>(Color::BLACK);
    box->set_content_margin_all(4);
    panel->add_theme_stylebox_override("panel", box);
    auto* inner = panel->add_new<Control>();
    inner->set_custom_minimum_size({20, 10});
    panel->set_size({50, 50});
    ASSERT_EQ(inner->get_rect(), Rect2(4, 4, 42, 42));
    auto wider = std::make_shared<StyleBoxFlat>(Color::BLACK);
    wider->set_content_margin_all(9);
    panel->add_theme_stylebox_override("panel", wider);
    panel->queue_sort();
    EXPECT_EQ(inner->get_rect(), Rect2(9, 9, 32, 32));
}
