/*
 * Turns one signed number into a heal or a damage call; without a player nothing happens.
 */
#include "game/systems/tasks/specific/task_health_effect.h"

#include "game/elements/player/player.h"

eng::Coro<> Task_HealthEffect::_start_task() {
    if (Player* player = Player::instance.get()) {
        if (effect_value > 0) player->heal(effect_value);
        // The sign is flipped because the amount goes in as a positive number: -3 calls damage(3).
        if (effect_value < 0) player->damage(-effect_value);
    }
    co_return;
}
