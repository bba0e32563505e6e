#include "game/systems/tasks/task_timer.h"

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

eng::Coro<> Task_Timer::_start_task() {
    eng::SceneTree* tree = get_tree();
    if (!tree) {
        eng::push_error(eng::str("Task_Timer '", get_name(), "' was started outside the scene tree."));
        co_return;
    }
    co_await tree->seconds(time, process_always, physics, ignore_time_scale);
}
