#pragma once

#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

/// What the conditions read of the player of the running level. The player implements it and registers
/// itself when it becomes ready; the registration ends with the player.
class ConditionPlayerSource {
public:
    /// The kinds of effect that a player-effect task applies, in the task's order.
    enum class EffectType {
        DowngradeTap,
        DowngradeHold,
        AddFireRateLvl,
        AddWarmUpLvl,
        AddExtraShot,
        AddHoldLevel,
        RemoveAllHoldBuffs
    };

    /// The weapon levels of the player's current state.
    struct Levels {
        int tap_level = 0;             ///< tap weapon level
        int hold_level = 0;            ///< hold weapon level
        int hold_fire_rate_level = 0;  ///< hold fire-rate level
        int hold_warm_up_level = 0;    ///< hold warm-up level
        int extra_shot_level = 0;      ///< extra-shot level
    };

    /// The player's health points.
    virtual int get_hp() const = 0;
    /// The levels of the player's current state.
    virtual Levels get_levels() const = 0;
    /// Emitted after any change of the equipped weapons or their levels.
    virtual eng::Signal<>& get_weapon_any_change() = 0;

    /// The registered player (the registration ends with its owner), or null.
    static eng::Instance<ConditionPlayerSource> current;

protected:
    ~ConditionPlayerSource() = default;
};
