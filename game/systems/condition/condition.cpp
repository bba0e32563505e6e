/*
 * Passes the caller's answer on through two signals, without checking it against is_condition().
 */
#include "game/systems/condition/condition.h"

void Condition::_call_condition_changed(bool new_condition) {
    condition_changed.emit();
    condition_changed_set.emit(new_condition);
}
