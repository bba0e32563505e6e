#pragma once

#include <string>

#include "engine/core/signal.h"
#include "game/systems/tasks/task.h"

/// Starts every child task at once and finishes when few enough of them are still running.
class ParallelTask : public eng::Clones<ParallelTask, Task> {
public:
    // Parallel
    int amount_tasks_left_to_finish = 0;  ///< finishes once no more than this many children still run
    std::string instruction = "Put tasks as direct children and it will work.";  ///< hint for scene authors

    /// Children started in the current run.
    int get_tasks_started() const { return _tasks_started; }
    /// Children of the current run that have finished.
    int get_tasks_done() const { return _tasks_started - _tasks_running; }

protected:
    // See Task::_start_task
    eng::Coro<> _start_task() override;

private:
    eng::Coro<> run_child(Task* child);

    int _tasks_started = 0;
    int _tasks_running = 0;
    eng::Signal<> _child_finished;
};
