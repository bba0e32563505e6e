#include "engine/access/accessibility_high_contrast_object.h"

#include <algorithm>

#include "engine/access/high_contrast_settings.h"
#include "engine/core/log.h"

namespace eng {

void AccessibilityHighContrastObject::change_group(std::string_view new_group) {
    const auto groups = HighContrastSettings::default_group_colors();
    const bool known =
        std::any_of(groups.begin(), groups.end(), [&](const auto& g) { return g.first == new_group; });
    if (!known) {
        push_error(str("[HIGH CONTRAST] Unknown colour group: ", new_group));
        return;
    }
    if (group == new_group) return;
    group = std::string(new_group);
    any_high_contrast_change.emit();
}

bool AccessibilityHighContrastObject::is_high_contrast() const {
    const HighContrastController* controller = get_controller();
    return controller && controller->get_enabled();
}

Color AccessibilityHighContrastObject::get_color() const {
    const HighContrastController* controller = get_controller();
    return controller ? controller->get_group_color(group) : Color::WHITE;
}

}  // namespace eng
