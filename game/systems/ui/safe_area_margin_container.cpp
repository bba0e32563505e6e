/*
 * Turns window and display readings into four theme margins. Containers register while in the
 * tree, so the shared override can reach them, and each also polls every frame. An update converts
 * the insets to interface pixels, widens them for cutouts, raises them to the minimums, equalises
 * them and only then writes them.
 */
#include "game/systems/ui/safe_area_margin_container.h"

#include <algorithm>

#include "engine/render/display_server.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

// Any negative value means no override; 0 is a real override with no top inset.
int SafeAreaMarginContainer::_top_margin_override = -1;

namespace {

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Interface pixels per window pixel on each axis: the root's base size over the window (1 without one).
eng::Vector2 interface_per_window_pixel(const eng::Node& node, eng::Vector2i window) {
    eng::Vector2i base = node.get_tree()->get_root()->get_content_scale_size();
    if (base.x <= 0 || base.y <= 0) base = window;
    // The caller has already ruled out a window of no size, which would divide by zero here. A
    // base width of 1080 over a window width of 540 gives 2 interface pixels per window pixel.
    return eng::Vector2(float(base.x) / float(window.x), float(base.y) / float(window.y));
}

// Widens the margins over the cutouts that reach past the safe area's edges.
void cover_cutouts(Margins& m, eng::Rect2i safe, eng::Vector2 scale) {
    for (const eng::Rect2i& cut : eng::DisplayServer::get().get_display_cutouts()) {
        const float width = float(cut.size.x) * scale.x;
        const float height = float(cut.size.y) * scale.y;
        // The edge tests compare unscaled pixels, and a cutout counts with its full size. One in a
        // corner can widen two sides, by its width on one and its height on the other.
        if (cut.position.x <= safe.position.x) m.left = std::max(m.left, width);
        if (cut.position.y <= safe.position.y) m.top = std::max(m.top, height);
        if (cut.end().x >= safe.end().x) m.right = std::max(m.right, width);
        if (cut.end().y >= safe.end().y) m.bottom = std::max(m.bottom, height);
    }
}

}  // namespace

std::set<SafeAreaMarginContainer*>& SafeAreaMarginContainer::containers() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::set<SafeAreaMarginContainer*> live;
    return live;
}

void SafeAreaMarginContainer::set_top_margin_override(int margin) {
    _top_margin_override = margin;
    // Forced because the override is not among the readings that update_margins compares.
    for (SafeAreaMarginContainer* container : containers()) container->update_margins(true);
}

eng::Vector2i SafeAreaMarginContainer::get_window_position() {
    return eng::DisplayServer::get().window_get_position();
}

eng::Vector2i SafeAreaMarginContainer::get_window_size() {
    return eng::DisplayServer::get().window_get_size();
}

eng::Rect2i SafeAreaMarginContainer::get_safe_area() {
    return eng::DisplayServer::get().get_display_safe_area();
}

void SafeAreaMarginContainer::_enter_tree() {
    containers().insert(this);
    update_margins(true);
}

void SafeAreaMarginContainer::_exit_tree() {
    // The set holds raw pointers, so a container must not stay in it after leaving the tree.
    containers().erase(this);
}

void SafeAreaMarginContainer::_process(double /*delta*/) {
    update_margins();
}

void SafeAreaMarginContainer::update_margins(bool forced) {
    const eng::Vector2i size = get_window_size();
    const eng::Rect2i safe = get_safe_area();
    const eng::Vector2i position = get_window_position();
    if (!forced && size == _last_window_size && safe == _last_safe_area && position == _last_window_position)
        return;
    // Nothing can be converted without the tree's base size or with a window of no size.
    if (!is_inside_tree() || size.x <= 0 || size.y <= 0) return;
    const eng::Vector2 scale = interface_per_window_pixel(*this, size);
    Margins m;
    // An override replaces the insets of all four sides: left, right and bottom start from 0.
    if (_top_margin_override >= 0) {
        m.top = float(_top_margin_override) * scale.y;
    } else {
        // With a window from 0 to 2400, a safe area from 90 to 2340 and a factor of 0.5, top is 45
        // and bottom 30. A window edge inside the safe area gives a negative inset.
        m.left = float(safe.position.x - position.x) * scale.x;
        m.top = float(safe.position.y - position.y) * scale.y;
        m.right = float(position.x + size.x - safe.end().x) * scale.x;
        m.bottom = float(position.y + size.y - safe.end().y) * scale.y;
    }
    // Runs under an override too, so a real cutout can still exceed it.
    cover_cutouts(m, safe, scale);
    m.left = std::max(m.left, float(min_horizontal_margin));
    m.right = std::max(m.right, float(min_horizontal_margin));
    m.top = std::max(m.top, float(min_vertical_margin));
    m.bottom = std::max(m.bottom, float(min_vertical_margin));
    // Follows the minimums, so the larger side already respects them: 45 and 30 both become 45.
    if (equalize_horizontal_margins) m.left = m.right = std::max(m.left, m.right);
    if (equalize_vertical_margins) m.top = m.bottom = std::max(m.top, m.bottom);
    // The cast drops the fraction. With an axis switched off, its plain minimum is used and the
    // computed values are ignored.
    add_theme_constant_override("margin_left", apply_horizontal ? int(m.left) : min_horizontal_margin);
    add_theme_constant_override("margin_right", apply_horizontal ? int(m.right) : min_horizontal_margin);
    add_theme_constant_override("margin_top", apply_vertical ? int(m.top) : min_vertical_margin);
    add_theme_constant_override("margin_bottom", apply_vertical ? int(m.bottom) : min_vertical_margin);
    // Stored only after a full pass, so an update that gave up early is tried again on the next
    // frame.
    _last_window_size = size;
    _last_safe_area = safe;
    _last_window_position = position;
}
