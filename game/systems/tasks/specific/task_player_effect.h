#pragma once

#include "game/systems/condition/condition_player_source.h"
#include "game/systems/tasks/task.h"

/// Changes the player's weapons: drops a tap weapon or a hold level, steps the fire-rate, warm-up, extra-shot
/// or hold level, or takes every hold buff away.
class Task_PlayerEffect : public eng::Clones<Task_PlayerEffect, Task> {
public:
    using EffectType = ConditionPlayerSource::EffectType;

    EffectType _effect_type = EffectType::DowngradeTap;  ///< what it does
    int effect_val = 1;                                  ///< steps: up when positive, down when negative

protected:
    // See Task::_start_task
    eng::Coro<> _start_task() override;
};
