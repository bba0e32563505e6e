#pragma once

#include "engine/core/callable.h"
#include "engine/coro/coro.h"
#include "game/systems/tasks/task.h"

/// Runs a coroutine of another node and waits for it: the task a scene uses to hand a step of its tree
/// to a script. A callable whose owner is gone ends the task at once.
class Task_Call : public eng::Clones<Task_Call, Task> {
public:
    /// The coroutine to run.
    eng::Callable<eng::Coro<>()> call;

protected:
    // See Task::_start_task
    eng::Coro<> _start_task() override;
};
