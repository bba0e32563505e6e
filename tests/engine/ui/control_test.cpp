/*
 * Checks the rules a control follows for its rectangle, and then visibility, drawing order and
 * tweened properties. Anchors and offsets place a control within its parent or the viewport, the
 * minimum size holds it from below, and the grow direction decides which way it spreads when it
 * needs more room. The tests change one of these inputs and read the rectangle back at once,
 * without stepping a frame. Expected values are plain sums based on the viewport or parent size.
 */
#include "engine/ui/control.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/tween.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

// The root viewport is 720 by 1280 unless a test changes it.

TEST(Control, AnchorsAndOffsetsPlaceTheRectangleAndFollowTheViewport) {
    SceneTree tree;
    auto* c = tree.get_root()->add_new<Control>();
    c->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect, 10);
    EXPECT_EQ(c->get_rect(), Rect2(10, 10, 700, 1260));
    tree.get_root()->set_size({1000, 500});
    EXPECT_EQ(c->get_rect(), Rect2(10, 10, 980, 480));

    auto* corner = tree.get_root()->add_new<Control>();
    corner->set_custom_minimum_size({100, 50});
    corner->set_anchors_and_offsets_preset(Control::LayoutPreset::BottomRight);
    // The corner is placed by its minimum size: 1000 - 100 is 900 and 500 - 50 is 450.
    EXPECT_EQ(corner->get_rect(), Rect2(900, 450, 100, 50));
}

TEST(Control, SizeNeverFallsBelowTheMinimumAndGrowsWhenItRises) {
    SceneTree tree;
    auto* c = tree.get_root()->add_new<Control>();
    c->set_size({20, 20});
    c->set_custom_minimum_size({50, 10});
    // Each axis is held on its own: the width rises from 20 to 50, while the height of 20 is
    // already above its minimum of 10.
    EXPECT_EQ(c->get_size(), Vector2(50, 20));
    c->set_size({5, 5});
    EXPECT_EQ(c->get_size(), Vector2(50, 10));
}

TEST(Control, AControlBelowItsMinimumGrowsByItsDirectionAndKeepsItWhenItsMinimumRises) {
    struct Case {
        Control::GrowDirection horizontal;
        Control::GrowDirection vertical;
        Rect2 placed;
    };
    // Anchored at the bottom middle, 40 above the edge, with no room of its own.
    const Case cases[] = {
        {Control::GrowDirection::End, Control::GrowDirection::End, Rect2(360, 1240, 200, 100)},
        {Control::GrowDirection::Both, Control::GrowDirection::Begin, Rect2(260, 1140, 200, 100)},
        {Control::GrowDirection::Begin, Control::GrowDirection::Both, Rect2(160, 1190, 200, 100)},
    };
    // The anchor point is (360, 1240), half of 720 and 40 above 1280. End keeps that point as the
    // near edge, Begin makes it the far edge (360 - 200 = 160) and Both puts it in the middle (360
    // - 100 = 260).
    for (const Case& c : cases) {
        SceneTree tree;
        auto* panel = tree.get_root()->add_new<Control>();
        panel->set_anchors_preset(Control::LayoutPreset::CenterBottom);
        // Top and bottom get the same offset, so the control has no height of its own and the
        // minimum size alone makes it grow.
        panel->set_offset(Control::SIDE_TOP, -40);
        panel->set_offset(Control::SIDE_BOTTOM, -40);
        panel->set_h_grow_direction(c.horizontal);
        panel->set_v_grow_direction(c.vertical);
        panel->set_custom_minimum_size({200, 100});
        EXPECT_EQ(panel->get_rect(), c.placed);
        // The grow direction must carry over to a duplicate, which this pointer owns.
        const std::unique_ptr<Node> copy = panel->duplicate();
        EXPECT_EQ(static_cast<Control*>(copy.get())->get_v_grow_direction(), c.vertical);
    }
    // A centred panel stays centred as its content grows.
    SceneTree tree;
    auto* panel = tree.get_root()->add_new<Control>();
    panel->set_custom_minimum_size({300, 0});
    panel->set_anchors_and_offsets_preset(Control::LayoutPreset::CenterBottom, 40);
    panel->set_h_grow_direction(Control::GrowDirection::Both);
    panel->set_v_grow_direction(Control::GrowDirection::Begin);
    // The minimum rises after the panel was placed, so it has to spread from where it stands: 360
    // - 250 is 110 across, and the bottom edge stays at 1240, giving a top of 1120.
    panel->set_custom_minimum_size({500, 120});
    EXPECT_EQ(panel->get_rect(), Rect2(110, 1120, 500, 120));
}

TEST(Control, ChildrenFollowTheirParentAndScaleTurnsAboutThePivot) {
    SceneTree tree;
    auto* parent = tree.get_root()->add_new<Control>();
    parent->set_rect(Rect2(100, 100, 200, 200));
    auto* child = parent->add_new<Control>();
    child->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    EXPECT_EQ(child->get_global_rect(), Rect2(100, 100, 200, 200));

    parent->set_pivot_offset({100, 100});
    parent->set_scale({0.5f, 0.5f});
    // The pivot lies at (200, 200) in global terms. At half scale each edge comes to 50 from it
    // instead of 100, and the child takes on its parent's scale.
    EXPECT_EQ(child->get_global_rect(), Rect2(150, 150, 100, 100));
}

TEST(Control, ChildrenAddedMovedOrTakenAfterALayoutFollowTheParentAsTheyAreNow) {
    SceneTree tree;
    auto* parent = tree.get_root()->add_new<Control>();
    parent->set_rect(Rect2(0, 0, 100, 100));
    auto* first = parent->add_new<Control>();
    first->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    ASSERT_EQ(first->get_size(), Vector2(100, 100));
    auto* late = parent->add_new<Control>();
    late->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    parent->move_child(late, 0);
    // Holding the returned owner keeps the removed control alive, so its size can still be read
    // below.
    const std::unique_ptr<Node> taken = parent->remove_child(first);
    parent->set_size({200, 50});
    EXPECT_EQ(late->get_size(), Vector2(200, 50));
    // Once removed, it no longer follows the parent and keeps the size from the last layout.
    EXPECT_EQ(first->get_size(), Vector2(100, 100));
}

TEST(Control, HiddenAncestorHidesAndEffectiveZAddsUp) {
    SceneTree tree;
    auto* parent = tree.get_root()->add_new<Control>();
    auto* child = parent->add_new<Control>();
    parent->set_z_index(2);
    child->set_z_index(3);
    // A relative index adds the parent's: 2 + 3. Once it is not relative, the child's own 3 stands
    // alone.
    EXPECT_EQ(child->get_effective_z_index(), 5);
    child->set_z_as_relative(false);
    EXPECT_EQ(child->get_effective_z_index(), 3);
    parent->hide();
    // Hiding the parent leaves the child's own flag alone; just the check through the tree sees
    // the hidden ancestor.
    EXPECT_TRUE(child->is_visible());
    EXPECT_FALSE(child->is_visible_in_tree());
}

TEST(Control, ModulateAndScaleTweenThroughTheirHandles) {
    SceneTree tree;
    auto* c = tree.get_root()->add_new<Control>();
    auto tween = tree.create_tween();
    // Both tweens run side by side and take half a second together; one after the other they would
    // need a full second.
    tween->set_parallel();
    tween->tween_property(c, prop::ui::modulate, Color(1, 1, 1, 0), 0.5);
    tween->tween_property(c, prop::ui::scale, Vector2(2, 2), 0.5);
    tree.step_frames(40);
    EXPECT_EQ(c->get_modulate(), Color(1, 1, 1, 0));
    EXPECT_EQ(c->get_scale(), Vector2(2, 2));
}
