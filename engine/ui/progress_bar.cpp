/*
 * Paints a background box, a fill box cut to the range's ratio and, optionally, a centred
 * percentage. Range supplies the value and its ratio; the minimum size leaves room for both boxes
 * and the widest text.
 */
#include "engine/ui/progress_bar.h"

#include <cmath>

#include "engine/core/str.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"ProgressBar", "Control"};

// The part of `area` a fill of `ratio` covers, growing the given way.
Rect2 fill_rect(Rect2 area, double ratio, ProgressBar::FillMode mode) {
    const auto r = static_cast<float>(ratio);
    switch (mode) {
        case ProgressBar::FillMode::BeginToEnd:
            return {area.position, {area.size.x * r, area.size.y}};
        case ProgressBar::FillMode::EndToBegin:
            // Anchored at the far edge: an area 200 wide starting at 0 with ratio 0.25 fills from
            // 150 to 200.
            return {{area.end().x - area.size.x * r, area.position.y}, {area.size.x * r, area.size.y}};
        case ProgressBar::FillMode::TopToBottom:
            return {area.position, {area.size.x, area.size.y * r}};
        case ProgressBar::FillMode::BottomToTop:
            return {{area.position.x, area.end().y - area.size.y * r}, {area.size.x, area.size.y * r}};
    }
    return area;
}
}  // namespace

std::span<const std::string_view> ProgressBar::_theme_types() const {
    return kThemeTypes;
}

void ProgressBar::set_show_percentage(bool show) {
    if (_show_percentage == show) return;
    _show_percentage = show;
    // The text counts towards the minimum size, so toggling it must trigger a new measurement.
    update_minimum_size();
}

Vector2 ProgressBar::_get_minimum_size() const {
    Vector2 size = get_theme_stylebox("background")
                       ->get_minimum_size()
                       .max(get_theme_stylebox("fill")->get_minimum_size());
    if (_show_percentage) {
        const auto font = get_theme_font("font");
        const int font_size = get_theme_font_size("font_size");
        size.y = std::max(size.y, std::ceil(font->get_height(font_size)));
        // Measures "100%" instead of the current text, so the minimum size does not shift as the
        // value moves.
        size.x = std::max(size.x, std::ceil(font->get_string_width("100%", font_size)));
    }
    return size;
}

void ProgressBar::_draw() {
    const Rect2 all(Vector2(), get_size());
    draw_style_box(*get_theme_stylebox("background"), all);
    const double ratio = get_as_ratio();
    // At zero the fill is skipped altogether, since a style box would be drawn with no extent
    // along the fill.
    if (ratio > 0.0) draw_style_box(*get_theme_stylebox("fill"), fill_rect(all, ratio, _fill_mode));
    if (!_show_percentage) return;
    const auto font = get_theme_font("font");
    const int font_size = get_theme_font_size("font_size");
    // Rounded to the nearest whole percent, so 0.996 already reads 100% while the fill is still
    // slightly short.
    const std::string text = str(static_cast<int>(std::round(ratio * 100.0)), "%");
    const float width = font->get_string_width(text, font_size);
    const float top = std::floor((all.size.y - font->get_height(font_size)) * 0.5f);
    draw_string(*font, Vector2(std::floor((all.size.x - width) * 0.5f), top + font->get_ascent(font_size)),
                text, font_size, get_theme_color("font_color"));
}

}  // namespace eng
