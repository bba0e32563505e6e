/*
 * Inverts another condition's answer, asking it anew on each call; an assigned condition takes
 * precedence over a search among the children.
 */
#include "game/systems/condition/condition_negate.h"

#include "engine/core/log.h"

void Condition_Negate::_ready() {
    if (condition.is_null()) condition = find_child_of_type<Condition>(false);
}

bool Condition_Negate::is_condition() const {
    const Condition* inner = condition.get();
    if (!inner) {
        const eng::Node* parent = get_parent();
        eng::push_error(
            eng::str("No condition in negate ", get_name(), " child of ", parent ? parent->get_name() : ""));
        // Returned directly, not as the negation of a missing answer, which would let the
        // condition pass.
        return false;
    }
    return !inner->is_condition();
}
