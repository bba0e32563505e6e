/*
 * Gives each sortable child its combined minimum size in the middle; the container's own minimum
 * is the largest child extent on each axis.
 */
#include "engine/ui/center_container.h"

#include <cmath>

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"CenterContainer", "Control"};
}  // namespace

std::span<const std::string_view> CenterContainer::_theme_types() const {
    return kThemeTypes;
}

Vector2 CenterContainer::_get_minimum_size() const {
    Vector2 size;
    for (Control* c : get_sortable_children()) size = size.max(c->get_combined_minimum_size());
    return size;
}

void CenterContainer::_sort_children() {
    const Vector2 size = get_current_size();
    for (Control* c : get_sortable_children()) {
        const Vector2 min = c->get_combined_minimum_size();
        // A child 30 wide in a container of 101 gets a rectangle starting at 35, from 35.5 rounded
        // down.
        fit_child_in_rect(*c, Rect2(((size - min) * 0.5f).floor(), min));
    }
}

}  // namespace eng
