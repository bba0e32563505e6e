/*
 * Gives the nodes under a parent one flat colour while high contrast is on, by registering a
 * colour scope with the render scenario under this object's instance id. Mode, colour and group
 * changes arrive through one signal, whose handler publishes the current state again. The scope
 * exists from tree entry to tree exit.
 */
#include "engine/access/accessibility_high_contrast_object.h"

#include <algorithm>
#include <optional>

#include "engine/access/high_contrast_settings.h"
#include "engine/core/log.h"
#include "engine/render/render_scenario.h"
#include "engine/scene/viewport.h"

namespace eng {

void AccessibilityHighContrastObject::change_group(std::string_view new_group) {
    const auto groups = HighContrastSettings::default_group_colors();
    const bool known =
        std::any_of(groups.begin(), groups.end(), [&](const auto& g) { return g.first == new_group; });
    if (!known) {
        push_error(str("[HIGH CONTRAST] Unknown colour group: ", new_group));
        return;
    }
    // Setting the same group again emits nothing, so listeners run only on a real change.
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

// The base runs first because it fetches the controller that `publish` reads. The direct `publish`
// supplies the starting state, since the signal reports only later changes.
void AccessibilityHighContrastObject::_enter_tree() {
    AccessibilityHighContrastSignal::_enter_tree();
    _scenario = &RenderScenario::of(*get_viewport()->get_world_3d());
    _scope = get_parent();
    any_high_contrast_change.connect(this, [this] { publish(); });
    publish();
}

void AccessibilityHighContrastObject::_exit_tree() {
    any_high_contrast_change.disconnect_all(this);
    // The scope is removed by the same parent and id it was set with, so this must precede
    // clearing the pointers.
    if (_scenario) _scenario->remove_color_scope(_scope, get_instance_id());
    _scenario = nullptr;
    _scope = nullptr;
    AccessibilityHighContrastSignal::_exit_tree();
}

void AccessibilityHighContrastObject::publish() {
    if (!_scenario) return;
    // With high contrast off, the scope is still set but carries no colour.
    _scenario->set_color_scope(_scope, get_instance_id(),
                               is_high_contrast() ? std::optional<Color>(get_color()) : std::nullopt);
}

}  // namespace eng
