/*
 * Puts an event's action questions to the input map's bindings, after its own pressed and echo
 * flags have ruled out what they can.
 */
#include "engine/events/input_event.h"

#include "engine/events/input_map.h"

namespace eng {

bool InputEvent::is_action(std::string_view action) const {
    return InputMap::event_is_action(*this, action);
}

bool InputEvent::is_action_pressed(std::string_view action, bool allow_echo) const {
    return is_pressed() && (allow_echo || !is_echo()) && is_action(action);
}

bool InputEvent::is_action_released(std::string_view action) const {
    return !is_pressed() && is_action(action);
}

}  // namespace eng
