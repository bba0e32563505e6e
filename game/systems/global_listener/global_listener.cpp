/*
 * Keeps the latest value published under each name in one static map and the subscribers of each
 * name in another. Publishing stores first and calls afterwards, so a subscriber that reads the
 * name back already finds the new value. The maps do not depend on each other: a name can have
 * subscribers before it has a value, and emit_var_changed then passes them false.
 */
#include "game/systems/global_listener/global_listener.h"

#include <algorithm>

std::map<std::string, eng::Variant> GlobalListener::_values;
std::map<std::string, std::vector<GlobalListener::VarCallable>> GlobalListener::_callables;

void GlobalListener::set_var(const std::string& var_id, const eng::Variant& value) {
    _values[var_id] = value;
    call_subscribers(var_id, value);
}

eng::Variant GlobalListener::get_var(const std::string& var_id) {
    auto it = _values.find(var_id);
    return it == _values.end() ? eng::Variant(false) : it->second;
}

bool GlobalListener::has_var(const std::string& var_id) {
    return _values.contains(var_id);
}

void GlobalListener::add_callable(const std::string& var_id, const VarCallable& callable) {
    if (!callable.is_valid()) return;
    auto& list = _callables[var_id];
    if (std::find(list.begin(), list.end(), callable) == list.end()) list.push_back(callable);
}

void GlobalListener::remove_callable(const std::string& var_id, const VarCallable& callable) {
    if (!callable.is_valid()) return;
    auto it = _callables.find(var_id);
    if (it == _callables.end()) return;
    std::erase(it->second, callable);
}

void GlobalListener::emit_var_changed(const std::string& var_id) {
    call_subscribers(var_id, get_var(var_id));
}

void GlobalListener::call_subscribers(const std::string& var_id, const eng::Variant& value) {
    auto it = _callables.find(var_id);
    if (it == _callables.end()) return;
    // Subscribers may subscribe and unsubscribe while they are called.
    const std::vector<VarCallable> snapshot = it->second;
    bool any_gone = false;
    for (const auto& callable : snapshot) {
        // Checked just before the call, so a subscriber whose object went away earlier in this
        // round is skipped; one unsubscribed during the round is still called.
        if (callable.is_valid()) {
            callable.call(value);
        } else {
            any_gone = true;
        }
    }
    if (!any_gone) return;
    // Looked up afresh, and erased from the live list instead of the snapshot, so subscriptions
    // made during the calls survive.
    it = _callables.find(var_id);
    if (it != _callables.end()) std::erase_if(it->second, [](const VarCallable& c) { return !c.is_valid(); });
}
