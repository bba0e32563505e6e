#include "engine/ui/check_button.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"CheckButton", "Button", "Control"};
}  // namespace

std::span<const std::string_view> CheckButton::_theme_types() const {
    return kThemeTypes;
}

void CheckButton::_draw() {
    draw_style_box(*state_stylebox(), Rect2(Vector2(), get_size()));
    Rect2 mark;
    Rect2 text;
    split(mark, text);
    // The track is as wide as two knobs; the knob sits at the end that matches the state.
    const Rect2 track(mark.position.x, mark.position.y + mark.size.y * 0.25f, mark.size.x,
                      mark.size.y * 0.5f);
    draw_rect(track, get_theme_color(is_pressed() ? "check_on_color" : "check_off_color"));
    const float knob = mark.size.x * 0.5f;
    const float x = is_pressed() ? mark.end().x - knob : mark.position.x;
    draw_rect(Rect2(x, mark.position.y + (mark.size.y - knob) * 0.5f, knob, knob),
              get_theme_color("check_mark_color"));
    draw_label(text);
    if (has_focus()) draw_style_box(*get_theme_stylebox("focus"), Rect2(Vector2(), get_size()));
}

}  // namespace eng
