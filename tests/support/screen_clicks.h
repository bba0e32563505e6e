#pragma once

#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/math/rect2.h"
#include "engine/render/sub_viewport.h"
#include "engine/ui/control.h"
#include "engine/ui/sub_viewport_container.h"

// Where a person clicks a control: the middle of it on the screen. A control of a level's own viewport is
// carried out of it through the container that shows it.
inline eng::Vector2 screen_center_of(const eng::Control& control) {
    const eng::Rect2 rect = control.get_global_rect();
    const eng::Vector2 middle = rect.position + rect.size / 2.0f;
    const auto* viewport = dynamic_cast<const eng::SubViewport*>(control.get_viewport());
    const auto* container =
        viewport ? dynamic_cast<const eng::SubViewportContainer*>(viewport->get_parent()) : nullptr;
    if (!container || viewport->get_size().x <= 0 || viewport->get_size().y <= 0) return middle;
    const eng::Rect2 shown = container->get_global_rect();
    const eng::Vector2i size = viewport->get_size();
    return shown.position + middle * eng::Vector2(shown.size.x / float(size.x), shown.size.y / float(size.y));
}

// The left mouse button pressed (or released) on the middle of a control.
inline void mouse_button_on(const eng::Control& control, bool pressed) {
    eng::Input::parse_input_event(
        eng::InputEventMouseButton(eng::MouseButton::Left, screen_center_of(control), pressed));
}
