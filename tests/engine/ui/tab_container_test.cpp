/*
 * Drives a TabContainer inside a live SceneTree. One test sends touch presses and releases through
 * the tree and checks which page shows; the other compares minimum heights with and without the
 * hidden pages. Pages are plain child controls, so a page's tab index is its insertion position.
 */
#include "engine/ui/tab_container.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/events/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(TabContainer, ShowsOnePageAndATapOnATabSwitches) {
    SceneTree tree;
    auto* tabs = tree.get_root()->add_new<TabContainer>();
    tabs->set_rect(Rect2(0, 0, 400, 300));
    std::vector<Control*> pages;
    for (const char* name : {"Audio", "Video", "Access"}) {
        auto* page = tabs->add_new<Control>(name);
        pages.push_back(page);
    }
    // Connected after the pages are added, so the list holds only changes made from here on.
    std::vector<int> changes;
    tabs->tab_changed.connect([&](int i) { changes.push_back(i); });
    EXPECT_EQ(tabs->get_current_tab_control(), pages[0]);
    EXPECT_GT(pages[0]->get_position().y, 0);  // below the tabs, once laid out
    EXPECT_FALSE(pages[1]->is_visible());

    tabs->set_tab_disabled(2, true);
    const Rect2 video = tabs->get_tab_rect(1);
    // The disabled tab 2 is tapped last, so a single recorded change of 1 shows that its tap
    // neither switched the page nor emitted the signal.
    for (int i : {1, 2}) {
        const Vector2 at = tabs->get_tab_rect(i).get_center();
        tree.push_input(InputEventScreenTouch(0, at, true));
        tree.push_input(InputEventScreenTouch(0, at, false));
    }
    EXPECT_EQ(tabs->get_current_tab(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_TRUE(pages[1]->is_visible());
    EXPECT_FALSE(pages[0]->is_visible());
    EXPECT_EQ(tabs->get_tab_title(1), "Video");
    EXPECT_GT(video.size.x, 0);
}

TEST(TabContainer, WithoutTheHiddenPagesItsMinimumIsThePageItShows) {
    SceneTree tree;
    auto* tabs = tree.get_root()->add_new<TabContainer>();
    tabs->add_new<Control>("Small")->set_custom_minimum_size({10, 20});
    tabs->add_new<Control>("Tall")->set_custom_minimum_size({50, 200});
    const float tall = tabs->get_combined_minimum_size().y;
    tabs->set_use_hidden_tabs_for_min_size(false);
    const float small = tabs->get_combined_minimum_size().y;
    // Tall sets the height while hidden pages count and Small does once they don't: 200 - 20 =
    // 180. Whatever height the tabs add cancels out in the subtraction.
    EXPECT_FLOAT_EQ(tall - small, 180.0f);
    tabs->set_current_tab(1);
    EXPECT_FLOAT_EQ(tabs->get_combined_minimum_size().y, tall);
    const std::unique_ptr<Node> copy = tabs->duplicate();
    EXPECT_FALSE(static_cast<TabContainer*>(copy.get())->is_using_hidden_tabs_for_min_size());
}
