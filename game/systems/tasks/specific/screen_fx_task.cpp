/*
 * Passes the effect to the current display and ends; without a display it finishes silently.
 */
#include "game/systems/tasks/specific/screen_fx_task.h"

eng::Coro<> ScreenFX_Task::_start_task() {
    if (ScreenEffectDisplay* display = ScreenEffectDisplay::current.get())
        display->make_screen_effect(effect);
    co_return;
}
