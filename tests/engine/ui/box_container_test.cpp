/*
 * Builds small box containers and checks where their children land, as numbers worked out by hand.
 * The helper adds children with a known minimum size; a test then sets the box's rectangle,
 * alignment, separation or size flags and reads the children back. Positions are mostly read
 * straight after a change, with no frame stepped in between, so a read has to reflect the layout
 * as it stands. The later tests change something after a first layout, to catch results kept from
 * before the change.
 */
#include "engine/ui/box_container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/theme.h"
#include "engine/ui/vbox_container.h"

using namespace eng;

namespace {
// The parent owns the new child; the returned pointer is valid for as long as the child stays
// alive.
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
    // Of the 200 pixels 96 are spare: Begin puts them all after the children, Center puts 48
    // before them and End puts all 96 before them.
    for (const Case& k : cases) {
        SceneTree tree;
        auto* box = tree.get_root()->add_new<VBoxContainer>();
        box->set_alignment(k.alignment);
        Control* a = sized(box, {30, 40});
        Control* b = sized(box, {10, 60});
        box->set_rect(Rect2(0, 0, 100, 200));
        EXPECT_EQ(a->get_rect(), Rect2(0, k.first_y, 100, 40));
        // The second child starts 44 below the first: its height of 40 plus the separation of 4.
        // Across the column both fill the full 100, while the minimum width is that of the widest
        // child, 30.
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
    // 220 shared as 1:2 is 73.33 and 146.67; the tolerance of 1 leaves room for edges rounded to
    // whole pixels.
    EXPECT_NEAR(one->get_rect().size.x, 73, 1);
    EXPECT_NEAR(two->get_rect().size.x, 147, 1);
    EXPECT_EQ(big->get_rect().size.x, 200);
    // The last child must end exactly at the box's edge, so rounding may not lose or add a pixel
    // over the line.
    EXPECT_EQ(big->get_rect().end().x, 500);
}

// A line whose start, gaps and extents are whole lands on whole pixels as it adds up; one with fractions has
// its edges rounded, each child's error moving into the next.
TEST(BoxContainer, EdgesFallOnWholePixelsWhetherOrNotTheExtentsAreWhole) {
    struct Case {
        const char* line;
        float width;  // of each of three children
        int separation;
        BoxContainer::Alignment alignment;
        float x[3];
        float w[3];
    };
    // In the first case the true edges are 0, 10.5, 21 and 31.5, rounded to 0, 11, 21 and 32. The
    // middle child would get 10, but its minimum holds it at 10.5. In the last case the line takes
    // 39.5 and starts at 60.5; that fraction has to be carried along, because starting from the
    // rounded 61 would make the first child 11 wide instead of 10.5.
    const Case cases[] = {
        {"fractional", 10.5f, 0, BoxContainer::Alignment::Begin, {0, 11, 21}, {11, 10.5f, 11}},
        {"whole, centred", 10, 4, BoxContainer::Alignment::Center, {31, 45, 59}, {10, 10, 10}},
        {"fractional, centred", 10.5f, 4, BoxContainer::Alignment::Center, {30, 45, 59}, {11, 10.5f, 11}},
        {"fractional, at the end", 10.5f, 4, BoxContainer::Alignment::End, {61, 75, 90}, {10.5f, 11, 10.5f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        SceneTree tree;
        auto* box = tree.get_root()->add_new<HBoxContainer>();
        box->add_theme_constant_override("separation", k.separation);
        box->set_alignment(k.alignment);
        Control* children[3];
        for (Control*& c : children) c = sized(box, {k.width, 10});
        box->set_rect(Rect2(0, 0, 100, 20));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(children[i]->get_position().x, k.x[i]) << i;
            EXPECT_EQ(children[i]->get_size().x, k.w[i]) << i;
        }
    }
}

TEST(BoxContainer, HiddenChildrenTakeNoRoomAndMinimumFollowsChanges) {
    SceneTree tree;
    auto* box = tree.get_root()->add_new<VBoxContainer>();
    Control* a = sized(box, {10, 10});
    Control* b = sized(box, {10, 10});
    // The box was never given a size, so it takes its minimum: two children of 10 and a separation
    // of 4.
    EXPECT_EQ(box->get_size(), Vector2(10, 24));
    a->hide();
    // A hidden child takes its separation with it, so 10 is left and not 14.
    EXPECT_EQ(box->get_combined_minimum_size(), Vector2(10, 10));
    EXPECT_EQ(b->get_position(), Vector2(0, 0));
    b->set_custom_minimum_size({80, 30});
    EXPECT_EQ(box->get_size(), Vector2(80, 30));
    // The returned owner is dropped here, which destroys the child, so b must not be used after
    // this line. The other child is still hidden, and that leaves a minimum of zero.
    box->remove_child(b);
    tree.step(1.0 / 60);
    EXPECT_EQ(box->get_combined_minimum_size(), Vector2(0, 0));
}

TEST(BoxContainer, ChildrenChangedAfterALayoutAreLaidOutAsTheyAreNow) {
    struct Case {
        const char* change;
        std::function<void(BoxContainer&, Control& a, Control& b, Control& c)> apply;
        // Where a, b and c start afterwards (-1: no longer laid out here), the box's minimum height, and
        // where c starts across.
        float a_y, b_y, c_y, min_height;
        float c_x = 0;
    };
    // Heights of 10, 20 and 30 without separation start at 0, 10 and 30, and each case shifts
    // those sums. Hiding b, for example, moves c to 10 and leaves a minimum of 40. A new child of
    // 5 goes last, so it moves nobody and raises the minimum to 65. Turned into a row, the
    // children are 10 wide each, so c starts at x 20 and the minimum height is that of the
    // tallest, 30.
    const Case cases[] = {
        {"moved to the front",
         [](BoxContainer& box, Control&, Control&, Control& c) { box.move_child(&c, 0); }, 30, 40, 0, 60},
        {"hidden", [](BoxContainer&, Control&, Control& b, Control&) { b.hide(); }, 0, -1, 10, 40},
        {"reparented",
         [](BoxContainer& box, Control& a, Control&, Control&) { a.reparent(box.get_parent()); }, -1, 0, 20,
         50},
        {"added",
         [](BoxContainer& box, Control&, Control&, Control&) {
             sized(&box, {10, 5});
         },
         0, 10, 30, 65},
        {"added as the box's own part",
         [](BoxContainer& box, Control&, Control&, Control&) {
             auto part = std::make_unique<Control>();
             part->set_custom_minimum_size({10, 50});
             // An internal child is not laid out by the box and does not count towards its
             // minimum: a stays at 0 and the minimum stays at 60, despite the 50 this part asks
             // for.
             box.add_child(std::move(part), Node::InternalMode::Front);
         },
         0, 10, 30, 60},
        {"grown",
         [](BoxContainer&, Control&, Control& b, Control&) {
             b.set_custom_minimum_size({10, 25});
         },
         0, 10, 35, 65},
        {"grown beside one that expands",
         [](BoxContainer& box, Control& a, Control& b, Control&) {
             box.set_size({10, 100});
             a.set_v_size_flags(Control::SIZE_EXPAND_FILL);
             // Reading the position here makes sure a layout with the expanding child exists
             // before b grows. At that point a has 100 - 20 - 30 = 50; afterwards it has 45, which
             // puts b at 45 and c at 70.
             ASSERT_EQ(b.get_position().y, 50);
             b.set_custom_minimum_size({10, 25});
         },
         0, 45, 70, 65},
        {"made to expand",
         [](BoxContainer& box, Control&, Control& b, Control&) {
             // With 100 to fill, b takes what a and c leave, 100 - 10 - 30 = 60, so c starts at
             // 70.
             box.set_size({10, 100});
             b.set_v_size_flags(Control::SIZE_EXPAND_FILL);
         },
         0, 10, 70, 60},
        {"given a larger share",
         [](BoxContainer& box, Control&, Control& b, Control& c) {
             box.set_size({10, 100});
             b.set_v_size_flags(Control::SIZE_EXPAND_FILL);
             c.set_v_size_flags(Control::SIZE_EXPAND_FILL);
             // Equal shares split the 90 below a into 45 each, so c starts at 55. At 1:3, b gets
             // 22.5, still above its minimum of 20, and c starts at 32.5, rounded to 33.
             ASSERT_EQ(c.get_position().y, 55);
             c.set_stretch_ratio(3);
         },
         0, 10, 33, 60},
        {"turned into a row",
         [](BoxContainer& box, Control&, Control&, Control&) { box.set_vertical(false); }, 0, 0, 0, 30, 20},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        SceneTree tree;
        auto* box = tree.get_root()->add_new<VBoxContainer>();
        box->add_theme_constant_override("separation", 0);
        Control* a = sized(box, {10, 10});
        Control* b = sized(box, {10, 20});
        Control* c = sized(box, {10, 30});
        // This read settles the first layout; without it the change could be taken in by the first
        // sort and prove nothing about a later one.
        ASSERT_EQ(c->get_position().y, 30);
        k.apply(*box, *a, *b, *c);
        // A negative start marks a child the box no longer places, and its position is not
        // checked.
        for (auto [child, y] : {std::pair{a, k.a_y}, std::pair{b, k.b_y}, std::pair{c, k.c_y}})
            if (y >= 0) {
                EXPECT_EQ(child->get_position().y, y);
            }
        EXPECT_EQ(box->get_combined_minimum_size().y, k.min_height);
        EXPECT_EQ(c->get_position().x, k.c_x);
    }
}

// The box keeps the separation it read between sorts; every way the look changes must reach the sort after.
TEST(BoxContainer, SortAfterTheLookChangedUsesTheNewSeparation) {
    struct Case {
        const char* change;
        std::function<void(Control& holder, BoxContainer& box)> apply;
        // The first child is 10 high, so this is 10 plus the separation in force: 7, 4, 12 or 20.
        float second_y;
    };
    // The theme gives the class 12 and its variation 20, so the last two cases can tell which
    // entry was used. The lambdas below capture this pointer by reference, so it has to outlive
    // them.
    auto wide = std::make_shared<Theme>();
    wide->set_constant("separation", "BoxContainer", 12);
    wide->set_constant("separation", "wide_box", 20);
    wide->set_type_variation("wide_box", "BoxContainer");
    const Case cases[] = {
        {"override added",
         [](Control&, BoxContainer& box) { box.add_theme_constant_override("separation", 7); }, 17},
        {"override removed",
         [](Control&, BoxContainer& box) {
             box.add_theme_constant_override("separation", 7);
             box.remove_theme_constant_override("separation");
         },
         14},
        {"theme set above", [&](Control& holder, BoxContainer&) { holder.set_theme(wide); }, 22},
        {"variation set",
         [&](Control& holder, BoxContainer& box) {
             holder.set_theme(wide);
             box.set_theme_type_variation("wide_box");
         },
         30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        SceneTree tree;
        auto* holder = tree.get_root()->add_new<Control>();
        auto* box = holder->add_new<VBoxContainer>();
        sized(box, {10, 10});
        Control* second = sized(box, {10, 10});
        box->set_rect(Rect2(0, 0, 100, 100));
        // The default separation of 4 gives 14. Reading it here makes the box sort once, so there
        // is an old value that could be wrongly reused.
        ASSERT_EQ(second->get_position().y, 14);
        k.apply(*holder, *box);
        box->queue_sort();
        EXPECT_EQ(second->get_position().y, k.second_y);
    }
}
