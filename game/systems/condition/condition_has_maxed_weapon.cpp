/*
 * Relays the player's weapon signal as this condition's own announcement while the node is in the
 * tree. The player has to be registered before the node enters, because the lookup is made only at
 * entry.
 */
#include "game/systems/condition/condition_has_maxed_weapon.h"

#include "engine/core/log.h"
#include "game/systems/condition/condition_player_source.h"

void Condition_HasMaxedWeapon::_enter_tree() {
    ConditionPlayerSource* player = ConditionPlayerSource::current.get();
    if (!player) {
        eng::push_warning(
            eng::str("Condition_HasMaxedWeapon '", get_name(), "' entered the tree without a player."));
        return;
    }
    _player_owner = ConditionPlayerSource::current.get_owner();
    _weapon_any_change = &player->get_weapon_any_change();
    _weapon_any_change->connect(this, [this] { _call_condition_changed(is_condition()); });
}

void Condition_HasMaxedWeapon::_exit_tree() {
    // The signal is held by raw pointer, so the weak owner handle is asked first whether the
    // player still exists.
    if (_player_owner.get()) _weapon_any_change->disconnect_all(this);
    _player_owner.reset();
    _weapon_any_change = nullptr;
}
