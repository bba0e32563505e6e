/*
 * Answers from the registered player's levels, fetched anew on each call, by comparing the level
 * that belongs to the effect type with a lower bound. Nothing here announces a change.
 */
#include "game/systems/condition/condition_has_anything_to_sacrifice.h"

bool Condition_HasAnythingToSacrifice::is_condition() const {
    const ConditionPlayerSource* player = ConditionPlayerSource::current.get();
    if (!player) return false;
    const ConditionPlayerSource::Levels l = player->get_levels();
    switch (effect_type) {
        case EffectType::DowngradeTap:
            return l.tap_level > 0;
        // The hold weapon never goes below its first level.
        case EffectType::DowngradeHold:
            // At hold_level 1 this is false, while AddHoldLevel below is true for the same level.
            return l.hold_level > 1;
        case EffectType::AddFireRateLvl:
            return l.hold_fire_rate_level > 0;
        case EffectType::AddWarmUpLvl:
            return l.hold_warm_up_level > 0;
        case EffectType::AddExtraShot:
            return l.extra_shot_level > 0;
        case EffectType::AddHoldLevel:
            return l.hold_level > 0;
        case EffectType::RemoveAllHoldBuffs:
            return l.hold_fire_rate_level > 0 || l.hold_warm_up_level > 0;
    }
    // Reached only with a value outside the enumerators, since each case returns.
    return false;
}
