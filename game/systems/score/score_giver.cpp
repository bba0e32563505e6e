/*
 * Settles one payment for each stay in the tree: entering clears the paid mark, a scoring death or
 * a direct call pays and sets it, and leaving with the mark still clear reports a miss to the
 * manager.
 */
#include "game/systems/score/score_giver.h"

#include "engine/core/log.h"
#include "game/systems/score/score_manager.h"

void ScoreGiver::_ready() {
    if (Health* watched = health.get()) watched->dead_damage.connect(this, &ScoreGiver::on_health_dead);
}

void ScoreGiver::_enter_tree() {
    *_given = false;
}

void ScoreGiver::_exit_tree() {
    if (*_given) return;
    ScoreManager* manager = ScoreManager::instance.get();
    if (!manager) return;
    manager->miss_score(info, this);
    score_missed.emit(this);
}

// A death by a direct set of the amount carries no record and pays nothing.
void ScoreGiver::on_health_dead(const std::shared_ptr<Health::DamageData>& damage) {
    if (damage && damage->scores) give_score();
}

void ScoreGiver::give_score() {
    if (*_given) {
        const eng::Node* owner = get_owner();
        eng::push_error(eng::str("[SCORE GIVER] ", owner ? owner->get_name() : get_name(),
                                 " Giving score that already gave!"));
        return;
    }
    // The mark is set even when no manager is live or the manager refuses the payment, and before
    // the signal, so a listener that calls this again gets the error.
    if (ScoreManager* manager = ScoreManager::instance.get()) manager->gain_score(info, this);
    *_given = true;
    score_given.emit(this);
}

eng::Vector3 ScoreGiver::get_score_position() {
    if (!point_position.get()) point_position = find_parent_of_type<eng::Node3D>();
    const eng::Node3D* point = point_position.get();
    return point ? point->get_global_position() : eng::Vector3();
}
