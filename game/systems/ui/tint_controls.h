#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/ui/control.h"

/// Tints every control of a scene's list that still exists with `color`.
inline void tint_controls(const std::vector<eng::Weak<eng::Control>>& controls, eng::Color color) {
    for (const eng::Weak<eng::Control>& control : controls)
        if (eng::Control* shown = control.get()) shown->set_modulate(color);
}
