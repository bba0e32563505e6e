#pragma once

#include "engine/events/input_event.h"

/// Recognising basic input.
class InputUtils {
public:
    /// True for a press (not a release) of the left mouse button: how a touch reaches an interface control.
    static bool is_input_basic_touch(const eng::InputEvent& input_event);
};
