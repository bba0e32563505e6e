/*
 * Checks which events the action map matches, first with its default actions and then with one
 * added at run time. The map is static and shared by all tests, so the fixture loads the defaults
 * again after each one.
 */
#include "engine/events/input_map.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

struct InputMapTest : testing::Test {
    ~InputMapTest() override { InputMap::load_default(); }
};

TEST_F(InputMapTest, StartsWithTheGamesFiveActions) {
    EXPECT_EQ(InputMap::get_actions(),
              (std::vector<std::string>{"ui_accept", "ui_left", "ui_right", "dev_finish_current_level",
                                        "dev_skip_cutscene"}));
    EXPECT_TRUE(InputMap::event_is_action(InputEventKey(Key::KpEnter, true), "ui_accept"));
    // A release matches as well: the query asks which action an event belongs to, not whether it
    // is pressed.
    EXPECT_TRUE(InputMap::event_is_action(InputEventKey(Key::Left, false), "ui_left"));
    EXPECT_FALSE(InputMap::event_is_action(InputEventKey(Key::Left, true), "ui_right"));
    EXPECT_FALSE(InputMap::event_is_action(InputEventScreenTouch(0, Vector2(), true), "ui_accept"));
}

TEST_F(InputMapTest, BindingsMatchByKeyPhysicalKeyOrButton) {
    InputMap::add_action("jump");
    // Only the physical key is set, so the binding follows the key's place on the keyboard and not
    // the letter it produces.
    InputEventKey physical_w;
    physical_w.physical_keycode = Key::W;
    InputMap::action_add_event("jump", physical_w.clone());
    InputMap::action_add_event("jump",
                               std::make_unique<InputEventMouseButton>(MouseButton::Right, Vector2(), true));

    InputEventKey z_on_w(Key::Z, true);  // a layout that puts Z where W is
    z_on_w.physical_keycode = Key::W;
    EXPECT_TRUE(InputMap::event_is_action(z_on_w, "jump"));
    EXPECT_FALSE(InputMap::event_is_action(InputEventKey(Key::Z, true), "jump"));
    EXPECT_TRUE(
        InputMap::event_is_action(InputEventMouseButton(MouseButton::Right, Vector2(), false), "jump"));
    // An action event matches by its name, without a binding of its own, but only while the action
    // exists, as the check after the erase shows.
    EXPECT_TRUE(InputMap::event_is_action(InputEventAction("jump", true), "jump"));
    EXPECT_EQ(InputMap::get_actions_of(z_on_w), std::vector<std::string>{"jump"});

    InputMap::erase_action("jump");
    EXPECT_FALSE(InputMap::has_action("jump"));
    EXPECT_FALSE(InputMap::event_is_action(InputEventAction("jump", true), "jump"));
}

}  // namespace
