#pragma once

#include "engine/anim/property.h"
#include "engine/math/color.h"
#include "engine/ui/control.h"

namespace eng::prop {

/// Visibility of a control (tweens switch it half-way, animation tracks at keys).
inline constexpr Property<Control, bool> control_visible{[](const Control& c) { return c.is_visible(); },
                                                         [](Control& c, const bool& v) { c.set_visible(v); },
                                                         "visible"};
/// Alpha of the tint of a control and its children.
inline constexpr Property<Control, float> modulate_a{[](const Control& c) { return c.get_modulate().a; },
                                                     [](Control& c, const float& v) {
                                                         Color tint = c.get_modulate();
                                                         tint.a = v;
                                                         c.set_modulate(tint);
                                                     },
                                                     "modulate:a"};

}  // namespace eng::prop
