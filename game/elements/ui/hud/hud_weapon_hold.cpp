/*
 * Finds the player one frame after becoming ready, then redraws the panel on each
 * weapon_any_change, while _process copies the hold potential into the bar every frame. refresh
 * compares the player's state with the weapon and levels remembered from the last call, starts a
 * pop-up for what is new or has risen, and sets the bars to the present values.
 */
#include "game/elements/ui/hud/hud_weapon_hold.h"

#include "engine/coro/await_frame.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"

namespace {

// Whole potential steps plus the way toward the next.
double hold_fill(const Player& player) {
    // Two whole steps and 0.4 of the next give a fill of 2.4.
    return double(player.currentState->hold_potencial) + double(player.currentState->hold_potencial_bar);
}

}  // namespace

void HudWeaponHold::_ready() {
    if (HUDWeaponUnit* unit = _weapon_unit.get()) unit->hide();
    eng::start(connect_next_frame());
}

eng::Coro<> HudWeaponHold::connect_next_frame() {
    // The wait lets nodes that become ready later in the same frame, the player among them, be in
    // place before the instance is read.
    co_await eng::next_frame();
    Player* player = Player::instance.get();
    if (!player) co_return;
    player->weapon_any_change.connect(this, &HudWeaponHold::refresh);
    // The signal tells only of later changes, so the first state is drawn by hand.
    refresh();
}

void HudWeaponHold::_process(double /*delta*/) {
    const Player* player = Player::instance.get();
    ProgressBarFloatMultiple* bars = _progress_bar.get();
    if (player && bars) bars->set_fill(hold_fill(*player));
}

void HudWeaponHold::pop_up(const std::string& text, const PlayerWeaponHold& weapon,
                           HUDPowerupText::Mode mode) {
    if (HUDPowerupText* shown = _powerup_text.get())
        shown->play_text(text, weapon.color_highlight, weapon.color, mode);
}

void HudWeaponHold::show_level(int& remembered, int level, const eng::Weak<ProgressBarIndexed>& bar,
                               const char* text, const PlayerWeaponHold& weapon) {
    if (level != remembered) {
        if (level > remembered) pop_up(text, weapon, HUDPowerupText::Mode::WeaponPowerup);
        // A fall is remembered too, silently, so a level that goes from 3 to 1 and then to 2 is
        // announced again.
        remembered = level;
    }
    if (ProgressBarIndexed* shown = bar.get()) shown->set_values(level, level, false);
}

// Every pop-up of a refresh replaces the one before: the last that applies is the one seen.
void HudWeaponHold::refresh() {
    const Player* player = Player::instance.get();
    if (!player) return;
    PlayerWeaponHold* weapon = player->equippedHold.get();
    if (weapon != _weapon.get()) {
        // Stored before the touch-only test, so changing to that weapon shows no title but still
        // counts as a change.
        _weapon = weapon;
        if (weapon && weapon->id != PlayerWeapon::WeaponID::TOUCH_ONLY)
            pop_up(weapon->title, *weapon, HUDPowerupText::Mode::WeaponChange);
    }
    if (HUDWeaponUnit* unit = _weapon_unit.get()) unit->set_weapon(weapon, true);
    // Without a weapon there are no colours to draw with, so the bars and remembered levels stay
    // as they were.
    if (!weapon) return;
    const Player::PlayerState& state = *player->currentState;
    show_level(_fire_rate_level, state.hold_fire_rate_level, _progress_bar_fire_rate,
               "hud_powerup_hold_firerate", *weapon);
    show_level(_warm_up_level, state.hold_warm_up_level, _progress_bar_warm_up, "hud_powerup_hold_speed",
               *weapon);
    show_level(_extra_shot_level, state.extra_shot_level, _progress_bar_extra_shots, "hud_powerup_extrashot",
               *weapon);
    // Checked last, so a risen hold level is the text that remains when several levels rise at
    // once.
    if (state.hold_level != _lvl) {
        if (state.hold_level > _lvl)
            pop_up("hud_powerup_hold_lvl", *weapon, HUDPowerupText::Mode::WeaponPowerup);
        _lvl = state.hold_level;
    }
    if (ProgressBarFloatMultiple* bars = _progress_bar.get()) {
        const ProgressBarFloat::BarData data{std::nullopt, weapon->color, weapon->color_highlight};
        bars->set_data(Player::get_max_hold_level(), state.hold_level, {data}, hold_fill(*player));
    }
}
