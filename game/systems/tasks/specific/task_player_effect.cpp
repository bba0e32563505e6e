/*
 * Maps the chosen effect to calls on the current player, and does nothing without one. Level
 * effects that the player offers only as single steps go through step_level, while the others are
 * passed on in one call.
 */
#include "game/systems/tasks/specific/task_player_effect.h"

#include <cstdlib>

#include "game/elements/player/player.h"

namespace {

// `steps` calls of `up` when positive, of `down` when negative.
void step_level(Player& player, int steps, void (Player::*up)(), void (Player::*down)()) {
    // The sign picks the method and the size the number of calls: -2 calls `down` twice, 0 calls
    // neither.
    for (int i = 0; i < std::abs(steps); ++i) (player.*(steps > 0 ? up : down))();
}

}  // namespace

eng::Coro<> Task_PlayerEffect::_start_task() {
    Player* player = Player::instance.get();
    if (!player) co_return;
    switch (_effect_type) {
        case EffectType::DowngradeTap:
            player->downgrade_weapon_tap();
            break;
        case EffectType::DowngradeHold:
            player->downgrade_weapon_hold();
            break;
        case EffectType::AddFireRateLvl:
            step_level(*player, effect_val, &Player::upgrade_hold_firerate_level,
                       &Player::downgrade_hold_firerate_level);
            break;
        case EffectType::AddWarmUpLvl:
            step_level(*player, effect_val, &Player::upgrade_hold_warmup_level,
                       &Player::downgrade_hold_warmup_level);
            break;
        case EffectType::AddExtraShot:
            player->add_extra_shot_level(effect_val);
            break;
        case EffectType::AddHoldLevel:
            player->add_hold_level(effect_val);
            break;
        case EffectType::RemoveAllHoldBuffs:
            // The negated level is the step count, so level 3 gives three downgrades. It is read
            // once, before the loop, so the falling level does not shorten the run. `effect_val`
            // plays no part here.
            step_level(*player, -player->currentState->hold_fire_rate_level,
                       &Player::upgrade_hold_firerate_level, &Player::downgrade_hold_firerate_level);
            step_level(*player, -player->currentState->hold_warm_up_level, &Player::upgrade_hold_warmup_level,
                       &Player::downgrade_hold_warmup_level);
            break;
    }
}
