/*
 * Drives buttons with touch and action events pushed into a SceneTree and checks which signals
 * come out and which button ends up pressed or focused. Events go in through the tree instead of
 * direct calls, so hit testing, toggling, grouping and focus movement are exercised together.
 * Signals are recorded in order, since the order is part of what is checked.
 */
#include "engine/ui/base_button.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/button_group.h"

using namespace eng;

namespace {
void tap(SceneTree& tree, Vector2 at, Vector2 release_at) {
    tree.push_input(InputEventScreenTouch(0, at, true));
    // The drag is left out when the finger lifts where it landed, so a plain tap is just a press
    // and a release.
    if (release_at != at) tree.push_input(InputEventScreenDrag(0, release_at, release_at - at));
    tree.push_input(InputEventScreenTouch(0, release_at, false));
}
}  // namespace

TEST(BaseButton, PressCountsWhenTheFingerLiftsOverTheButton) {
    SceneTree tree;
    auto* button = tree.get_root()->add_new<Button>("Button", "Go");
    button->set_rect(Rect2(0, 0, 100, 40));
    std::vector<std::string> events;
    button->button_down.connect([&] { events.push_back("down"); });
    button->button_up.connect([&] { events.push_back("up"); });
    button->pressed.connect([&] { events.push_back("pressed"); });
    tap(tree, {10, 10}, {20, 20});
    tap(tree, {10, 10}, {300, 20});
    // The second tap lifts at x 300, outside the 100 wide button: it still gives "up", but no
    // "pressed".
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "pressed", "down", "up"}));
    button->set_disabled(true);
    tap(tree, {10, 10}, {10, 10});
    EXPECT_EQ(events.size(), 5u);
}

TEST(BaseButton, GroupKeepsOnePressedAndAllowUnpressLetsItGo) {
    for (bool allow : {false, true}) {
        SceneTree tree;
        auto group = std::make_shared<ButtonGroup>();
        group->set_allow_unpress(allow);
        std::vector<Button*> buttons;
        std::vector<std::string> toggles;
        for (int i = 0; i < 3; ++i) {
            auto* b = tree.get_root()->add_new<Button>();
            b->set_toggle_mode(true);
            b->set_button_group(group);
            b->set_rect(Rect2(float(i) * 100, 0, 90, 40));
            b->toggled.connect(
                [&toggles, i](bool on) { toggles.push_back(std::to_string(i) + (on ? "+" : "-")); });
            buttons.push_back(b);
        }
        tap(tree, {10, 10}, {10, 10});
        tap(tree, {110, 10}, {110, 10});
        EXPECT_EQ(group->get_pressed_button(), buttons[1]);
        tap(tree, {110, 10}, {110, 10});
        EXPECT_EQ(buttons[1]->is_pressed(), !allow);
        // The button being replaced reports its release before the new one reports its press. A
        // second tap on the pressed button changes nothing unless the group allows it.
        std::vector<std::string> expected = {"0+", "0-", "1+"};
        if (allow) expected.push_back("1-");
        EXPECT_EQ(toggles, expected);

        toggles.clear();
        // The silent setter emits nothing, yet the group still moves its single press to this
        // button.
        buttons[2]->set_pressed_no_signal(true);
        EXPECT_TRUE(toggles.empty());
        EXPECT_EQ(group->get_pressed_button(), buttons[2]);
        EXPECT_FALSE(buttons[1]->is_pressed());
    }
}

TEST(BaseButton, FocusMovesWithUiRightAndUiAcceptPresses) {
    SceneTree tree;
    auto* a = tree.get_root()->add_new<Button>("Button", "A");
    auto* b = tree.get_root()->add_new<Button>("Button", "B");
    int presses = 0;
    b->pressed.connect([&] { ++presses; });
    // Nothing has focus yet, so the first move lands on the first button and the second one goes
    // on to its neighbour.
    tree.push_input(InputEventAction("ui_right", true));
    EXPECT_TRUE(a->has_focus());
    tree.push_input(InputEventAction("ui_right", true));
    EXPECT_TRUE(b->has_focus());
    tree.push_input(InputEventAction("ui_accept", true));
    EXPECT_EQ(presses, 1);
}
