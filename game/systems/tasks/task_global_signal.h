#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/systems/tasks/task.h"

/// Announces one program-wide event and finishes.
class Task_GlobalSignal : public eng::Clones<Task_GlobalSignal, Task> {
public:
    /// The event object shared by every such task of the program.
    class GlobalSignal : public eng::Object {
    public:
        /// Emitted each time one of the tasks runs.
        eng::Signal<> happened;
    };

    /// The one shared event object.
    static GlobalSignal& global_signal();

protected:
    // See Task::_start_task
    eng::Coro<> _start_task() override;
};
