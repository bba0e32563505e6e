#include "engine/ui/panel_container.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/style_box_flat.h"

using namespace eng;

namespace {

std::shared_ptr<StyleBoxFlat> box_with_margins(float margin) {
    auto box = std::make_shared<StyleBoxFlat>(Color::BLACK);
    box->set_content_margin_all(margin);
    return box;
}

// A panel whose box keeps 4 on every side, holding one child that needs 20 x 10.
struct BoxedPanel {
    SceneTree tree;
    PanelContainer* panel = tree.get_root()->add_new<PanelContainer>();
    Control* inner = nullptr;

    BoxedPanel() {
        panel->add_theme_stylebox_override("panel", box_with_margins(4));
        inner = panel->add_new<Control>();
        inner->set_custom_minimum_size({20, 10});
    }
};

}  // namespace

TEST(PanelContainer, FitsChildInsideTheBoxMarginsAndAddsThemToTheMinimum) {
    BoxedPanel s;
    EXPECT_EQ(s.panel->get_size(), Vector2(28, 18));
    EXPECT_EQ(s.inner->get_rect(), Rect2(4, 4, 20, 10));
}

// The panel keeps the box it read between sorts; a box put in its place must be the one the next sort uses.
TEST(PanelContainer, SortAfterTheBoxChangedUsesTheNewBox) {
    BoxedPanel s;
    s.panel->set_size({50, 50});
    ASSERT_EQ(s.inner->get_rect(), Rect2(4, 4, 42, 42));
    s.panel->add_theme_stylebox_override("panel", box_with_margins(9));
    s.panel->queue_sort();
    EXPECT_EQ(s.inner->get_rect(), Rect2(9, 9, 32, 32));
}
