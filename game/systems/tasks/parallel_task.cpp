/*
 * Starts all children together and waits while too many are running, testing again whenever one
 * ends. With four children and amount_tasks_left_to_finish at 1 it finishes after the third, and
 * the last one runs on.
 */
#include "game/systems/tasks/parallel_task.h"

#include "engine/coro/await_signal.h"

eng::Coro<> ParallelTask::_start_task() {
    _tasks_started = 0;
    _tasks_running = 0;
    for (Task* child : get_child_tasks()) {
        ++_tasks_started;
        ++_tasks_running;
        eng::start(run_child(child));
    }
    while (_tasks_running > amount_tasks_left_to_finish) co_await _child_finished;
}

eng::Coro<> ParallelTask::run_child(Task* child) {
    co_await child->start_task();
    // Lowered before the signal, so the woken loop tests the new count.
    --_tasks_running;
    _child_finished.emit();
}
