#pragma once

#include "game/systems/tasks/task.h"

/// Heals the player (past the maximum, which rises) or damages it at once, with no immunity test.
class Task_HealthEffect : public eng::Clones<Task_HealthEffect, Task> {
public:
    int effect_value = 1;  ///< above 0 heals that many points, below 0 costs that many, 0 does nothing

protected:
    // See Task::_start_task
    eng::Coro<> _start_task() override;
};
