/*
 * Holds the live high-contrast settings and tells listeners what changed. The group list starts
 * from the defaults, and incoming settings can recolour its entries but not add, remove or reorder
 * them. Setters compare first, store the new value, then emit the specific signal followed by the
 * general one; an unchanged value emits nothing. The visibility is clamped to 0 to 1 on every way
 * in.
 */
#include "engine/access/high_contrast_controller.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

namespace {

// A linear search; with duplicate names the first entry wins. The pointer refers into the given
// vector, so it lasts only as long as that vector is alive and unchanged.
const Color* find_in(const std::vector<std::pair<std::string, Color>>& groups, std::string_view id) {
    for (const auto& [name, color] : groups)
        if (name == id) return &color;
    return nullptr;
}

Color known_or_white(const Color* color, std::string_view id) {
    if (color) return *color;
    push_error(str("[HIGH CONTRAST] Unknown colour group: ", id));
    return Color::WHITE;
}

}  // namespace

HighContrastController::HighContrastController(HighContrastSettings settings) {
    settings.background_visibility = std::clamp(settings.background_visibility, 0.0f, 1.0f);
    _settings.enabled = settings.enabled;
    _settings.background_visibility = settings.background_visibility;
    // Walks the default groups rather than the given ones, so unknown names drop out and groups
    // missing from the input keep their default colour.
    for (auto& [name, color] : _settings.group_colors)
        if (const Color* given = find_in(settings.group_colors, name)) color = *given;
}

Color* HighContrastController::find(std::string_view id) {
    // Dropping const is allowed here because this overload runs on a non-const controller, whose
    // settings are mutable.
    return const_cast<Color*>(find_in(_settings.group_colors, id));
}

const Color* HighContrastController::find(std::string_view id) const {
    return find_in(_settings.group_colors, id);
}

void HighContrastController::apply_settings(const HighContrastSettings& settings) {
    const bool enabled = settings.enabled != _settings.enabled;
    // Clamped before comparing, so 1.5 on top of a stored 1 counts as no change.
    const float visibility = std::clamp(settings.background_visibility, 0.0f, 1.0f);
    const bool background = visibility != _settings.background_visibility;
    bool groups = false;
    for (auto& [name, color] : _settings.group_colors) {
        const Color* given = find_in(settings.group_colors, name);
        // A group missing from the new settings keeps its current colour.
        if (given && *given != color) {
            color = *given;
            groups = true;
        }
    }
    _settings.enabled = settings.enabled;
    _settings.background_visibility = visibility;
    // Signals wait until every value is stored, so a listener to the first one already reads the
    // complete new settings. However many colours differ, the groups signal and the general one go
    // out once.
    if (enabled) enabled_changed.emit();
    if (background) background_settings_changed.emit();
    if (groups) groups_settings_changed.emit();
    if (enabled || background || groups) changed.emit();
}

void HighContrastController::set_enabled(bool enabled) {
    if (enabled == _settings.enabled) return;
    _settings.enabled = enabled;
    enabled_changed.emit();
    changed.emit();
}

void HighContrastController::set_background_visibility(float visibility) {
    visibility = std::clamp(visibility, 0.0f, 1.0f);
    if (visibility == _settings.background_visibility) return;
    _settings.background_visibility = visibility;
    background_settings_changed.emit();
    changed.emit();
}

bool HighContrastController::has_group(std::string_view id) const {
    return find(id) != nullptr;
}

Color HighContrastController::get_group_color(std::string_view id) const {
    return known_or_white(find(id), id);
}

Color HighContrastController::get_group_default_color(std::string_view id) const {
    // The list needs a name of its own: find_in returns a pointer into it, which must stay valid
    // until known_or_white has copied the colour.
    const auto defaults = HighContrastSettings::default_group_colors();
    return known_or_white(find_in(defaults, id), id);
}

bool HighContrastController::set_group_color(std::string_view id, Color color) {
    Color* current = find(id);
    if (!current) {
        push_error(str("[HIGH CONTRAST] Unknown colour group: ", id));
        return false;
    }
    // Setting the same colour is a success without signals, so false means only an unknown group.
    if (*current == color) return true;
    *current = color;
    group_settings_changed.emit(std::string(id));
    changed.emit();
    return true;
}

}  // namespace eng
