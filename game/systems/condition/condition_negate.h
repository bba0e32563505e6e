#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/systems/condition/condition.h"

/// The opposite of another condition, false (with an error) without one. It does not relay the inner
/// condition's announcements.
class Condition_Negate : public eng::Clones<Condition_Negate, Condition> {
public:
    // Negation
    eng::Weak<Condition> condition;  ///< the negated condition; none: the first child condition, at ready
    std::string instruction = "If condition is null, will search in children";  ///< hint for scene authors

    // See Condition::is_condition
    bool is_condition() const override;

protected:
    // See Node::_ready
    void _ready() override;
};
