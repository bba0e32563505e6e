/*
 * Emits a signal on one shared object, created at the first call of `global_signal`.
 */
#include "game/systems/tasks/task_global_signal.h"

Task_GlobalSignal::GlobalSignal& Task_GlobalSignal::global_signal() {
    static GlobalSignal shared;
    return shared;
}

eng::Coro<> Task_GlobalSignal::_start_task() {
    global_signal().happened.emit();
    co_return;
}
