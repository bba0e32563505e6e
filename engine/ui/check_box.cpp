/*
 * Draws a toggle as a square mark followed by its text, with its own measuring and drawing in
 * place of the button's wrapping, icon and alignment. Both constructors turn on toggle mode, and
 * the pressed state is the tick. The content area is divided by split, and draw_label fills the
 * text part; CheckButton reuses both around its own mark.
 */
#include "engine/ui/check_box.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"CheckBox", "Button", "Control"};
}  // namespace

CheckBox::CheckBox() {
    set_toggle_mode(true);
}

CheckBox::CheckBox(std::string text) : Clones(std::move(text)) {
    set_toggle_mode(true);
}

std::span<const std::string_view> CheckBox::_theme_types() const {
    return kThemeTypes;
}

Vector2 CheckBox::_get_minimum_size() const {
    const float check = float(get_theme_constant("check_size"));
    const auto box = get_theme_stylebox("normal");
    const auto font = get_theme_font("font");
    const int font_size = get_theme_font_size("font_size");
    float width = check;
    float height = check;
    // The separation counts only when there is text: a mark of 16, a separation of 4 and text 50.2
    // by 18 need 71 by 18 before the margins.
    if (!atr(get_text()).empty()) {
        const Vector2 text = font->get_multiline_string_size(atr(get_text()), font_size);
        width += float(get_theme_constant("h_separation")) + std::ceil(text.x);
        height = std::max(height, std::ceil(text.y));
    }
    return Vector2(width, height) + box->get_minimum_size();
}

// The mark is centred vertically and the text gets the full height: in an area 100 by 30, a mark
// of 16 sits 7 down, and with a gap of 4 the text starts at 20 and is 80 wide.
void CheckBox::split(Rect2& mark, Rect2& text) const {
    const Rect2 area = get_theme_stylebox("normal")->content_rect(Rect2(Vector2(), get_size()));
    const float check = float(get_theme_constant("check_size"));
    mark = Rect2(area.position.x, area.position.y + std::floor((area.size.y - check) * 0.5f), check, check);
    const float gap = float(get_theme_constant("h_separation"));
    text = Rect2(area.position.x + check + gap, area.position.y, area.size.x - check - gap, area.size.y);
}

void CheckBox::draw_label(Rect2 area) {
    if (atr(get_text()).empty()) return;
    const auto font = get_theme_font("font");
    const int font_size = get_theme_font_size("font_size");
    const float top = area.position.y + std::floor((area.size.y - font->get_height(font_size)) * 0.5f);
    draw_string(*font, Vector2(area.position.x, top + font->get_ascent(font_size)), atr(get_text()),
                font_size, state_font_color());
}

void CheckBox::_draw() {
    draw_style_box(*state_stylebox(), Rect2(Vector2(), get_size()));
    Rect2 mark;
    Rect2 text;
    split(mark, text);
    draw_rect(mark, get_theme_color(is_pressed() ? "check_on_color" : "check_off_color"));
    // Pulling each side in by a quarter leaves a tick half as wide as the mark, 8 of 16.
    if (is_pressed()) draw_rect(mark.grow(-mark.size.x * 0.25f), get_theme_color("check_mark_color"));
    draw_label(text);
    if (has_focus()) draw_style_box(*get_theme_stylebox("focus"), Rect2(Vector2(), get_size()));
}

}  // namespace eng
