/*
 * Reserves the theme's margins around the children: the minimum size is the largest child's plus
 * the margins, and every sortable child is placed in the same inner area. Both steps read the
 * margins through one cache, refreshed when the theme serial differs from the stored one.
 */
#include "engine/ui/margin_container.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"MarginContainer", "Control"};
}  // namespace

std::span<const std::string_view> MarginContainer::_theme_types() const {
    return kThemeTypes;
}

const int* MarginContainer::margins() const {
    if (_margins_serial != get_theme_serial()) {
        _margins[0] = get_theme_constant("margin_left");
        _margins[1] = get_theme_constant("margin_top");
        _margins[2] = get_theme_constant("margin_right");
        _margins[3] = get_theme_constant("margin_bottom");
        _margins_serial = get_theme_serial();
    }
    return _margins;
}

Vector2 MarginContainer::_get_minimum_size() const {
    Vector2 size;
    // The maximum is taken per axis: children of 30x10 and 20x40 need 30x40, and margins of 5 make
    // that 40x50.
    for (Control* c : get_sortable_children()) size = size.max(c->get_combined_minimum_size());
    const int* m = margins();
    return size + Vector2(float(m[0] + m[2]), float(m[1] + m[3]));
}

void MarginContainer::_sort_children() {
    const int* m = margins();
    const float left = float(m[0]);
    const float top = float(m[1]);
    const Vector2 size = get_current_size();
    const Rect2 area(left, top, size.x - left - float(m[2]), size.y - top - float(m[3]));
    for (Control* c : get_sortable_children()) place_child(*c, area, size);
}

}  // namespace eng
