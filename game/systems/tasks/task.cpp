/*
 * Wraps the overridable work between two signals, so an override of `_start_task` emits neither;
 * `done` waits until that work ends.
 */
#include "game/systems/tasks/task.h"

eng::Coro<> Task::start_task() {
    started.emit();
    co_await _start_task();
    done.emit();
}

std::vector<Task*> Task::get_child_tasks() const {
    std::vector<Task*> tasks;
    for (eng::Node* child : get_children())
        if (auto* task = dynamic_cast<Task*>(child)) tasks.push_back(task);
    return tasks;
}

eng::Coro<> Task::_start_task() {
    co_return;
}
