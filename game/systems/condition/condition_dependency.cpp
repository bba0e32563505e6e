/*
 * Drives nodes and switches from a condition. Entering the tree connects to its signal and then
 * applies the current answer once; later announcements apply the value they carry, until leaving
 * the tree disconnects. Both ways end in apply(), which skips handles without a target. An answer
 * that changes without an announcement leaves the targets as they were.
 */
#include "game/systems/condition/condition_dependency.h"

#include "engine/core/log.h"

namespace {

// True restores processing as the parent has it; false stops it.
eng::Node::ProcessMode process_mode_for(bool value) {
    return value ? eng::Node::ProcessMode::Inherit : eng::Node::ProcessMode::Disabled;
}

}  // namespace

void ConditionDependency::_enter_tree() {
    Condition* condition = _condition.get();
    if (!condition) {
        eng::push_error(eng::str("ConditionDependency '", get_name(), "' has no condition."));
        return;
    }
    condition->condition_changed_set.connect(this, [this](bool value) { apply(value, false); });
    // The state at entry is shown as it is, without turning animations.
    apply(condition->is_condition(), true);
}

// Pairs with the connect in _enter_tree(), which runs again on each new entry.
void ConditionDependency::_exit_tree() {
    if (Condition* condition = _condition.get()) condition->condition_changed_set.disconnect_all(this);
}

// `immediate` matters only to the switches; visibility and process mode are set the same way in
// both cases.
void ConditionDependency::apply(bool value, bool immediate) {
    for (const auto& handle : _node3d_to_set_visibility_and_process) {
        if (eng::Node3D* node = handle.get()) {
            node->set_visible(value);
            node->set_process_mode(process_mode_for(value));
        }
    }
    for (const auto& handle : _node_to_set_process)
        if (eng::Node* node = handle.get()) node->set_process_mode(process_mode_for(value));
    for (const auto& handle : _to_set_animation) {
        Switch_Oning_Offing_AnimationPlayer* sw = handle.get();
        if (!sw) continue;
        if (immediate) {
            sw->set_switch_immediate(value);
        } else {
            sw->set_switch(value);
        }
    }
}
