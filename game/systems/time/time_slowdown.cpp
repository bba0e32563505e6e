/*
 * Ties one time change to a node's life in the tree or to manual calls. The change is made at the
 * first switch-on and then handed to and taken from the time manager, which does the combining.
 */
#include "game/systems/time/time_slowdown.h"

#include "engine/core/log.h"

void TimeSlowdown::set_slowdown(bool slowdown) {
    TimeManager* manager = TimeManager::instance.get();
    if (!slowdown) {
        // `tc` is kept after the drop, so switching on again holds the same object.
        if (tc && manager) manager->remove_time_change(tc);
        return;
    }
    if (!manager) {
        eng::push_warning(eng::str("TimeSlowdown '", get_name(), "' found no time manager."));
        return;
    }
    // Switching on twice is harmless, since the manager ignores a change it already holds.
    if (tc) {
        manager->readd_time_change(tc);
        return;
    }
    tc = std::make_shared<TimeManager::TimeDeltaChange>(get_id());
    // `time_delta` is read only here, when the change is made; later the factor lives in `tc`.
    tc->time_multiplier = time_delta;
    manager->readd_time_change(tc);
}

// A node "Slow" under "Boss" gives "SlowBoss"; without a parent it is just "Slow".
std::string TimeSlowdown::get_id() const {
    const eng::Node* parent = get_parent();
    return get_name() + (parent ? parent->get_name() : std::string());
}

void TimeSlowdown::_enter_tree() {
    // The first entry applies from `_ready`, so that a scene's fields are all set by then.
    if (is_node_ready() && style == Style::WhileInTree) set_slowdown(true);
}

// Covers the first entry only; later entries find the node ready and are handled by `_enter_tree`.
void TimeSlowdown::_ready() {
    if (style == Style::WhileInTree) set_slowdown(true);
}

void TimeSlowdown::_exit_tree() {
    if (style == Style::WhileInTree) set_slowdown(false);
}
