#pragma once

#include "game/systems/condition/condition.h"
#include "game/systems/condition/condition_player_source.h"

/// True while the player has something that an effect of the given type would take away; false without a
/// player.
class Condition_HasAnythingToSacrifice : public eng::Clones<Condition_HasAnythingToSacrifice, Condition> {
public:
    /// The kinds of player effect.
    using EffectType = ConditionPlayerSource::EffectType;

    // Sacrifice
    EffectType effect_type = EffectType::DowngradeTap;  ///< the effect that would take something away

    // See Condition::is_condition
    bool is_condition() const override;
};
