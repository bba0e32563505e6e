#include "engine/ui/box_container.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/vbox_container.h"

using namespace eng;

namespace {
Control* sized(Node* parent, Vector2 min) {
    auto* c = parent->add_new<Control>();
    c->set_custom_minimum_size(min);
    return c;
}
}  // namespace

TEST(BoxContainer, ColumnPlacesChildrenWithSeparationByAlignment) {
    struct Case {
        BoxContainer::Alignment alignment;
        float first_y;
    };
    // Children of 40 and 60 with 4 between take 104 of 200.
    const Case cases[] = {{BoxContainer::Alignment::Begin, 0},
                          {BoxContainer::Alignment::Center, 48},
                          {BoxContainer::Alignment::End, 96}};
    for (const Case& k : cases) {
        SceneTree tree;
        auto* box = tree.get_root()->add_new<VBoxContainer>();
        box->set_alignment(k.alignment);
        Control* a = sized(box, {30, 40});
        Control* b = sized(box, {10, 60});
        box->set_rect(Rect2(0, 0, 100, 200));
        EXPECT_EQ(a->get_rect(), Rect2(0, k.first_y, 100, 40));
        EXPECT_EQ(b->get_rect(), Rect2(0, k.first_y + 44, 100, 60));
        EXPECT_EQ(box->get_combined_minimum_size(), Vector2(30, 104));
    }
}

TEST(BoxContainer, ExpandingChildrenShareTheRoomByRatioAboveTheirMinimum) {
    SceneTree tree;
    auto* box = tree.get_root()->add_new<HBoxContainer>();
    box->add_theme_constant_override("separation", 10);
    Control* fixed = sized(box, {50, 10});
    Control* one = sized(box, {0, 10});
    Control* two = sized(box, {0, 10});
    Control* big = sized(box, {200, 10});
    for (Control* c : {one, two, big}) c->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    two->set_stretch_ratio(2);
    // 500 wide: 30 of separation and 50 fixed leave 420; big's third share (105) is below 200, so it keeps
    // 200 and the other two share 220 as 1:2.
    box->set_rect(Rect2(0, 0, 500, 20));
    EXPECT_EQ(fixed->get_rect().size.x, 50);
    EXPECT_NEAR(one->get_rect().size.x, 73, 1);
    EXPECT_NEAR(two->get_rect().size.x, 147, 1);
    EXPECT_EQ(big->get_rect().size.x, 200);
    EXPECT_EQ(big->get_rect().end().x, 500);
}

TEST(BoxContainer, HiddenChildrenTakeNoRoomAndMinimumFollowsChanges) {
    SceneTree tree;
    auto* box = tree.get_root()->add_new<VBoxContainer>();
    Control* a = sized(box, {10, 10});
    Control* b = sized(box, {10, 10});
    EXPECT_EQ(box->get_size(), Vector2(10, 24));
    a->hide();
    EXPECT_EQ(box->get_combined_minimum_size(), Vector2(10, 10));
    EXPECT_EQ(b->get_position(), Vector2(0, 0));
    b->set_custom_minimum_size({80, 30});
    EXPECT_EQ(box->get_size(), Vector2(80, 30));
    box->remove_child(b);
    tree.step(1.0 / 60);
    EXPECT_EQ(box->get_combined_minimum_size(), Vector2(0, 0));
}
