/*
 * Reads one number from the registered meta source, tests it against the bounds and applies the
 * negation last. The answer is worked out on each call but announced only when the node becomes
 * ready.
 */
#include "game/systems/condition/condition_meta_integer.h"

#include "game/systems/condition/condition_meta_source.h"

bool Condition_MetaInteger::is_condition() const {
    const ConditionMetaSource* meta = ConditionMetaSource::current.get();
    // Returns ahead of the negation, so without a source the answer is false even when `negate` is
    // set.
    if (!meta) return false;
    int value = 0;
    switch (value_to_check) {
        case ValueToCheck::UpgradeUnlockStage:
            value = meta->get_upgrade_unlock_stage();
            break;
        case ValueToCheck::StarsUnlocked:
            value = meta->get_unlocked_stars_count();
            break;
        case ValueToCheck::StarsUnused:
            value = meta->get_unused_stars_count();
            break;
    }
    bool passes = false;
    switch (check_mode) {
        case CheckMode::InBetween:
            // With bounds 0 and 100, the values 1 to 99 pass.
            passes = check_min < value && value < check_max;
            break;
        case CheckMode::UnderMin:
            passes = value < check_min;
            break;
        case CheckMode::AboveMax:
            passes = value > check_max;
            break;
        case CheckMode::EqualMin:
            passes = value == check_min;
            break;
    }
    // Works as an exclusive or: a passed test with `negate` set gives false, a failed one gives
    // true.
    return passes != negate;
}

void Condition_MetaInteger::_ready() {
    _call_condition_changed(is_condition());
}
