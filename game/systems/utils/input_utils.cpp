/*
 * Accepts an event only if it is a mouse button event, pressed and left.
 */
#include "game/systems/utils/input_utils.h"

bool InputUtils::is_input_basic_touch(const eng::InputEvent& input_event) {
    const auto* button = input_event.as<eng::InputEventMouseButton>();
    return button && button->pressed && button->button_index == eng::MouseButton::Left;
}
