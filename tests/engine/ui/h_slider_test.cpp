/*
 * Drags an HSlider by touch and sets its value directly, to check the snapping, the clamping to
 * its range and which changes are signalled.
 */
#include "engine/ui/h_slider.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

TEST(HSlider, DragSetsTheSnappedValueAndSetValueNoSignalIsSilent) {
    SceneTree tree;
    auto* slider = tree.get_root()->add_new<HSlider>();
    slider->add_theme_constant_override("grabber_size", 20);
    slider->set_rect(Rect2(0, 0, 220, 20));  // the grabber's centre runs over 10..210
    slider->set_max(10);
    std::vector<double> values;
    std::vector<bool> ended;
    slider->value_changed.connect([&](double v) { values.push_back(v); });
    slider->drag_ended.connect([&](bool changed) { ended.push_back(changed); });

    // The 200 pixels of travel cover 0 to 10, so 20 pixels make one step: 110 gives 5, and 171
    // gives 8.05, snapped to 8.
    tree.push_input(InputEventScreenTouch(0, {110, 10}, true));
    tree.push_input(InputEventScreenDrag(0, {171, 10}, {61, 0}));
    tree.push_input(InputEventScreenDrag(0, {400, 10}, {229, 0}));  // past the end: held at max
    tree.push_input(InputEventScreenTouch(0, {400, 10}, false));
    EXPECT_EQ(values, (std::vector<double>{5, 8, 10}));
    EXPECT_EQ(ended, std::vector<bool>{true});

    slider->set_value_no_signal(3.4);
    EXPECT_EQ(slider->get_value(), 3);
    EXPECT_EQ(values.size(), 3u);
    // Held at the minimum 0, and signalled, unlike the call above.
    slider->set_value(-5);
    EXPECT_EQ(values.back(), 0);
}
