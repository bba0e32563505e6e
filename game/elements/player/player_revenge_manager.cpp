/*
 * Answers a hit on a finger with a timed series of spawned scenes. The parent player's
 * `finger_took_damage` signal starts the revenge coroutine with the finger's position copied, so
 * the series goes on after that finger's body is gone.
 */
#include "game/elements/player/player_revenge_manager.h"

#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "game/elements/player/player.h"
#include "game/systems/pooling/instantiate_utils.h"

void Player_RevengeManager::_ready() {
    eng::print_line("Adding revenge to finger!!");
    if (auto* player = dynamic_cast<Player*>(get_parent()))
        player->finger_took_damage.connect(this, &Player_RevengeManager::on_finger_took_damage);
    eng::print_line("Added revenge to finger!!");
}

void Player_RevengeManager::on_finger_took_damage(PlayerToken* finger) {
    const auto* player = dynamic_cast<const Player*>(get_parent());
    if (!player || !finger) return;
    eng::print_line("INSIDE FINGER TOOK DAMAGE ", 0, " ", player->currentState->revenge_level);
    eng::start(revenge(finger->get_global_position()));
}

eng::Coro<> Player_RevengeManager::revenge(eng::Vector3 where) {
    for (int made = 0;; ++made) {
        const auto* player = dynamic_cast<const Player*>(get_parent());
        // Checked again after each wait, because the manager may have left the tree or the level
        // may have changed. At level 2 it shoots twice and ends on the third check.
        if (!is_inside_tree() || !player || made >= player->currentState->revenge_level) co_return;
        shoot(where);
        co_await eng::seconds(time_between_revenges, {.process_always = false});
    }
}

void Player_RevengeManager::shoot(eng::Vector3 where) {
    if (!revenge_scene) return;
    where.y = 0.0f;
    spawn(revenge_scene, {.transform = eng::Transform3D(eng::Basis(), where), .pooled = false});
}
