#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/input_event.h"

namespace eng {

/// The named input actions and the keys and buttons bound to each. It starts with the game's five
/// actions: "ui_accept" (Enter, keypad Enter, Space), "ui_left" (Left), "ui_right" (Right),
/// "dev_finish_current_level" (F) and "dev_skip_cutscene" (C).
class InputMap {
public:
    /// Whether an action of that name exists.
    static bool has_action(std::string_view action);
    /// Adds an action without bindings (an existing one is left as it is).
    static void add_action(std::string_view action);
    /// Removes an action and its bindings.
    static void erase_action(std::string_view action);
    /// The action names in the order they were added.
    static std::vector<std::string> get_actions();
    /// Binds a key or mouse-button event to an action (an unknown action is an error).
    static void action_add_event(std::string_view action, std::unique_ptr<InputEvent> event);
    /// Removes every binding of an action.
    static void action_erase_events(std::string_view action);
    /// Whether `event` is bound to `action` (an action event matches its own name).
    static bool event_is_action(const InputEvent& event, std::string_view action);
    /// Every action that `event` is bound to.
    static std::vector<std::string> get_actions_of(const InputEvent& event);
    /// Forgets every change and goes back to the five actions and their bindings.
    static void load_default();
};

}  // namespace eng
