/*
 * Awaits the callable's coroutine, so `done` is held back until it ends.
 */
#include "game/systems/tasks/task_call.h"

eng::Coro<> Task_Call::_start_task() {
    if (call.is_valid()) co_await call.call();
}
