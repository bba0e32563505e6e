#pragma once

#include "game/systems/screen/screen_effect_display.h"
#include "game/systems/tasks/task.h"

/// Starts a full-screen effect of the heads-up display and is done at once; the effect plays on.
class ScreenFX_Task : public eng::Clones<ScreenFX_Task, Task> {
public:
    ScreenEffect effect = ScreenEffect::ShortFlash;  ///< the effect it starts

protected:
    // See Task::_start_task
    eng::Coro<> _start_task() override;
};
