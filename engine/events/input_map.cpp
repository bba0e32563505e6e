/*
 * Keeps one process-wide list of named actions, each with the events bound to it, built from the
 * defaults on first use. The static methods find an action by a linear search on its name and work
 * on that list directly. Matching an event to an action goes through action_matches, which
 * compares names for action events and tries the bindings in turn for the rest.
 */
#include "engine/events/input_map.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

namespace {

struct Action {
    std::string name;
    std::vector<std::unique_ptr<InputEvent>> events;
};

// The list is filled by push_back because an Action holds unique_ptrs and so cannot be copied out
// of an initializer list.
std::vector<Action> default_actions() {
    auto keys = [](std::initializer_list<Key> list) {
        std::vector<std::unique_ptr<InputEvent>> events;
        // Bindings are made as presses, but matches ignores the pressed flag, so one binding
        // serves a key's press, repeats and release.
        for (Key k : list) events.push_back(std::make_unique<InputEventKey>(k, true));
        return events;
    };
    std::vector<Action> actions;
    actions.push_back({"ui_accept", keys({Key::Enter, Key::KpEnter, Key::Space})});
    actions.push_back({"ui_left", keys({Key::Left})});
    actions.push_back({"ui_right", keys({Key::Right})});
    actions.push_back({"dev_finish_current_level", keys({Key::F})});
    actions.push_back({"dev_skip_cutscene", keys({Key::C})});
    return actions;
}

std::vector<Action>& actions() {
    static std::vector<Action> list = default_actions();
    return list;
}

// The pointer holds only until an action is added or erased, or the defaults are loaded.
Action* find(std::string_view name) {
    for (Action& a : actions())
        if (a.name == name) return &a;
    return nullptr;
}

// Whether `event` is what the binding `bound` describes.
bool matches(const InputEvent& bound, const InputEvent& event) {
    if (const auto* b = bound.as<InputEventKey>()) {
        const auto* e = event.as<InputEventKey>();
        if (!e) return false;
        // A keycode in the binding decides alone; the physical key counts only for a binding
        // without a keycode.
        if (b->keycode != Key::None) return e->keycode == b->keycode;
        return b->physical_keycode != Key::None && e->physical_keycode == b->physical_keycode;
    }
    if (const auto* b = bound.as<InputEventMouseButton>()) {
        const auto* e = event.as<InputEventMouseButton>();
        return e && e->button_index == b->button_index;
    }
    return false;
}

bool action_matches(const Action& action, const InputEvent& event) {
    // An action event is told by its name alone, so it works for an action that has no bindings.
    if (const auto* a = event.as<InputEventAction>()) return a->action == action.name;
    return std::any_of(action.events.begin(), action.events.end(),
                       [&](const std::unique_ptr<InputEvent>& bound) { return matches(*bound, event); });
}

}  // namespace

bool InputMap::has_action(std::string_view action) {
    return find(action) != nullptr;
}

void InputMap::add_action(std::string_view action) {
    if (!find(action)) actions().push_back({std::string(action), {}});
}

void InputMap::erase_action(std::string_view action) {
    std::erase_if(actions(), [&](const Action& a) { return a.name == action; });
}

std::vector<std::string> InputMap::get_actions() {
    std::vector<std::string> names;
    for (const Action& a : actions()) names.push_back(a.name);
    return names;
}

void InputMap::action_add_event(std::string_view action, std::unique_ptr<InputEvent> event) {
    Action* a = find(action);
    if (!a) {
        push_error(str("[INPUT] No input action named '", action, "'."));
        return;
    }
    // The event must not be null, as matching dereferences the bindings it tries.
    a->events.push_back(std::move(event));
}

void InputMap::action_erase_events(std::string_view action) {
    if (Action* a = find(action)) a->events.clear();
}

bool InputMap::event_is_action(const InputEvent& event, std::string_view action) {
    const Action* a = find(action);
    return a && action_matches(*a, event);
}

std::vector<std::string> InputMap::get_actions_of(const InputEvent& event) {
    std::vector<std::string> names;
    for (const Action& a : actions())
        if (action_matches(a, event)) names.push_back(a.name);
    return names;
}

void InputMap::load_default() {
    actions() = default_actions();
}

}  // namespace eng
