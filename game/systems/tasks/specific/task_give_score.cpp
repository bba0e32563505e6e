/*
 * Pays the giver's score and the manager's score independently: either part is skipped when its
 * object is missing, and neither stops the other.
 */
#include "game/systems/tasks/specific/task_give_score.h"

#include "game/systems/score/score_giver.h"
#include "game/systems/score/score_info.h"
#include "game/systems/score/score_manager.h"

eng::Coro<> Task_GiveScore::_start_task() {
    if (ScoreGiver* giver = score_giver.get()) giver->give_score();
    if (ScoreManager* manager = ScoreManager::instance.get(); manager && score_info)
        manager->gain_score(score_info, nullptr);
    co_return;
}
