/*
 * Draws a track with a grabber for a range and turns touches into values of that range.
 * `get_grabber_rect` maps the value to pixels, and both `_draw` and `_gui_input` use it, so the
 * picture and the touch area agree. `_finger` holds the one finger that owns the bar, from its
 * press until its release or a cancel.
 */
#include "engine/ui/scroll_bar.h"

#include <algorithm>

#include "engine/events/input_event.h"

namespace eng {

namespace {
constexpr std::string_view kVerticalTypes[] = {"VScrollBar", "Control"};
constexpr std::string_view kHorizontalTypes[] = {"HScrollBar", "Control"};
}  // namespace

ScrollBar::ScrollBar(bool vertical) : _vertical(vertical) {
    set_step(0);
}

std::span<const std::string_view> ScrollBar::_theme_types() const {
    return _vertical ? std::span<const std::string_view>(kVerticalTypes) : kHorizontalTypes;
}

Vector2 ScrollBar::_get_minimum_size() const {
    return get_theme_stylebox("scroll")->get_minimum_size().max(
        get_theme_stylebox("grabber")->get_minimum_size());
}

// With a range of 0 to 400, a page of 100 and a length of 200, the grabber is 50 long, and a value
// of 150 puts it at 150 / 300 * 150 = 75. An empty range gives a grabber that fills the bar.
Rect2 ScrollBar::get_grabber_rect() const {
    const Vector2 size = get_size();
    const int axis = _vertical ? 1 : 0;
    const double span = get_max() - get_min();
    const float length = size[axis];
    const float grabber = span > 0.0 ? std::clamp(float(get_page() / span), 0.0f, 1.0f) * length : length;
    const double room = span - get_page();
    const float at = room > 0.0 ? float((get_value() - get_min()) / room) * (length - grabber) : 0.0f;
    Vector2 pos;
    Vector2 extent = size;
    pos[axis] = at;
    extent[axis] = grabber;
    return {pos, extent};
}

void ScrollBar::_gui_input(const InputEvent& event) {
    const int axis = _vertical ? 1 : 0;
    if (const auto* touch = event.as<InputEventScreenTouch>()) {
        if (touch->pressed && _finger < 0) {
            _finger = touch->index;
            // A press off the grabber centres it there.
            const Rect2 grab = get_grabber_rect();
            if (!grab.has_point(touch->position)) {
                const float length = get_size()[axis] - grab.size[axis];
                const float at = touch->position[axis] - grab.size[axis] * 0.5f;
                if (length > 0.0f)
                    set_value(get_min() + double(std::clamp(at / length, 0.0f, 1.0f)) *
                                              (get_max() - get_min() - get_page()));
            }
            accept_event();
        } else if (!touch->pressed && touch->index == _finger) {
            _finger = -1;
            accept_event();
        }
    } else if (const auto* drag = event.as<InputEventScreenDrag>()) {
        if (drag->index != _finger) return;
        const float length = get_size()[axis] - get_grabber_rect().size[axis];
        // A grabber as long as the bar has no travel to divide by; the drag is then accepted
        // without changing the value.
        if (length > 0.0f)
            set_value(get_value() +
                      double(drag->relative[axis] / length) * (get_max() - get_min() - get_page()));
        accept_event();
    }
}

void ScrollBar::_draw() {
    draw_style_box(*get_theme_stylebox("scroll"), Rect2(Vector2(), get_size()));
    draw_style_box(*get_theme_stylebox(_finger >= 0 ? "grabber_pressed" : "grabber"), get_grabber_rect());
}

}  // namespace eng
