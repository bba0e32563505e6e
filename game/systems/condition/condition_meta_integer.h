#pragma once

#include "game/systems/condition/condition.h"

/// Tests a whole-number value of the active save slot against bounds; false without a meta manager.
class Condition_MetaInteger : public eng::Clones<Condition_MetaInteger, Condition> {
public:
    /// The slot value read.
    enum class ValueToCheck { UpgradeUnlockStage, StarsUnlocked, StarsUnused };
    /// The test made on it.
    enum class CheckMode { InBetween, UnderMin, AboveMax, EqualMin };

    // Check
    ValueToCheck value_to_check = ValueToCheck::UpgradeUnlockStage;  ///< the slot value read
    CheckMode check_mode = CheckMode::InBetween;                     ///< InBetween excludes both bounds
    int check_min = 0;                                               ///< lower bound
    int check_max = 100;                                             ///< upper bound
    bool negate = false;                                             ///< inverts the answer

    // See Condition::is_condition
    bool is_condition() const override;

protected:
    // See Node::_ready
    void _ready() override;
};
