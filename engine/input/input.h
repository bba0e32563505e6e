#pragma once

#include <string_view>

#include "engine/events/input_event.h"
#include "engine/events/key.h"

union SDL_Event;

namespace eng {

/// The input devices as the game sees them: held keys, buttons and actions, and the door through which
/// events enter the running tree (the tree of `SceneTree::get_main()`, whose frames decide what "just
/// pressed" means). Events are handled at once unless accumulated input is switched on.
///
/// The mouse plays fingers, so the whole game works without a touch screen: the left button is finger 0
/// (press, drags while held, release) and, while it is held, holding Shift pins finger 1 where the pointer
/// is until Shift goes up. The mouse events themselves are sent first, the touch events right after.
class Input {
public:
    /// The key that adds the second finger while the left mouse button holds the first.
    static constexpr Key SECOND_FINGER_KEY = Key::Shift;

    /// Handles an event as if a device had sent it: updates the key, button and action state, makes the
    /// touches the mouse plays, and sends everything through the tree's `push_input`. An event parsed
    /// while another is being sent waits until that one is done.
    static void parse_input_event(const InputEvent& event);
    /// Turns an event of the desktop window into engine events (the desktop loop calls it for each).
    static void feed_sdl_event(const SDL_Event& event);

    /// Whether a key is held, by the layout's name for it.
    static bool is_key_pressed(Key key);
    /// Whether a key is held, by its place on the keyboard.
    static bool is_physical_key_pressed(Key key);
    /// Whether a mouse button is held.
    static bool is_mouse_button_pressed(MouseButton button);
    /// Whether any input bound to the action is held.
    static bool is_action_pressed(std::string_view action);
    /// Whether the action was pressed in this frame (in a physics step: in this step). Between two frames
    /// the question is about the frame to come, whose `_process` still sees the press.
    static bool is_action_just_pressed(std::string_view action);

    /// With accumulation on, mouse motions and drags of one finger that follow each other are merged and
    /// sent at the start of the next frame; off (the default) sends every event at once.
    static void set_use_accumulated_input(bool enabled);
    /// Whether accumulated input is on.
    static bool is_using_accumulated_input();
};

}  // namespace eng
