/*
 * Finishes when the engine's timer does; the three flags are handed over unchanged.
 */
#include "game/systems/tasks/task_timer.h"

#include "engine/coro/await_frame.h"

eng::Coro<> Task_Timer::_start_task() {
    co_await eng::seconds(
        time,
        {.process_always = process_always, .in_physics = physics, .ignore_time_scale = ignore_time_scale});
}
