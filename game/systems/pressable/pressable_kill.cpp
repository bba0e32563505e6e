/*
 * Passes an accepted press on as lethal damage while the linked health exists.
 */
#include "game/systems/pressable/pressable_kill.h"

#include "game/elements/player/player_token.h"

void Pressable_Kill::_start_pressing(const Player::Touch& touch) {
    if (Health* health = health_to_kill.get()) health->damage_kill(touch->instance.get(), false);
}
