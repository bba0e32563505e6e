// Firing: the frame's work, the hold potential, the tap rule and the tap bar.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/player/weapons/player_weapon_tap.h"
#include "game/systems/game/game.h"
#include "game/systems/kv7_meta/level_progress.h"
#include "game/systems/kv7_meta/upgrade_info.h"
#include "game/systems/pressable/pressable.h"

namespace {

// A curve the scene left out reads as this.
float sample_or(const std::shared_ptr<eng::Curve>& curve, float at, float fallback) {
    // A missing curve is a valid setup, so the callers pass a fallback that keeps their arithmetic
    // neutral.
    return curve ? curve->sample(at) : fallback;
}

}  // namespace

// The potential is warmed before the fingers fire, so a shot of this frame already uses the new
// value. The bar's progress is emitted on each frame, changed or not.
void Player::_process(double delta) {
    // A second Player in the tree does not match the registered one, so playtime is not counted
    // twice.
    if (instance.get() == this) {
        if (LevelProgress* progress = LevelProgress::current.get()) progress->process_playtime(delta);
    }
    // The count may end slightly below zero; on_finger_hit tests for greater than zero, so no
    // clamp is needed.
    if (immunity_count > 0.0) immunity_count -= delta;
    currentState->amountTouches = int(currentTouches.size());
    if (currentTouches.empty()) {
        warm_down(delta);
    } else {
        warm_up(delta);
    }
    hold_potencial_progress_change.emit(currentState->hold_potencial_bar);
    fire_fingers(delta);
    if (eng::Input::is_key_pressed(eng::Key::K)) {
        if (Game* game = Game::instance.get()) game->kill_all_enemies(false);
    }
}

// A finger on a pressable works that pressable and does not fire; the hold weapon gets the fingers
// that press nothing.
void Player::fire_fingers(double delta) {
    // A snapshot: a pressing handler or a shot may lift fingers.
    const std::vector<Touch> touches = currentTouches;
    for (const Touch& touch : touches) {
        PlayerToken* token = touch->instance.get();
        // An earlier finger's handler may have freed this body since the snapshot was taken.
        if (!token) continue;
        if (Pressable* pressable = token->currentPresseable.get()) {
            pressable->pressing_process(touch, delta);
        } else if (PlayerWeaponHold* hold = equippedHold.get()) {
            hold->hold(touch, token, *currentState, delta);
        }
        // Written after the press or shot, so both can still compare the finger with where it was
        // a frame ago.
        touch->lastFrameTouchPosition = touch->touchPosition;
    }
}

void Player::warm_up(double delta) {
    PlayerState& state = *currentState;
    // Reset before the early return, so a finger resting at full potential still restarts the
    // warm-down curve from zero.
    state.no_touch_time = 0.0f;
    if (state.hold_potencial >= state.hold_level) return;
    const float duration = sample_or(hold_warm_up_duration_per_level, float(state.hold_potencial), 1.0f);
    if (duration <= 0.0f) {
        // A duration of zero would divide by zero: the curve is broken, say so once and gain nothing.
        if (!_warm_up_duration_reported)
            eng::push_error(eng::str("[PLAYER] hold warm-up duration is ", duration, " at potential ",
                                     state.hold_potencial, ": it must be positive"));
        _warm_up_duration_reported = true;
        return;
    }
    const float multiplier =
        sample_or(hold_warm_up_multiplier_per_upgrade, float(state.hold_warm_up_level), 1.0f);
    // With a duration of 2 seconds and a multiplier of 1.5, one second of touch adds 0.75 to the
    // bar.
    state.hold_potencial_bar += float(delta) * multiplier / duration;
    // The surplus is carried over: a bar of 1.05 becomes 0.05 and one more potential. At most one
    // step is gained in a frame.
    if (state.hold_potencial_bar > 1.0f) {
        state.hold_potencial_bar -= 1.0f;
        set_hold_potencial(state.hold_potencial + 1);
    }
}

void Player::warm_down(double delta) {
    PlayerState& state = *currentState;
    state.no_touch_time += float(delta);
    if (state.hold_potencial <= 0 && state.hold_potencial_bar <= 0.0f) return;
    // The curve is read at the time since the last touch, so the loss can speed up or slow down
    // the longer the screen stays untouched.
    state.hold_potencial_bar -=
        float(delta) * sample_or(hold_warm_down_speed_per_no_touch_time, state.no_touch_time, 1.0f);
    if (state.hold_potencial_bar >= 0.0f) return;
    if (state.hold_potencial > 0) {
        // Borrows a full bar from the potential below: potential 3 with a bar of -0.03 becomes
        // potential 2 with 0.97. A bar of exactly zero keeps its potential.
        state.hold_potencial_bar += 1.0f;
        set_hold_potencial(state.hold_potencial - 1);
    } else {
        state.hold_potencial_bar = 0.0f;
    }
}

void Player::tap_step(const Touch& touch) {
    // In milliseconds, as the touch keeps its time stamp: a touch of exactly `tapTime` still taps.
    if (double(eng::Time::ticks_usec()) / 1000.0 - touch->timeStamp > tapTime * 1000.0) return;
    PlayerToken* token = touch->instance.get();
    // Announced for any quick enough touch, before the cost is checked, so an unpaid tap still
    // gives feedback.
    try_tap.emit();
    if (token) token->tap_feedback();
    eng::print_line("[PLAYER] Attempted tap successfully! [", get_tree()->get_physics_frames(), "]");
    PlayerWeaponTap* weapon = get_current_tap();
    // This also fails when no tap weapon is equipped, which is why `weapon` can be dereferenced
    // below.
    if (!can_use_tap()) {
        failed_tap.emit();
        return;
    }
    use_tap.emit(token);
    set_tap_bar(currentState->tap_bar_value - weapon->get_tap_cost());
    // The lifted touch is still listed, so it counts.
    weapon->tap(touch, token, int(currentTouches.size()));
    just_tapped.emit(touch);
    just_tapped_any.emit();
}

void Player::set_tap_bar(float value) {
    PlayerState& state = *currentState;
    // The inner max keeps the upper bound from dropping below zero, since std::clamp is undefined
    // for crossed bounds.
    value = std::clamp(value, 0.0f, std::max(state.tap_bar_max, 0.0f));
    // Charging an already full bar therefore emits nothing.
    if (value == state.tap_bar_value) return;
    state.tap_bar_value = value;
    tap_bar_change.emit(value);
    weapon_any_change.emit();
}

bool Player::can_use_tap() const {
    const PlayerWeaponTap* weapon = get_current_tap();
    return weapon && currentState->tap_bar_value >= weapon->get_tap_cost();
}

int Player::get_tap_recover_level() const {
    return upgrade_progress(UpgradeInfo::TAP_SPEED);
}

void Player::set_hold_level(int level) {
    level = std::clamp(level, 0, MAX_HOLD_LEVEL);
    if (level == currentState->hold_level) return;
    currentState->hold_level = level;
    hold_level_change.emit(level);
    weapon_any_change.emit();
    any_equipment_powerup.emit();
}

void Player::set_hold_potencial(int potencial) {
    // The hold level is the ceiling, so a caller that changes both must set the level first. The
    // bar's fraction is left as it is.
    potencial = std::clamp(potencial, 0, currentState->hold_level);
    if (potencial == currentState->hold_potencial) return;
    currentState->hold_potencial = potencial;
    hold_potencial_change.emit(potencial);
    weapon_any_change.emit();
}

void Player::just_did_damage(const std::shared_ptr<Health::DamageData>& dam, float remaining_hp) {
    // Overkill does not charge: an amount of 10 with `remaining_hp` 3 counts as 3, and at recover
    // level 2 charges 6 times the constant. At level 0 nothing is gained.
    if (dam && dam->recover_tap_ammo)
        charge_tap_bar(std::min(dam->amount, remaining_hp) * float(get_tap_recover_level()) *
                       TAP_BAR_RECOVER_PER_DAMAGE);
    did_damage.emit(dam);
    did_any_damage.emit();
}
