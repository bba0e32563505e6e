/*
 * Paints the theme's "panel" style box over the control's whole rectangle, looking the box up at
 * each draw.
 */
#include "engine/ui/panel.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"Panel", "Control"};
}  // namespace

std::span<const std::string_view> Panel::_theme_types() const {
    return kThemeTypes;
}

void Panel::_draw() {
    draw_style_box(*get_theme_stylebox("panel"), Rect2(Vector2(), get_size()));
}

}  // namespace eng
