#include "engine/ui/tab_container.h"

#include <gtest/gtest.h>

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
    std::vector<int> changes;
    tabs->tab_changed.connect([&](int i) { changes.push_back(i); });
    EXPECT_EQ(tabs->get_current_tab_control(), pages[0]);
    EXPECT_GT(pages[0]->get_position().y, 0);  // below the tabs, once laid out
    EXPECT_FALSE(pages[1]->is_visible());

    tabs->set_tab_disabled(2, true);
    const Rect2 video = tabs->get_tab_rect(1);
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
