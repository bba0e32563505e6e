/*
 * Turns window events from SDL into engine events, keeps what is held down and answers the polling
 * questions of Input from it. An event comes in through feed_sdl_event or parse_input_event, may
 * wait in a buffer until the next process_frame signal, and then passes through handle, which
 * updates the held state, pushes the event into the scene tree and plays fingers from the mouse.
 * This state lives in one InputState per scene tree; without a main tree the questions answer
 * false and events are dropped. Events processed while another is being handled queue up behind
 * it, so one is finished before the next starts.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/events/input_map.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace eng {

namespace {

constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

// Kinds of input that can hold an action down; one source per physical key or button.
constexpr std::uint64_t kKeySource = 1ull << 32;
// The kind sits above the low 32 bits that hold the key or button code, so the left mouse button
// (2 << 32 | 1) never equals a key's source.
constexpr std::uint64_t kMouseSource = 2ull << 32;
constexpr std::uint64_t kActionSource = 3ull << 32;

// The physical key comes first so that a press and its release give the same source even if the
// layout changes between them. Action events all share one source.
std::uint64_t source_of(const InputEvent& event) {
    if (const auto* k = event.as<InputEventKey>())
        return kKeySource | static_cast<std::uint32_t>(k->physical_keycode != Key::None ? k->physical_keycode
                                                                                        : k->keycode);
    if (const auto* m = event.as<InputEventMouseButton>())
        return kMouseSource | static_cast<std::uint32_t>(m->button_index);
    return kActionSource;
}

struct ActionState {
    // The action is down while this holds anything: with Enter and Space both held, letting go of
    // Enter leaves ui_accept down.
    std::set<std::uint64_t> sources;
    // The frame in which the sources last went from empty to filled; kNever until then, a value no
    // frame counter reaches.
    std::uint64_t pressed_process_frame = kNever;
    std::uint64_t pressed_physics_frame = kNever;
};

// The input state of one tree, made on first use.
class InputState : public TreeService {
public:
    explicit InputState(SceneTree& tree) : _tree(tree) {
        _tree.process_frame.connect([this] { flush_accumulated(); });
    }

    void parse(const InputEvent& event) {
        if (_accumulate) {
            accumulate(event);
            return;
        }
        process_event(event);
    }

    void set_accumulate(bool enabled) {
        // The flag changes before the flush, so that events parsed by nodes during it are not
        // buffered again. Flushing here keeps the buffered events ahead of later ones.
        _accumulate = enabled;
        if (!enabled) flush_accumulated();
    }
    bool accumulating() const { return _accumulate; }

    bool key_pressed(Key key) const {
        // Key::None is ruled out first, since a held key may have None as one of its two codes.
        return key != Key::None && std::any_of(_held_keys.begin(), _held_keys.end(),
                                               [&](const HeldKey& h) { return h.keycode == key; });
    }
    bool physical_key_pressed(Key key) const {
        return key != Key::None && std::any_of(_held_keys.begin(), _held_keys.end(),
                                               [&](const HeldKey& h) { return h.physical == key; });
    }
    bool button_pressed(MouseButton button) const { return (_mouse_mask & mouse_button_bit(button)) != 0; }
    std::uint32_t mouse_mask() const { return _mouse_mask; }

    bool action_pressed(std::string_view action) const {
        const ActionState* a = find(action);
        return a && !a->sources.empty();
    }

    // A press counts for the frame it lands in, so a press and release between two frames is still
    // seen by the next frame.
    bool action_just_pressed(std::string_view action) const {
        const ActionState* a = find(action);
        if (!a) return false;
        if (_tree.is_in_physics_frame()) return a->pressed_physics_frame == _tree.get_physics_frames();
        return a->pressed_process_frame == process_frame_now();
    }

    // The last motion's time stamp of the desktop window, for the pointer's speed.
    std::uint32_t last_motion_ms = 0;

    // Lets go of everything held, as release events (the window lost the keyboard and the mouse).
    void release_all() {
        // Walks a copy, because each release that is handled at once erases its key from
        // _held_keys.
        for (const HeldKey& held : std::vector<HeldKey>(_held_keys)) {
            InputEventKey release(held.keycode, false);
            // The constructor sets the physical key to the keycode; the release must carry the
            // key's own place, by which update_state finds it.
            release.physical_keycode = held.physical;
            parse(release);
        }
        for (int b = 1; b <= 7; ++b) {
            auto button = static_cast<MouseButton>(b);
            if (button_pressed(button)) parse(InputEventMouseButton(button, _mouse_position, false));
        }
    }

private:
    const ActionState* find(std::string_view action) const {
        auto it = _actions.find(std::string(action));
        return it == _actions.end() ? nullptr : &it->second;
    }

    // Between frames the coming frame is meant: with the counter at 41, a press is stamped 42 and
    // answers as just pressed in the frame where the counter reads 42. Inside a frame the counter
    // itself is the stamp.
    std::uint64_t process_frame_now() const {
        return _tree.is_in_frame() ? _tree.get_process_frames() : _tree.get_process_frames() + 1;
    }
    // The same for physics steps, stamped apart because a press handled outside a step is due in
    // the next step, whichever process frame that falls in.
    std::uint64_t physics_frame_now() const {
        return _tree.is_in_physics_frame() ? _tree.get_physics_frames() : _tree.get_physics_frames() + 1;
    }

    // Merges a motion or drag into the buffer's last event where both are of one kind. Looking at
    // the last event alone keeps moves from crossing a click or key between them. Motions by (2,
    // 0) and (3, 1) leave one motion by (5, 1) at the newest position.
    void accumulate(const InputEvent& event) {
        if (!_buffer.empty()) {
            InputEvent& last = *_buffer.back();
            auto* motion = event.as<InputEventMouseMotion>();
            auto* last_motion = dynamic_cast<InputEventMouseMotion*>(&last);
            if (motion && last_motion && motion->button_mask == last_motion->button_mask) {
                last_motion->position = motion->position;
                last_motion->relative += motion->relative;
                last_motion->velocity = motion->velocity;
                return;
            }
            auto* drag = event.as<InputEventScreenDrag>();
            auto* last_drag = dynamic_cast<InputEventScreenDrag*>(&last);
            if (drag && last_drag && drag->index == last_drag->index) {
                last_drag->position = drag->position;
                last_drag->relative += drag->relative;
                last_drag->velocity = drag->velocity;
                return;
            }
        }
        _buffer.push_back(event.clone());
    }

    void flush_accumulated() {
        std::vector<std::unique_ptr<InputEvent>> batch;
        // The buffer is emptied before the first event is handled: a node that parses an event
        // meanwhile would otherwise grow the vector under this loop.
        batch.swap(_buffer);
        for (const auto& event : batch) process_event(*event);
    }

    // A call from inside a handler only queues a copy and returns, so the held state does not show
    // that event yet; the outermost call drains the queue in order of arrival.
    void process_event(const InputEvent& event) {
        if (_dispatching) {
            _pending.push_back(event.clone());
            return;
        }
        _dispatching = true;
        handle(event);
        while (!_pending.empty()) {
            std::unique_ptr<InputEvent> next = std::move(_pending.front());
            _pending.pop_front();
            handle(*next);
        }
        _dispatching = false;
    }

    void handle(const InputEvent& event) {
        // State first, so a node that polls Input in its handler finds this event counted; fingers
        // last, so touches follow their mouse event.
        update_state(event);
        _tree.push_input(event);
        play_fingers(event);
    }

    void update_state(const InputEvent& event) {
        if (const auto* k = event.as<InputEventKey>()) {
            // Repeats hold nothing new, and typed text carries no key code, so neither changes the
            // held keys or an action.
            if (k->echo || (k->keycode == Key::None && k->physical_keycode == Key::None)) return;
            // A release finds its press by the key's place, which stays put if the layout changes meanwhile.
            auto held = std::find_if(_held_keys.begin(), _held_keys.end(), [&](const HeldKey& h) {
                return k->physical_keycode != Key::None ? h.physical == k->physical_keycode
                                                        : h.keycode == k->keycode;
            });
            if (k->pressed && held == _held_keys.end())
                _held_keys.push_back({k->keycode, k->physical_keycode});
            if (!k->pressed && held != _held_keys.end()) _held_keys.erase(held);
        } else if (const auto* m = event.as<InputEventMouseButton>()) {
            _mouse_position = m->position;
            if (m->pressed)
                _mouse_mask |= mouse_button_bit(m->button_index);
            else
                _mouse_mask &= ~mouse_button_bit(m->button_index);
        } else if (const auto* motion = event.as<InputEventMouseMotion>()) {
            _mouse_position = motion->position;
            return;
        } else if (!event.as<InputEventAction>()) {
            return;
        }
        const std::uint64_t source = source_of(event);
        const bool pressed = event.is_pressed();
        for (const std::string& name : InputMap::get_actions_of(event)) {
            ActionState& a = _actions[name];
            if (pressed) {
                // Only the first source stamps the frame: pressing Space while Enter already holds
                // ui_accept is not a new press.
                if (a.sources.empty()) {
                    a.pressed_process_frame = process_frame_now();
                    a.pressed_physics_frame = physics_frame_now();
                }
                a.sources.insert(source);
            } else {
                a.sources.erase(source);
            }
        }
    }

    // The touches made here go straight to the tree, not through handle, so they never change the
    // held state.
    void play_fingers(const InputEvent& event) {
        if (const auto* m = event.as<InputEventMouseButton>()) {
            if (m->button_index != MouseButton::Left || m->pressed == _finger0_down) return;
            _finger0_down = m->pressed;
            _tree.push_input(InputEventScreenTouch(0, m->position, m->pressed));
        } else if (const auto* motion = event.as<InputEventMouseMotion>()) {
            if (!_finger0_down) return;
            InputEventScreenDrag drag(0, motion->position, motion->relative);
            drag.velocity = motion->velocity;
            _tree.push_input(drag);
        } else if (const auto* k = event.as<InputEventKey>()) {
            if (k->keycode != Input::SECOND_FINGER_KEY || k->echo) return;
            // Finger 1 can come down only beside finger 0. It stays at the pointer's place of that
            // moment while finger 0 drags on, and lifts there when the key goes up, even if finger
            // 0 has left by then.
            if (k->pressed && _finger0_down && !_finger1_down) {
                _finger1_down = true;
                _finger1_position = _mouse_position;
                _tree.push_input(InputEventScreenTouch(1, _finger1_position, true));
            } else if (!k->pressed && _finger1_down) {
                _finger1_down = false;
                _tree.push_input(InputEventScreenTouch(1, _finger1_position, false));
            }
        }
    }

    struct HeldKey {
        Key keycode;
        Key physical;
    };

    SceneTree& _tree;
    std::vector<HeldKey> _held_keys;
    std::uint32_t _mouse_mask = 0;
    Vector2 _mouse_position;
    std::unordered_map<std::string, ActionState> _actions;
    bool _accumulate = false;
    std::vector<std::unique_ptr<InputEvent>> _buffer;
    bool _dispatching = false;
    std::deque<std::unique_ptr<InputEvent>> _pending;
    bool _finger0_down = false;
    bool _finger1_down = false;
    Vector2 _finger1_position;
};

InputState* state() {
    SceneTree* tree = SceneTree::get_main();
    return tree ? &tree->service<InputState>() : nullptr;
}

// ------------------------------------------------------------------ desktop window events

Key key_from_sdl(SDL_Keycode code) {
    // SDL's letter keycodes are lower-case ASCII: 'd' is 3 after 'a', and 'A' + 3 gives 'D', the
    // value of Key::D.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>('A' + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>('0' + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<std::uint32_t>(Key::F1) +
                                static_cast<std::uint32_t>(code - SDLK_F1));
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_KP_ENTER:
            return Key::KpEnter;
        case SDLK_INSERT:
            return Key::Insert;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_UP:
            return Key::Up;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::Ctrl;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::Alt;
        default:
            return Key::None;
    }
}

// Letters and digits go by place, whatever the layout prints there; other keys are looked up
// through the current layout.
Key key_from_scancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>('A' + (code - SDL_SCANCODE_A));
    // The scancodes run 1 to 9, then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>('1' + (code - SDL_SCANCODE_1));
    if (code == SDL_SCANCODE_0) return Key::Num0;
    return key_from_sdl(SDL_GetKeyFromScancode(code));
}

// SDL numbers the middle button 2 and the right one 3, the reverse of MouseButton, so the value
// cannot be cast. Other buttons give None, and feed_sdl_event drops their events.
MouseButton button_from_sdl(std::uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        default:
            return MouseButton::None;
    }
}

std::uint32_t mask_from_sdl(std::uint32_t state) {
    std::uint32_t mask = 0;
    if (state & SDL_BUTTON_LMASK) mask |= mouse_button_bit(MouseButton::Left);
    if (state & SDL_BUTTON_MMASK) mask |= mouse_button_bit(MouseButton::Middle);
    if (state & SDL_BUTTON_RMASK) mask |= mouse_button_bit(MouseButton::Right);
    return mask;
}

// Window pixels to the root viewport's visible rectangle, which the content scale may stretch.
Vector2 to_viewport(Vector2 window_point) {
    SceneTree* tree = SceneTree::get_main();
    return tree ? tree->get_root()->window_to_viewport(window_point) : window_point;
}

// Mapping two points and subtracting cancels any offset and leaves the scale: where the mapping
// doubles and adds 10, a motion of 3 gives 16 - 10 = 6.
Vector2 to_viewport_motion(Vector2 window_motion) {
    return to_viewport(window_motion) - to_viewport(Vector2());
}

// Decodes UTF-8 text into code points; malformed bytes are skipped.
std::vector<char32_t> code_points(const char* text) {
    std::vector<char32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned char c = *p;
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            ++p;
            continue;
        }
        // Keeps the lead byte's payload bits: for the bytes C3 A9, extra is 1, C3 & 1F gives 3,
        // and 3 << 6 | 29 gives the code point E9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        int i = 1;
        // The text's closing zero is no continuation byte, so a sequence cut short ends the loop
        // there and p never passes the end.
        for (; i <= extra && (p[i] & 0xC0) == 0x80; ++i) cp = (cp << 6) | (p[i] & 0x3F);
        if (i == extra + 1) out.push_back(cp);
        p += i;
    }
    return out;
}

}  // namespace

void Input::parse_input_event(const InputEvent& event) {
    if (InputState* s = state()) s->parse(event);
}

void Input::feed_sdl_event(const SDL_Event& event) {
    InputState* s = state();
    if (!s) return;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            InputEventKey key;
            key.keycode = key_from_sdl(event.key.keysym.sym);
            key.physical_keycode = key_from_scancode(event.key.keysym.scancode);
            if (key.keycode == Key::None && key.physical_keycode == Key::None) return;
            key.pressed = event.type == SDL_KEYDOWN;
            key.echo = event.key.repeat != 0;
            s->parse(key);
            return;
        }
        case SDL_TEXTINPUT:
            for (char32_t cp : code_points(event.text.text)) {
                // Typed text comes without key codes, so it matches no key binding; it reaches
                // nodes as a press, and no release follows.
                InputEventKey typed;
                typed.pressed = true;
                typed.unicode = cp;
                s->parse(typed);
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            MouseButton button = button_from_sdl(event.button.button);
            if (button == MouseButton::None) return;
            InputEventMouseButton press(button,
                                        to_viewport(Vector2(float(event.button.x), float(event.button.y))),
                                        event.type == SDL_MOUSEBUTTONDOWN);
            press.double_click = press.pressed && event.button.clicks >= 2;
            // The state takes in this press only when it is handled, so the mask after it is
            // worked out here: with Left held, pressing Right gives 1 | 2 = 3.
            press.button_mask = press.pressed ? s->mouse_mask() | mouse_button_bit(button)
                                              : s->mouse_mask() & ~mouse_button_bit(button);
            s->parse(press);
            return;
        }
        case SDL_MOUSEMOTION: {
            InputEventMouseMotion motion(
                to_viewport(Vector2(float(event.motion.x), float(event.motion.y))),
                to_viewport_motion(Vector2(float(event.motion.xrel), float(event.motion.yrel))),
                mask_from_sdl(event.motion.state));
            // Needs an earlier motion (0 means none yet) and a later time stamp, which also rules
            // out a division by zero; 8 pixels in 16 ms give 500 per second.
            if (s->last_motion_ms != 0 && event.motion.timestamp > s->last_motion_ms)
                motion.velocity =
                    motion.relative / (float(event.motion.timestamp - s->last_motion_ms) / 1000.0f);
            s->last_motion_ms = event.motion.timestamp;
            s->parse(motion);
            return;
        }
        case SDL_MOUSEWHEEL: {
            // SDL reports a flipped wheel with both signs turned; this turns them back.
            const int flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            const int dy = event.wheel.y * flip;
            const int dx = event.wheel.x * flip;
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            const Vector2 at = to_viewport(Vector2(float(x), float(y)));
            auto step = [&](MouseButton button) {
                s->parse(InputEventMouseButton(button, at, true));
                s->parse(InputEventMouseButton(button, at, false));
            };
            // One press and release per event and axis, however many notches dy or dx counts.
            if (dy != 0) step(dy > 0 ? MouseButton::WheelUp : MouseButton::WheelDown);
            if (dx != 0) step(dx > 0 ? MouseButton::WheelRight : MouseButton::WheelLeft);
            return;
        }
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus do not arrive here, so what
            // is held now would stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) s->release_all();
            return;
        default:
            return;
    }
}

bool Input::is_key_pressed(Key key) {
    InputState* s = state();
    return s && s->key_pressed(key);
}

bool Input::is_physical_key_pressed(Key key) {
    InputState* s = state();
    return s && s->physical_key_pressed(key);
}

bool Input::is_mouse_button_pressed(MouseButton button) {
    InputState* s = state();
    return s && s->button_pressed(button);
}

bool Input::is_action_pressed(std::string_view action) {
    InputState* s = state();
    return s && s->action_pressed(action);
}

bool Input::is_action_just_pressed(std::string_view action) {
    InputState* s = state();
    return s && s->action_just_pressed(action);
}

void Input::set_use_accumulated_input(bool enabled) {
    if (InputState* s = state()) s->set_accumulate(enabled);
}

bool Input::is_using_accumulated_input() {
    InputState* s = state();
    return s && s->accumulating();
}

}  // namespace eng
