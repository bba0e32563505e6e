/*
 * Sizes, places and paints around one themed style box that measuring, sorting and drawing share
 * through a cache keyed by the theme serial.
 */
#include "engine/ui/panel_container.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"PanelContainer", "Control"};
}  // namespace

PanelContainer::PanelContainer() {
    set_mouse_filter(MouseFilter::Stop);
}

std::span<const std::string_view> PanelContainer::_theme_types() const {
    return kThemeTypes;
}

void PanelContainer::look_up_panel() const {
    _panel = get_theme_stylebox("panel");
    _panel_serial = get_theme_serial();
}

Vector2 PanelContainer::_get_minimum_size() const {
    Vector2 size;
    // Children share one area, so the largest on each axis counts: 40x10 and 20x30 need 40x30 plus
    // the box's margins.
    for (Control* c : get_sortable_children()) size = size.max(c->get_combined_minimum_size());
    return size + panel().get_minimum_size();
}

void PanelContainer::_sort_children() {
    const Vector2 size = get_current_size();
    const Rect2 area = panel().content_rect(Rect2(Vector2(), size));
    for (Control* c : get_sortable_children()) place_child(*c, area, size);
}

void PanelContainer::_draw() {
    draw_style_box(panel(), Rect2(Vector2(), get_size()));
}

}  // namespace eng
