/*
 * Each physics frame either adds and fires balls while a finger powers a hold, or turns balls off
 * one at a time once that stops. Both directions share `power_count`: it climbs past 1 to create a
 * ball and falls below 0 to turn one off. A ball follows a marker on a finger's ring, and it stays
 * in `shots` after being turned off, until it leaves the tree. Touch signals from the parent
 * player spread the balls over the fingers again.
 */
#include "game/elements/player/player_extra_shot_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "game/elements/player/player.h"
#include "game/elements/player/projectiles/projectile_player_extra.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/utils/children_in_circle_moving.h"

namespace {

// The markers of a finger's ring that are not on their way out.
int live_markers(const PlayerToken& token) {
    const ChildrenInCircleMoving* ring = token.get_extra_projectile_positions();
    if (!ring) return 0;
    int count = 0;
    // Queued deletion is deferred, so a dying marker is still among the children and has to be
    // skipped.
    for (const eng::Node* marker : ring->get_children())
        if (!marker->is_queued_for_deletion()) ++count;
    return count;
}

}  // namespace

Player* Player_ExtraShotManager::player() const {
    return dynamic_cast<Player*>(get_parent());
}

void Player_ExtraShotManager::_ready() {
    if (Player* owner = player()) {
        owner->just_holded_any.connect(this, &Player_ExtraShotManager::on_touch_began);
        // This signal comes after the lifted finger's record is removed, so `is_powering()` and
        // the rebalancing see only the remaining fingers.
        owner->just_released_after.connect(this, &Player_ExtraShotManager::on_touch_released);
    }
}

// With the default settings, 1 ball gives (0.35 + 0.05) * 0.85 = 0.34 s and 5 balls give 0.6 *
// 0.85^5, about 0.27 s.
double Player_ExtraShotManager::volley_interval(int balls) const {
    return (time_between_shots_base + extra_time_between_shots_per_ball * balls) *
           std::pow(time_between_shots_multiplier_per_ball, balls);
}

float Player_ExtraShotManager::ring_speed(int balls) const {
    return angle_velocity_base * std::pow(angle_velocity_multiplier_per_ball, float(balls - 1));
}

bool Player_ExtraShotManager::is_powering() const {
    const Player* owner = player();
    if (!owner || !owner->equippedHold.get()) return false;
    for (const Player::Touch& touch : owner->currentTouches) {
        const PlayerToken* token = touch->instance.get();
        if (token && !token->has_presseable()) return true;
    }
    return false;
}

// Both timers and the volley interval share one flag, so only the first bad setting is logged per
// manager.
void Player_ExtraShotManager::report_bad_time(const char* what) {
    if (_reported_bad_time) return;
    _reported_bad_time = true;
    eng::push_error(eng::str("[EXTRA SHOTS] ", what, " is 0 or less: at most one a frame"));
}

void Player_ExtraShotManager::_physics_process(double delta) {
    if (is_powering()) {
        power_up(delta);
    } else if (!shots.empty()) {
        power_down(delta);
    }
}

void Player_ExtraShotManager::power_up(double delta) {
    // `is_powering()` has already found a player this frame, so the pointer is not tested again.
    const Player* owner = player();
    // Taken before any ball is made, so the very first ball does not fire in the frame that
    // creates it.
    const int listed = current_power();
    if (listed < owner->currentState->extra_shot_level) {
        const double per_ball = level_up_time_absolute + listed * level_up_time_per_level;
        if (per_ball > 0.0) {
            power_count += delta / per_ball;
        } else {
            report_bad_time("The time per new ball");
            // The smallest value above 1 lets the loop below run exactly once, giving one ball per
            // frame without dividing by zero.
            power_count = std::nextafter(1.0, 2.0);
        }
        while (power_count > 1.0) {
            // When no ball can be made, the step is still spent, so the loop ends and the next try
            // waits for a full charge.
            if (Projectile_Player_Extra* ball = create_ball()) {
                shots.emplace_back(ball);
                update_ring_speed();
            }
            power_count -= 1.0;
        }
    }
    if (listed == 0) return;
    shoot_count += delta;
    const double interval = volley_interval(current_power());
    // Subtracting a zero interval would keep the loop below running forever, so this case fires
    // once and leaves.
    if (interval <= 0.0) {
        report_bad_time("The volley interval");
        shoot_count = 0.0;
        fire_next(0.0);
        return;
    }
    while (shoot_count > interval) {
        shoot_count -= interval;
        fire_next(0.0);
    }
}

// Charge left from powering delays the first ball: at 0.6, with the default 0.25 s per ball, it
// takes 0.15 s to reach zero.
void Player_ExtraShotManager::power_down(double delta) {
    const double per_ball = level_down_time_absolute + current_power() * level_down_time_per_level;
    if (per_ball > 0.0) {
        power_count -= delta / per_ball;
    } else {
        report_bad_time("The time per ball turned off");
        power_count = -0.5;
    }
    while (power_count < 0.0) {
        // Balls already turned off may still be listed, so the search takes the oldest one that is
        // still on.
        for (const eng::Weak<Projectile_Player_Extra>& shot : shots) {
            Projectile_Player_Extra* ball = shot.get();
            if (ball && ball->is_on()) {
                ball->set_on(false);
                break;
            }
        }
        power_count += 1.0;
    }
}

void Player_ExtraShotManager::fire_next(double lateness) {
    if (shots.empty()) return;
    // The modulo wraps the turn and also keeps the index valid after the list has shrunk.
    const int at = (_last_fired + 1) % current_power();
    if (Projectile_Player_Extra* ball = shots[std::size_t(at)].get()) {
        ball->shoot(lateness);
        _last_fired = at;
    } else {
        // An expired entry uses up this turn without a shot. `_last_fired` stays put, so the next
        // call tries the entry that slid into this place.
        shots.erase(shots.begin() + at);
    }
}

Projectile_Player_Extra* Player_ExtraShotManager::create_ball() {
    eng::Node3D* marker = next_free_marker();
    if (!marker || !projectile) return nullptr;
    auto* ring = dynamic_cast<eng::Node3D*>(marker->get_parent());
    auto* ball = spawn<Projectile_Player_Extra>(projectile, {.transform = ring->get_global_transform()});
    if (!ball) return nullptr;
    ball->set_target(marker);
    // Leaving the tree is what unlists a ball, and the rings then take the speed for the smaller
    // count. The caller does the listing.
    ball->tree_exiting.connect(
        this,
        [this, gone = eng::Weak<Projectile_Player_Extra>(ball)] {
            std::erase_if(shots,
                          [&](const eng::Weak<Projectile_Player_Extra>& s) { return s.get() == gone.get(); });
            update_ring_speed();
        },
        eng::ConnectFlags::OneShot);
    return ball;
}

bool Player_ExtraShotManager::is_taken(const eng::Node* marker) const {
    for (const eng::Weak<Projectile_Player_Extra>& shot : shots) {
        const Projectile_Player_Extra* ball = shot.get();
        if (ball && ball->get_target() == marker) return true;
    }
    return false;
}

// Picks the ring with the fewest live markers, the earlier touch winning a tie, and reuses an
// unclaimed marker there before adding one. Returns null when no finger has a ring.
eng::Node3D* Player_ExtraShotManager::next_free_marker() {
    const Player* owner = player();
    PlayerToken* fewest = nullptr;
    int fewest_count = 0;
    for (const Player::Touch& touch : owner->currentTouches) {
        PlayerToken* token = touch->instance.get();
        if (!token || !token->get_extra_projectile_positions()) continue;
        const int count = live_markers(*token);
        if (!fewest || count < fewest_count) {
            fewest = token;
            fewest_count = count;
        }
    }
    if (!fewest) return nullptr;
    for (eng::Node* child : fewest->get_extra_projectile_positions()->get_children()) {
        auto* marker = dynamic_cast<eng::Node3D*>(child);
        if (marker && !marker->is_queued_for_deletion() && !is_taken(marker)) return marker;
    }
    return fewest->add_extra_projectile_target();
}

void Player_ExtraShotManager::update_ring_speed() {
    const Player* owner = player();
    if (!owner) return;
    // The speed follows the total number of listed balls, not the number on each ring, so all
    // fingers turn alike.
    const float speed = ring_speed(current_power());
    for (const Player::Touch& touch : owner->currentTouches)
        if (PlayerToken* token = touch->instance.get()) token->set_extra_shot_speed(speed);
}

void Player_ExtraShotManager::rebalance() {
    const Player* owner = player();
    const int touches = int(owner->currentTouches.size());
    if (touches == 0) return;
    // Rounded up so that the quotas cover every ball: 5 balls on 2 fingers give (5 + 1) / 2 = 3.
    const int quota = (current_power() + touches - 1) / touches;
    for (const eng::Weak<Projectile_Player_Extra>& shot : shots) {
        Projectile_Player_Extra* ball = shot.get();
        if (!ball || !ball->is_on()) continue;
        eng::Node3D* marker = ball->get_target();
        if (marker && !marker->is_queued_for_deletion()) {
            const eng::Node* ring = marker->get_parent();
            const auto* token = ring ? dynamic_cast<const PlayerToken*>(ring->get_parent()) : nullptr;
            // A ball moves only while its ring is over quota. With 4 balls on one finger and a
            // second finger arriving, the quota is 2: two balls move, then the count is 2 and the
            // rest stay.
            if (!token || live_markers(*token) <= quota) continue;
            // Queueing the marker lowers its ring's live count at once, which both the search
            // below and the next ball's quota test rely on.
            marker->queue_free();
        }
        // Also reached by a ball whose marker is gone or dying, as after its finger was lifted; it
        // gets a new place whatever the quota.
        ball->set_target(next_free_marker());
    }
}

void Player_ExtraShotManager::on_touch_began() {
    _was_powering = is_powering();
    rebalance();
}

void Player_ExtraShotManager::on_touch_released() {
    const bool powering = is_powering();
    if (_was_powering && !powering) {
        // Dropping the leftover charge makes the first ball turn off on the next physics frame
        // spent unpowered instead of after a delay.
        power_count = 0.0;
    } else {
        rebalance();
    }
    _was_powering = powering;
}
