/*
 * Turns the time a finger is held into shots. The accumulated time lives in each finger's token,
 * not in the weapon, so fingers fire independently of one another. `start_hold` seeds that time
 * for a new finger, then `hold` adds to it each frame and fires the current level whenever an
 * interval is exceeded. Levels are looked up among the children at each call.
 */
#include "game/elements/player/weapons/player_weapon_hold.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "game/elements/player/weapons/player_weapon_level.h"

namespace {

// A new finger's first shot comes this long (accumulated time) before a full interval.
constexpr double FIRST_SHOT_HEAD_START = 0.1;

}  // namespace

std::vector<PlayerWeaponLevel*> PlayerWeaponHold::get_levels() const {
    std::vector<PlayerWeaponLevel*> levels;
    for (eng::Node* child : get_children())
        if (auto* level = dynamic_cast<PlayerWeaponLevel*>(child)) levels.push_back(level);
    return levels;
}

PlayerWeaponLevel* PlayerWeaponHold::find_level(int n) const {
    const std::vector<PlayerWeaponLevel*> levels = get_levels();
    if (levels.empty()) return nullptr;
    // With three levels, 5 gives the last and -1 the first. The empty check must come first, since
    // `clamp` needs an upper bound not below the lower one.
    return levels[std::size_t(std::clamp(n, 0, int(levels.size()) - 1))];
}

void PlayerWeaponHold::start_hold(const Player::Touch& touch) const {
    PlayerToken* token = touch ? touch->instance.get() : nullptr;
    if (!token) return;
    const PlayerWeaponLevel* first = find_level(0);
    // Example: a first level with an interval of 0.25 starts at 0.15. Intervals of 0.1 or less
    // start at 0.
    token->holdValue = first ? std::max(first->holdInterval - FIRST_SHOT_HEAD_START, 0.0) : 0.0;
}

float PlayerWeaponHold::get_amount_touches_multiplier(int n) {
    n = std::max(n, 1);
    // Each finger slows as more touch, but together they gain: two run at 0.5 + 0.04 = 0.54 each,
    // 1.08 in all; four at 0.37 each, 1.48 in all. A count below 1 is taken as 1.
    return 1.0f / float(n) + float(std::clamp(n - 1, 0, 100)) / 25.0f;
}

void PlayerWeaponHold::hold(const Player::Touch& touch, PlayerToken* token, const Player::PlayerState& state,
                            double delta) {
    PlayerWeaponLevel* level = find_level(state.hold_potencial);
    if (!level || !token) return;
    token->holdValue += delta * get_amount_touches_multiplier(state.amountTouches);
    // Scales the interval, so a smaller sample means faster fire.
    const float factor =
        hold_interval_multiplier_per_fire_rate_level
            ? hold_interval_multiplier_per_fire_rate_level->sample(float(state.hold_fire_rate_level))
            : 1.0f;
    const double interval = level->holdInterval * double(factor);
    if (interval <= 0.0) {
        // No interval would fire for ever within the frame: say so once and fire once a frame.
        if (!_interval_reported)
            eng::push_error(eng::str("[PLAYER WEAPON] ", get_name(), " fires at an interval of ", interval,
                                     " s: it must be positive"));
        _interval_reported = true;
        // Cleared so that no backlog bursts out once the interval is positive again.
        token->holdValue = 0.0;
        level->shoot(touch, 0.0);
        return;
    }
    // A long frame can fire several times: 0.35 accumulated at an interval of 0.15 gives two shots
    // and leaves about 0.05 for the next frame.
    while (token->holdValue > interval) {
        token->holdValue -= interval;
        level->shoot(touch, 0.0);
    }
}
