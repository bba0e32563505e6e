#pragma once

#include <memory>

#include "game/systems/tasks/task.h"

class ScoreGiver;
class ScoreInfo;

/// Pays score: its giver's once, then a score of its kind through the score manager.
class Task_GiveScore : public eng::Clones<Task_GiveScore, Task> {
public:
    eng::Weak<ScoreGiver> score_giver;      ///< pays its score (a giver pays only once), or none
    std::shared_ptr<ScoreInfo> score_info;  ///< a score gained with no giver, or none

protected:
    // See Task::_start_task
    eng::Coro<> _start_task() override;
};
