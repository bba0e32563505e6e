#pragma once

#include <cstdint>

namespace eng {

/// Keyboard keys. Letters and digits carry their upper-case ASCII code; the others sit above the
/// character range.
enum class Key : std::uint32_t {
    None = 0,
    Space = ' ',
    Num0 = '0',
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    A = 'A',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Escape = 0x1000000,
    Tab,
    Backspace,
    Enter,
    KpEnter,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    Left,
    Up,
    Right,
    Down,
    Shift,
    Ctrl,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

/// Mouse buttons; the wheel arrives as presses of its four directions.
enum class MouseButton : std::uint8_t {
    None = 0,
    Left = 1,
    Right = 2,
    Middle = 3,
    WheelUp = 4,
    WheelDown = 5,
    WheelLeft = 6,
    WheelRight = 7,
};

/// The bit of a mouse button in a button mask.
constexpr std::uint32_t mouse_button_bit(MouseButton button) {
    return button == MouseButton::None ? 0u : 1u << (static_cast<unsigned>(button) - 1u);
}

}  // namespace eng
