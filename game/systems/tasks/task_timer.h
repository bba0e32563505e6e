#pragma once

#include "game/systems/tasks/task.h"

/// Waits a number of seconds on a scene-tree timer.
class Task_Timer : public eng::Clones<Task_Timer, Task> {
public:
    // Timer
    double time = 0.0;               ///< seconds to wait
    bool process_always = false;     ///< also counts while the tree is paused
    bool physics = false;            ///< counts in physics steps
    bool ignore_time_scale = false;  ///< counts real time

protected:
    // See Task::_start_task
    eng::Coro<> _start_task() override;
};
