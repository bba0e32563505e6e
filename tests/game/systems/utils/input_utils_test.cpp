/*
 * Checks that a basic touch means the left mouse button going down.
 */
#include "game/systems/utils/input_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(InputUtils, OnlyALeftButtonPressIsABasicTouch) {
    EXPECT_TRUE(
        InputUtils::is_input_basic_touch(eng::InputEventMouseButton(eng::MouseButton::Left, {}, true)));
    EXPECT_FALSE(
        InputUtils::is_input_basic_touch(eng::InputEventMouseButton(eng::MouseButton::Left, {}, false)));
    EXPECT_FALSE(
        InputUtils::is_input_basic_touch(eng::InputEventMouseButton(eng::MouseButton::Right, {}, true)));
    // A real finger press does not count, although it is pressed: the event has to be a mouse
    // button.
    EXPECT_FALSE(InputUtils::is_input_basic_touch(eng::InputEventScreenTouch(0, {}, true)));
}

}  // namespace
