#pragma once

#include <string>

#include "game/systems/tasks/task.h"

/// Runs its child tasks one after another, or starts them all and finishes at once.
class SequenceTask : public eng::Clones<SequenceTask, Task> {
public:
    /// How the children run.
    enum class How { SameTime, Sequence };

    // Sequence
    How how = How::Sequence;  ///< each child waited for before the next, or all started together
    std::string instruction = "Put tasks as direct children and it will work.";  ///< hint for scene authors

protected:
    // See Task::_start_task
    eng::Coro<> _start_task() override;
};
