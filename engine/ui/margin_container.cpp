#include "engine/ui/margin_container.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"MarginContainer", "Control"};
}  // namespace

std::span<const std::string_view> MarginContainer::_theme_types() const {
    return kThemeTypes;
}

Vector2 MarginContainer::_get_minimum_size() const {
    Vector2 size;
    for (Control* c : get_sortable_children()) size = size.max(c->get_combined_minimum_size());
    return size + Vector2(float(get_theme_constant("margin_left") + get_theme_constant("margin_right")),
                          float(get_theme_constant("margin_top") + get_theme_constant("margin_bottom")));
}

void MarginContainer::_sort_children() {
    const float left = float(get_theme_constant("margin_left"));
    const float top = float(get_theme_constant("margin_top"));
    const Vector2 size = get_current_size();
    const Rect2 area(left, top, size.x - left - float(get_theme_constant("margin_right")),
                     size.y - top - float(get_theme_constant("margin_bottom")));
    for (Control* c : get_sortable_children()) fit_child_in_rect(*c, area);
}

}  // namespace eng
