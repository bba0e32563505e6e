/*
 * Picks colours by touching and dragging over the picker's two areas and checks the reported
 * colours. Setting a colour from code must report nothing, while picks by finger do.
 */
#include "engine/ui/color_picker.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(ColorPicker, DragsPickSaturationValueAndHueAndSetIsSilent) {
    SceneTree tree;
    auto* picker = tree.get_root()->add_new<ColorPicker>();
    std::vector<Color> changes;
    picker->color_changed.connect([&](Color c) { changes.push_back(c); });
    picker->set_pick_color(Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(changes.empty());

    const Rect2 sv = picker->get_sv_rect();
    tree.push_input(
        InputEventScreenTouch(0, sv.position + Vector2(sv.size.x - 0.01f, 0), true));  // full colour
    tree.push_input(InputEventScreenDrag(0, sv.end() + Vector2(50, 50), {50, 50}));    // held at black
    tree.push_input(InputEventScreenTouch(0, sv.end(), false));
    // The press and the drag report one change each; the release adds none. The alpha of 0.5 set
    // from code survives both.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[0].g, 0, 1e-3);
    EXPECT_EQ(changes[0].r, 1);
    EXPECT_EQ(changes[0].a, 0.5f);
    EXPECT_EQ(changes[1], Color(0, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(picker->get_h(), 0.0f);

    const Rect2 hue = picker->get_hue_rect();
    // Black stays black at any hue, so full red is put back before the hue is picked.
    picker->set_pick_color(Color(1, 0, 0));
    // A third of the way down is a hue of 120 degrees, pure green.
    tree.push_input(InputEventScreenTouch(0, hue.position + Vector2(2, hue.size.y / 3), true));
    tree.push_input(InputEventScreenTouch(0, hue.position + Vector2(2, hue.size.y / 3), false));
    const Color green = picker->get_pick_color();
    EXPECT_NEAR(green.g, 1, 1e-3);
    EXPECT_NEAR(green.r, 0, 1e-3);
}
