/*
 * Draws a line centred across the control, in the theme's colour and thickness, and reserves the
 * theme's separation across it while asking for no length of its own.
 */
#include "engine/ui/separator.h"

#include <cmath>

namespace eng {

namespace {
constexpr std::string_view kHorizontalTypes[] = {"HSeparator", "Control"};
constexpr std::string_view kVerticalTypes[] = {"VSeparator", "Control"};
}  // namespace

std::span<const std::string_view> Separator::_theme_types() const {
    return _vertical ? std::span<const std::string_view>(kVerticalTypes) : kHorizontalTypes;
}

Vector2 Separator::_get_minimum_size() const {
    const float room = float(get_theme_constant("separation"));
    return _vertical ? Vector2(room, 0) : Vector2(0, room);
}

void Separator::_draw() {
    const Vector2 size = get_size();
    const float thick = float(get_theme_constant("thickness"));
    const Color color = get_theme_color("color");
    if (_vertical) {
        // Rounding down starts the line on a whole pixel: a width of 8 and a thickness of 1 give
        // 3, not 3.5.
        draw_rect(Rect2(std::floor((size.x - thick) * 0.5f), 0, thick, size.y), color);
    } else {
        draw_rect(Rect2(0, std::floor((size.y - thick) * 0.5f), size.x, thick), color);
    }
}

}  // namespace eng
