#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/events/key.h"
#include "engine/math/vector2.h"

namespace eng {

/// An input event as nodes receive it in `_input` and `_unhandled_input`. Positions are in the pixels of
/// the viewport the receiving node is in: the root's visible rectangle, or a sub-viewport's own pixels
/// once its container has handed the event on. Test an event's kind with `as<T>()`.
///
/// On desktop the left mouse button also plays finger 0: a press, drag and release arrive first as
/// mouse events and right after as screen touch and drag events of index 0 (see `Input`).
class InputEvent {
public:
    /// The event classes `as` tells apart by a tag instead of a cast; those with a place on the screen
    /// come together, from ScreenTouch to MouseMotion (see `is_pointer`).
    enum class Kind : std::uint8_t { None, ScreenTouch, ScreenDrag, MouseButton, MouseMotion, Key, Action };

    virtual ~InputEvent() = default;

    /// A copy with the event's own type.
    virtual std::unique_ptr<InputEvent> clone() const = 0;
    /// Whether the event starts something: a touch begins, a key or button goes down, an action starts.
    virtual bool is_pressed() const { return false; }
    /// Whether the event is the keyboard's repeat of a held key.
    virtual bool is_echo() const { return false; }
    /// Whether the event has a place on the screen (touches, drags, mouse buttons and motions): such events
    /// go through one viewport at a time, in its pixels. Told by the tag, as every event that comes asks.
    bool is_pointer() const { return _kind >= Kind::ScreenTouch && _kind <= Kind::MouseMotion; }

    /// Whether the input map binds this event to `action`.
    bool is_action(std::string_view action) const;
    /// Whether the event presses `action` (repeats only with `allow_echo`).
    bool is_action_pressed(std::string_view action, bool allow_echo = false) const;
    /// Whether the event releases `action`.
    bool is_action_released(std::string_view action) const;

    /// The event as a `T`, or null when it is of another kind.
    template <class T>
    const T* as() const {
        // Every node that reads input asks this of every event, so a class's own tag answers where it can;
        // a class derived from an event class shares its tag and is told apart by the cast.
        if constexpr (tagged<T>()) {
            return _kind == T::kKind ? static_cast<const T*>(unseen(this)) : nullptr;
        } else {
            return dynamic_cast<const T*>(this);
        }
    }

protected:
    /// The tag of the event's class (see `InputEventClones`).
    Kind _kind = Kind::None;

private:
    // `event`, where the optimiser cannot tell which object it is: where it sees the event's own class it
    // would otherwise warn of the other classes' fields on paths that the tag rules out. It still knows the
    // pointer is not null, so that a caller tests the tag alone.
    static const InputEvent* unseen(const InputEvent* event) {
        __asm__("" : "+r"(event));
        if (!event) __builtin_unreachable();
        return event;
    }
    template <class T>
    static constexpr bool tagged() {
        if constexpr (requires { typename T::TaggedAs; }) return std::is_same_v<typename T::TaggedAs, T>;
        return false;
    }
};

/// Implements `clone` for an event class through its copy constructor.
template <class Self>
class InputEventClones : public InputEvent {
public:
    /// The class whose tag (`Self::kKind`) the events carry, as do those of classes derived from it.
    using TaggedAs = Self;

    InputEventClones() { _kind = Self::kKind; }

    std::unique_ptr<InputEvent> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

/// A finger touches or leaves the screen.
class InputEventScreenTouch : public InputEventClones<InputEventScreenTouch> {
public:
    /// The tag of its events.
    static constexpr Kind kKind = Kind::ScreenTouch;

    int index = 0;            ///< which finger: stays the same from the touch to its end
    Vector2 position;         ///< where the finger is
    bool pressed = false;     ///< true when the touch begins, false when it ends
    bool canceled = false;    ///< the touch ended without the player lifting the finger
    bool double_tap = false;  ///< the touch begins a double tap

    InputEventScreenTouch() = default;
    /// A touch of finger `index` at `position`.
    InputEventScreenTouch(int index_, Vector2 position_, bool pressed_)
        : index(index_), position(position_), pressed(pressed_) {}
    // See InputEvent::is_pressed
    bool is_pressed() const override { return pressed; }
};

/// A finger that touches the screen moves.
class InputEventScreenDrag : public InputEventClones<InputEventScreenDrag> {
public:
    /// The tag of its events.
    static constexpr Kind kKind = Kind::ScreenDrag;

    int index = 0;     ///< which finger
    Vector2 position;  ///< where the finger is now
    Vector2 relative;  ///< movement since the finger's previous event
    Vector2 velocity;  ///< speed in pixels per second

    InputEventScreenDrag() = default;
    /// A drag of finger `index` to `position`, having moved by `relative`.
    InputEventScreenDrag(int index_, Vector2 position_, Vector2 relative_)
        : index(index_), position(position_), relative(relative_) {}
};

/// A mouse button (or wheel step) goes down or up.
class InputEventMouseButton : public InputEventClones<InputEventMouseButton> {
public:
    /// The tag of its events.
    static constexpr Kind kKind = Kind::MouseButton;

    MouseButton button_index = MouseButton::None;  ///< the button
    Vector2 position;                              ///< the pointer's position
    bool pressed = false;                          ///< down (true) or up (false)
    bool double_click = false;                     ///< the press is the second of a double click
    std::uint32_t button_mask = 0;                 ///< buttons held after the event (`mouse_button_bit`)

    InputEventMouseButton() = default;
    /// A press or release of `button` at `position`.
    InputEventMouseButton(MouseButton button, Vector2 position_, bool pressed_)
        : button_index(button), position(position_), pressed(pressed_) {}
    // See InputEvent::is_pressed
    bool is_pressed() const override { return pressed; }
};

/// The mouse pointer moves.
class InputEventMouseMotion : public InputEventClones<InputEventMouseMotion> {
public:
    /// The tag of its events.
    static constexpr Kind kKind = Kind::MouseMotion;

    Vector2 position;               ///< the pointer's new position
    Vector2 relative;               ///< movement since the previous motion
    Vector2 velocity;               ///< speed in pixels per second
    std::uint32_t button_mask = 0;  ///< buttons held (`mouse_button_bit`)

    InputEventMouseMotion() = default;
    /// A motion to `position` by `relative`.
    InputEventMouseMotion(Vector2 position_, Vector2 relative_, std::uint32_t mask = 0)
        : position(position_), relative(relative_), button_mask(mask) {}
};

/// A keyboard key goes down, repeats or goes up; typed text arrives as presses with `unicode` set.
class InputEventKey : public InputEventClones<InputEventKey> {
public:
    /// The tag of its events.
    static constexpr Kind kKind = Kind::Key;

    Key keycode = Key::None;           ///< the key as the keyboard layout names it
    Key physical_keycode = Key::None;  ///< the key by its place on a US keyboard
    bool pressed = false;              ///< down (true) or up (false)
    bool echo = false;                 ///< a repeat of a held key
    char32_t unicode = 0;              ///< the character typed, or 0

    InputEventKey() = default;
    /// A press or release of `key` (also its physical key).
    InputEventKey(Key key, bool pressed_, bool echo_ = false)
        : keycode(key), physical_keycode(key), pressed(pressed_), echo(echo_) {}
    // See InputEvent::is_pressed
    bool is_pressed() const override { return pressed; }
    // See InputEvent::is_echo
    bool is_echo() const override { return echo; }
};

/// An input action pressed or released directly (by tests and developer tools).
class InputEventAction : public InputEventClones<InputEventAction> {
public:
    /// The tag of its events.
    static constexpr Kind kKind = Kind::Action;

    std::string action;    ///< the action's name in the input map
    bool pressed = false;  ///< pressed (true) or released (false)

    InputEventAction() = default;
    /// A press or release of `name`.
    InputEventAction(std::string name, bool pressed_) : action(std::move(name)), pressed(pressed_) {}
    // See InputEvent::is_pressed
    bool is_pressed() const override { return pressed; }
};

}  // namespace eng
