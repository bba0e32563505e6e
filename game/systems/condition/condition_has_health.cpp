/*
 * Compares the registered player's health with a strict bound: at the default of 1, one point
 * gives false and two give true.
 */
#include "game/systems/condition/condition_has_health.h"

#include "game/systems/condition/condition_player_source.h"

bool Condition_HasHealth::is_condition() const {
    const ConditionPlayerSource* player = ConditionPlayerSource::current.get();
    return player && player->get_hp() > more_than;
}
