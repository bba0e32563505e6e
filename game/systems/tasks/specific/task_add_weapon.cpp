/*
 * Finds a weapon among the task's children, hands it to the player if there is one, and finishes
 * without waiting.
 */
#include "game/systems/tasks/specific/task_add_weapon.h"

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon.h"

PlayerWeapon* Task_AddWeapon::get_weapon() const {
    if (auto* weapon = find_child_of_type<PlayerWeapon>(false)) return weapon;
    eng::push_error(eng::str("No weapon in ", get_name()));
    return nullptr;
}

eng::Coro<> Task_AddWeapon::_start_task() {
    // Looked up before the player, so a task without a weapon logs its error even when no player
    // exists.
    PlayerWeapon* weapon = get_weapon();
    if (Player* player = Player::instance.get()) player->add_weapon(weapon);
    co_return;
}
