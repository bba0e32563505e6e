/*
 * Turns touches and the left and right actions into changes of the range's value, and draws the
 * track, ticks and grabber from the ratio that results. `_finger` holds the index of the touch
 * that owns the drag, or -1: a press claims it, moves are matched against it, and a release or a
 * cancel gives it up through end_drag. Input and drawing map between pixels and ratio with the
 * same half-grabber inset, so those formulas must change together.
 */
#include "engine/ui/h_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/events/input_event.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"HSlider", "Control"};
}  // namespace

HSlider::HSlider() {
    set_focus_mode(FocusMode::All);
}

std::span<const std::string_view> HSlider::_theme_types() const {
    return kThemeTypes;
}

void HSlider::set_editable(bool editable) {
    _editable = editable;
    // A drag under way has to end here, because _gui_input ignores the finger's release once
    // `_editable` is false.
    if (!editable) _pointer_cancelled();
}

Vector2 HSlider::_get_minimum_size() const {
    const float grabber = float(get_theme_constant("grabber_size"));
    const Vector2 track = get_theme_stylebox("slider")->get_minimum_size();
    return Vector2(std::max(track.x, grabber), std::max(track.y, grabber));
}

// The grabber's centre runs from half a grabber in from the left edge to half a grabber in from the right.
void HSlider::set_from_x(float x) {
    const float grabber = float(get_theme_constant("grabber_size"));
    const float span = get_size().x - grabber;
    // With a width of 200 and a grabber of 20 the span is 180, so x = 100 gives 90 / 180 = 0.5 and
    // x below 10 clamps to 0. A control no wider than its grabber has no span to divide by and
    // gets 0.
    set_as_ratio(span > 0.0f ? std::clamp((x - grabber * 0.5f) / span, 0.0f, 1.0f) : 0.0f);
}

void HSlider::end_drag() {
    // Cleared before the signal, so a handler sees is_dragging() false and cannot end the same
    // drag twice.
    _finger = -1;
    drag_ended.emit(get_value() != _drag_start_value);
}

void HSlider::_gui_input(const InputEvent& event) {
    if (!_editable) return;
    if (const auto* touch = event.as<InputEventScreenTouch>()) {
        if (touch->pressed && _finger < 0) {
            _finger = touch->index;
            // Taken before set_from_x moves the value, so a plain tap that changes it also counts
            // as a change in drag_ended.
            _drag_start_value = get_value();
            accept_event();
            drag_started.emit();
            set_from_x(touch->position.x);
        } else if (!touch->pressed && touch->index == _finger) {
            accept_event();
            end_drag();
        }
        return;
    }
    if (const auto* drag = event.as<InputEventScreenDrag>()) {
        if (drag->index != _finger) return;
        accept_event();
        set_from_x(drag->position.x);
        return;
    }
    // A range without a step moves by a twentieth of its length: 5 for 0 to 100.
    const double step = get_step() > 0.0 ? get_step() : (get_max() - get_min()) / 20.0;
    if (event.is_action_pressed("ui_right", true)) {
        accept_event();
        set_value(get_value() + step);
    } else if (event.is_action_pressed("ui_left", true)) {
        accept_event();
        set_value(get_value() - step);
    }
}

void HSlider::_pointer_cancelled() {
    if (_finger >= 0) end_drag();
}

void HSlider::_draw() {
    const Vector2 size = get_size();
    const float grabber = float(get_theme_constant("grabber_size"));
    const auto track = get_theme_stylebox("slider");
    const float track_h = std::max(track->get_minimum_size().y, 4.0f);
    const float y = std::floor((size.y - track_h) * 0.5f);
    const Rect2 track_rect(0, y, size.x, track_h);
    draw_style_box(*track, track_rect);
    const float span = size.x - grabber;
    const float centre = grabber * 0.5f + span * float(get_as_ratio());
    draw_style_box(*get_theme_stylebox("grabber_area"), Rect2(0, y, centre, track_h));
    if (_ticks > 1) {
        const Color tick = get_theme_color("tick_color");
        // Five ticks give i = 0 to 4 on the borders and 1 to 3 without them; the spacing is the
        // same.
        for (int i = _ticks_on_borders ? 0 : 1; i < (_ticks_on_borders ? _ticks : _ticks - 1); ++i) {
            const float x = grabber * 0.5f + span * float(i) / float(_ticks - 1);
            draw_rect(Rect2(std::floor(x), y + track_h, 1, 4), tick);
        }
    }
    const Color color = get_theme_color(_editable ? "grabber_color" : "grabber_disabled_color");
    draw_rect(
        Rect2(std::floor(centre - grabber * 0.5f), std::floor((size.y - grabber) * 0.5f), grabber, grabber),
        color);
    if (has_focus()) draw_rect_outline(Rect2(Vector2(), size), Color(1, 1, 1, 0.6f));
}

}  // namespace eng
