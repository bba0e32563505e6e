#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// A node that does one awaitable thing when started; tasks compose into trees placed in scenes.
class Task : public eng::Clones<Task, eng::Node> {
public:
    /// Emits `started`, runs the task's own work and waits for it, then emits `done`. A task freed
    /// meanwhile emits nothing more.
    virtual eng::Coro<> start_task();

    /// The direct children that are tasks, in child order.
    std::vector<Task*> get_child_tasks() const;

    /// Emitted when the task starts.
    eng::Signal<> started;
    /// Emitted when the task has finished.
    eng::Signal<> done;

protected:
    /// The task's own work; the base does nothing.
    virtual eng::Coro<> _start_task();
};
