/*
 * Scrolls a column of buttons by value, by finger and by request, and compares the offset with the
 * places of the rows. The sizes are fixed so that the numbers can be worked out by hand: ten rows
 * of 50 make 500, seen through a view of 100.
 */
#include "engine/ui/scroll_container.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/vbox_container.h"

using namespace eng;

namespace {
// The handlers capture this, so a List must stay where it was built.
struct List {
    SceneTree tree;
    ScrollContainer* scroll = tree.get_root()->add_new<ScrollContainer>();
    std::vector<Button*> rows;
    int presses = 0;

    List() {
        scroll->set_horizontal_scroll_mode(ScrollContainer::ScrollMode::Disabled);
        scroll->set_rect(Rect2(0, 0, 200, 100));
        auto* column = scroll->add_new<VBoxContainer>();
        // Without this the theme's gap between rows would add to the 500.
        column->add_theme_constant_override("separation", 0);
        for (int i = 0; i < 10; ++i) {
            auto* b = column->add_new<Button>("Button", "row");
            b->set_custom_minimum_size({0, 50});
            b->pressed.connect([this] { ++presses; });
            rows.push_back(b);
        }
    }
};
}  // namespace

TEST(ScrollContainer, BarsMeasureTheContentAndTheView) {
    List l;
    ScrollBar* bar = l.scroll->get_v_scroll_bar();
    EXPECT_TRUE(bar->is_visible());
    EXPECT_FALSE(l.scroll->get_h_scroll_bar()->is_visible());
    EXPECT_EQ(bar->get_max(), 500);
    EXPECT_EQ(bar->get_page(), 100);
    // The offset stops at 500 - 100 = 400, which is where row 8 begins (8 * 50), so that row sits
    // at the top of the view.
    l.scroll->set_v_scroll(1000);
    EXPECT_EQ(l.scroll->get_v_scroll(), 400);
    EXPECT_EQ(l.rows[8]->get_global_rect().position.y, 0);
    // The content is as wide as the view beside the bar.
    EXPECT_EQ(l.rows[0]->get_size().x, 200 - bar->get_size().x);
}

TEST(ScrollContainer, DragPastTheDeadZoneScrollsAndCancelsTheButtonPress) {
    List l;
    l.tree.push_input(InputEventScreenTouch(0, {50, 60}, true));
    l.tree.push_input(InputEventScreenDrag(0, {50, 55}, {0, -5}));  // inside the dead zone: still a press
    EXPECT_EQ(l.scroll->get_v_scroll(), 0);
    // This move leaves the dead zone and scrolls by its own 25. With the next 10 that makes 35;
    // the first 5 are not added afterwards.
    l.tree.push_input(InputEventScreenDrag(0, {50, 30}, {0, -25}));
    l.tree.push_input(InputEventScreenDrag(0, {50, 20}, {0, -10}));
    l.tree.push_input(InputEventScreenTouch(0, {50, 20}, false));
    EXPECT_EQ(l.scroll->get_v_scroll(), 35);
    EXPECT_EQ(l.presses, 0);

    // A plain tap afterwards still presses, so the cancelled press leaves nothing behind.
    l.tree.push_input(InputEventScreenTouch(0, {50, 60}, true));
    l.tree.push_input(InputEventScreenTouch(0, {50, 60}, false));
    EXPECT_EQ(l.presses, 1);
}

TEST(ScrollContainer, EnsureControlVisibleScrollsTheLeastNeeded) {
    List l;
    // Row 4 spans 200 to 250 and lies below the view, so its bottom edge is aligned: 250 - 100 =
    // 150.
    l.scroll->ensure_control_visible(l.rows[4]);
    EXPECT_EQ(l.scroll->get_v_scroll(), 150);
    // Row 1 spans 50 to 100 and is now above the view, so its top edge is aligned instead.
    l.scroll->ensure_control_visible(l.rows[1]);
    EXPECT_EQ(l.scroll->get_v_scroll(), 50);
}

TEST(ScrollContainer, DuplicateKeepsOnePairOfBarsThatStillScroll) {
    List l;
    auto copy = l.scroll->duplicate();
    auto* scroll = l.tree.get_root()->add_child(
        std::unique_ptr<ScrollContainer>(static_cast<ScrollContainer*>(copy.release())));
    // The column and two bars; a second pair of bars would make it 5.
    EXPECT_EQ(scroll->get_child_count(true), 3);
    scroll->set_v_scroll(120);
    EXPECT_EQ(scroll->get_v_scroll(), 120);
    EXPECT_EQ(scroll->get_child(0)->find_child_of_type<Button>()->get_global_rect().position.y, -120);
}
