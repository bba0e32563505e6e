/*
 * Subscribes the node to its name on the global bus while it is in the tree and turns each call
 * into two signals.
 */
#include "game/systems/global_listener/global_listener_node_3d.h"

#include "game/systems/global_listener/global_listener.h"

void GlobalListenerNode3D::set_var(const eng::Variant& value) {
    GlobalListener::set_var(var_id, value);
}

void GlobalListenerNode3D::_enter_tree() {
    GlobalListener::add_callable(
        var_id, GlobalListener::VarCallable(this, &GlobalListenerNode3D::_on_var_changed, "_on_var_changed"));
    // Subscribing does not replay a value, so one published earlier is delivered here.
    if (GlobalListener::has_var(var_id)) _on_var_changed(GlobalListener::get_var(var_id));
}

void GlobalListenerNode3D::_exit_tree() {
    // Removal finds an equal callable under the current `var_id`, so the name must stay the same
    // between entering and leaving.
    GlobalListener::remove_callable(
        var_id, GlobalListener::VarCallable(this, &GlobalListenerNode3D::_on_var_changed, "_on_var_changed"));
}

void GlobalListenerNode3D::_on_var_changed(const eng::Variant& value) {
    var_changed_bool.emit(value.as_bool());
    var_changed_variant.emit(value);
}
