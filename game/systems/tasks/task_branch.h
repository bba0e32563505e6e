#pragma once

#include "engine/core/object.h"
#include "game/systems/condition/condition.h"
#include "game/systems/tasks/task.h"

/// Runs one of two tasks depending on a condition read when it starts.
class Task_Branch : public eng::Clones<Task_Branch, Task> {
public:
    // Branch
    eng::Weak<Condition> condition;  ///< required; read once, at the start
    eng::Weak<Task> if_true;         ///< run while the condition holds (none: finish at once)
    eng::Weak<Task> if_false;        ///< run otherwise (none: finish at once)

protected:
    // See Task::_start_task
    eng::Coro<> _start_task() override;
};
