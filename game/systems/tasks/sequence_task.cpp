/*
 * Goes through the child tasks in order, either awaiting each one or just starting it without
 * waiting for its end.
 */
#include "game/systems/tasks/sequence_task.h"

eng::Coro<> SequenceTask::_start_task() {
    for (Task* child : get_child_tasks()) {
        if (how == How::Sequence) {
            co_await child->start_task();
        } else {
            eng::start(child->start_task());
        }
    }
}
