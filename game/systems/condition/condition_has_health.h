#pragma once

#include "game/systems/condition/condition.h"

/// True while the player has more health points than a bound; false without a player.
class Condition_HasHealth : public eng::Clones<Condition_HasHealth, Condition> {
public:
    // Health
    int more_than = 1;  ///< the health points must be above this

    // See Condition::is_condition
    bool is_condition() const override;
};
