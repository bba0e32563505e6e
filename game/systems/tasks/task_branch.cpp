/*
 * Reads the condition once, then waits for the chosen task, so this task's `done` comes after the
 * chosen task's.
 */
#include "game/systems/tasks/task_branch.h"

#include "engine/core/log.h"

eng::Coro<> Task_Branch::_start_task() {
    Condition* test = condition.get();
    if (!test) {
        eng::push_error(eng::str("Task_Branch '", get_name(), "' has no condition."));
        co_return;
    }
    Task* chosen = test->is_condition() ? if_true.get() : if_false.get();
    if (chosen) co_await chosen->start_task();
}
