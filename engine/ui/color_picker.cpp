/*
 * Keeps a colour as hue, saturation, value and alpha, and lets one finger at a time change it. A
 * press chooses the part under it and remembers the finger's index; that press and the finger's
 * later drags go through pick, which updates the components and emits color_changed. Hit testing,
 * picking and drawing share get_sv_rect and get_hue_rect, so a change to either rectangle reaches
 * them all.
 */
#include "engine/ui/color_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/events/input_event.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"ColorPicker", "Control"};
}  // namespace

ColorPicker::ColorPicker() {
    set_mouse_filter(MouseFilter::Stop);
}

std::span<const std::string_view> ColorPicker::_theme_types() const {
    return kThemeTypes;
}

Color ColorPicker::get_pick_color() const {
    return Color::from_hsv(_h, _s, _v, _alpha);
}

void ColorPicker::set_pick_color(Color color) {
    _s = color.get_s();
    _v = color.get_v();
    // Grey has no hue of its own: keep the one shown.
    if (_s > 0.0f && _v > 0.0f) _h = color.get_h();
    _alpha = color.a;
}

Rect2 ColorPicker::get_sv_rect() const {
    return Rect2(0, 0, float(get_theme_constant("sv_width")), float(get_theme_constant("sv_height")));
}

Rect2 ColorPicker::get_hue_rect() const {
    const Rect2 sv = get_sv_rect();
    return Rect2(sv.end().x + float(get_theme_constant("separation")), 0,
                 float(get_theme_constant("h_width")), sv.size.y);
}

Vector2 ColorPicker::_get_minimum_size() const {
    // The strip is the rightmost part and as high as the rectangle, so its far corner bounds both.
    return get_hue_rect().end();
}

void ColorPicker::pick(Vector2 point) {
    if (_part == Part::SV) {
        const Rect2 r = get_sv_rect();
        // Clamping lets a drag run past the edge and hold the end value. Value grows upwards: in a
        // 200 by 150 rectangle, the point (50, 30) gives a saturation of 0.25 and a value of 0.8.
        _s = std::clamp((point.x - r.position.x) / r.size.x, 0.0f, 1.0f);
        _v = 1.0f - std::clamp((point.y - r.position.y) / r.size.y, 0.0f, 1.0f);
    } else if (_part == Part::Hue) {
        const Rect2 r = get_hue_rect();
        _h = std::clamp((point.y - r.position.y) / r.size.y, 0.0f, 1.0f);
    } else {
        return;
    }
    color_changed.emit(get_pick_color());
}

void ColorPicker::_gui_input(const InputEvent& event) {
    if (const auto* touch = event.as<InputEventScreenTouch>()) {
        // A negative _finger means no drag is under way; while one is, presses of other fingers
        // are ignored.
        if (touch->pressed && _finger < 0) {
            _part = get_sv_rect().has_point(touch->position)    ? Part::SV
                    : get_hue_rect().has_point(touch->position) ? Part::Hue
                                                                : Part::None;
            // A press between the two parts is not accepted and starts no drag.
            if (_part == Part::None) return;
            _finger = touch->index;
            accept_event();
            pick(touch->position);
        } else if (!touch->pressed && touch->index == _finger) {
            _finger = -1;
            _part = Part::None;
            accept_event();
        }
    } else if (const auto* drag = event.as<InputEventScreenDrag>()) {
        if (drag->index != _finger) return;
        accept_event();
        pick(drag->position);
    }
}

void ColorPicker::_draw() {
    const Rect2 sv = get_sv_rect();
    // The backdrop uses the hue at full saturation and value, so it stays the same while only
    // those two change.
    const Color hue = Color::from_hsv(_h, 1, 1);
    // White to the hue across, then black rising from the bottom over it.
    draw_gradient_rect(sv, Color::WHITE, hue, hue, Color::WHITE);
    const Color clear(0, 0, 0, 0);
    draw_gradient_rect(sv, clear, clear, Color::BLACK, Color::BLACK);
    const Rect2 strip = get_hue_rect();
    // Between neighbouring sixths of the hue circle only one of red, green and blue changes, and
    // linearly, so six plain gradients can show the full range.
    constexpr int kSegments = 6;
    for (int i = 0; i < kSegments; ++i) {
        const float a = float(i) / kSegments;
        const float b = float(i + 1) / kSegments;
        const Color top = Color::from_hsv(a, 1, 1);
        const Color bottom = Color::from_hsv(b, 1, 1);
        const Rect2 seg(strip.position.x, strip.position.y + strip.size.y * a, strip.size.x,
                        strip.size.y / kSegments);
        draw_gradient_rect(seg, top, top, bottom, bottom);
    }
    const Vector2 at(sv.position.x + _s * sv.size.x, sv.position.y + (1 - _v) * sv.size.y);
    // The marker turns black on bright colours and white on dark ones to stay visible.
    draw_rect_outline(Rect2(at - Vector2(4, 4), Vector2(8, 8)), _v > 0.5f ? Color::BLACK : Color::WHITE);
    draw_rect_outline(
        Rect2(strip.position.x - 1, strip.position.y + _h * strip.size.y - 2, strip.size.x + 2, 4),
        Color::WHITE);
}

}  // namespace eng
