/*
 * Opens an option button's list by tap or by show_popup, then checks what a pick, a tap outside
 * and a duplicate do to the selection and the popup. A pick by the user emits item_selected, while
 * select from code changes the selection silently. The popup's rows are found by probing it, so
 * the tests don't depend on the theme's row height.
 */
#include "engine/ui/option_button.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/popup_menu.h"

using namespace eng;

namespace {
// Press and release use the same finger index, 0, so that the pair counts as one tap.
void tap(SceneTree& tree, Vector2 at) {
    tree.push_input(InputEventScreenTouch(0, at, true));
    tree.push_input(InputEventScreenTouch(0, at, false));
}
}  // namespace

TEST(OptionButton, PickFromThePopupSelectsAndSelectIsSilent) {
    SceneTree tree;
    auto* option = tree.get_root()->add_new<OptionButton>();
    option->add_item("Low", 10);
    option->add_item("High", 20);
    option->set_item_metadata(1, "hi");
    option->set_rect(Rect2(0, 0, 200, 40));
    std::vector<int> picked;
    option->item_selected.connect([&](int index) { picked.push_back(index); });
    // The first item added becomes the selection without any call to select.
    EXPECT_EQ(option->get_selected(), 0);
    EXPECT_EQ(option->get_text(), "Low");

    tap(tree, {20, 20});
    PopupMenu* popup = option->get_popup();
    ASSERT_TRUE(popup->is_visible_in_tree());
    const Rect2 panel = popup->get_panel_rect();
    EXPECT_GE(panel.position.y, 40);
    // The second row of the list.
    Vector2 second;
    // The scan climbs from the panel's bottom edge one pixel at a time and overwrites its result,
    // so it ends on the topmost probed point that still belongs to row 1.
    for (float y = panel.end().y; y > panel.position.y; y -= 1)
        if (popup->get_item_at({panel.position.x + 20, y}) == 1) second = {panel.position.x + 20, y};
    tap(tree, second);
    EXPECT_FALSE(popup->is_visible_in_tree());
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_EQ(option->get_selected_id(), 20);
    EXPECT_EQ(option->get_selected_metadata().as_string(), "hi");

    option->select(0);
    EXPECT_EQ(picked.size(), 1u);
    EXPECT_EQ(option->get_text(), "Low");
}

TEST(OptionButton, TapOutsideTheOpenListClosesItAndReachesNothingBelow) {
    SceneTree tree;
    auto* below = tree.get_root()->add_new<Button>("Button", "below");
    below->set_rect(Rect2(400, 400, 100, 100));
    int presses = 0;
    below->pressed.connect([&] { ++presses; });
    auto* option = tree.get_root()->add_new<OptionButton>();
    option->add_item("One");
    option->set_rect(Rect2(0, 0, 200, 40));
    option->show_popup();
    // The point lies inside the lower button, so a press that leaked through the closing list
    // would be counted.
    tap(tree, {450, 450});
    EXPECT_FALSE(option->get_popup()->is_visible_in_tree());
    EXPECT_EQ(presses, 0);
    option->select(5);  // out of range: an error, the selection stays
    EXPECT_EQ(option->get_selected(), 0);
}

TEST(OptionButton, DuplicateKeepsItsItemsAndOneList) {
    SceneTree tree;
    OptionButton original;
    original.add_item("A");
    original.add_item("B");
    // The original never enters the tree. Its duplicate comes back as a base pointer, so ownership
    // is released and wrapped again in the derived type for add_child.
    auto* copy = tree.get_root()->add_child(
        std::unique_ptr<OptionButton>(static_cast<OptionButton*>(original.duplicate().release())));
    // A second list beside the copied one would make this 2.
    EXPECT_EQ(copy->get_child_count(true), 1);
    copy->set_rect(Rect2(0, 0, 100, 40));
    copy->show_popup();
    EXPECT_TRUE(copy->get_popup()->is_visible_in_tree());
    EXPECT_EQ(copy->get_popup()->get_item_count(), 2);
}
