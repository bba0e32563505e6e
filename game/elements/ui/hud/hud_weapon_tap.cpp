/*
 * Finds the player one frame after becoming ready and then follows its signals: a change of
 * equipment redraws the whole panel through refresh, a change of the tap bar goes to
 * on_tap_bar_change, and a tap or failed tap plays a flash. refresh ends by calling
 * on_tap_bar_change itself, so the fill and the ready state are brought up to date after the bars
 * are rebuilt.
 */
#include "game/elements/ui/hud/hud_weapon_tap.h"

#include <deque>

#include "engine/coro/await_frame.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_tap.h"

void HudWeaponTap::_ready() {
    eng::start(connect_next_frame());
}

eng::Coro<> HudWeaponTap::connect_next_frame() {
    co_await eng::next_frame();
    Player* player = Player::instance.get();
    if (!player) co_return;
    player->tap_equipped_change.connect(this, &HudWeaponTap::refresh);
    player->tap_bar_change.connect(this, &HudWeaponTap::on_tap_bar_change);
    player->just_tapped.connect(this, [this] { play_tap_animation("success"); });
    player->failed_tap.connect(this, [this] { play_tap_animation("fail"); });
    // Draws what the player already has, since the signals report only what happens from now on.
    refresh();
}

void HudWeaponTap::play_tap_animation(const char* name) {
    if (eng::AnimationPlayer* animations = _tap_animations.get()) {
        // Stopping first makes the flash start over when another tap comes while it is still
        // playing.
        animations->stop();
        animations->play(name);
    }
}

void HudWeaponTap::refresh() {
    const Player* player = Player::instance.get();
    if (!player) return;
    PlayerWeaponTap* weapon = player->get_current_tap();
    if (weapon != _weapon.get()) {
        // Losing the weapon is remembered as well, without a text, so equipping the same one again
        // announces it.
        _weapon = weapon;
        if (HUDPowerupText* text = _powerup_text.get(); text && weapon)
            text->play_text(weapon->title, weapon->color_highlight, weapon->color,
                            HUDPowerupText::Mode::WeaponChange);
    }
    if (HUDWeaponUnit* unit = _weapon_unit.get()) unit->set_weapon(weapon, player->can_use_tap());
    if (!weapon) return;
    const Player::PlayerState& state = *player->currentState;
    if (ProgressBarIndexed* missiles = _progress_bar_projectiles.get())
        missiles->set_values(state.tap_missile_level, state.tap_missile_level, false);
    if (ProgressBarIndexed* recover = _progress_bar_recover.get()) {
        const int level = player->get_tap_recover_level();
        recover->set_values(level, level, false);
        if (eng::Control* container = _progress_bar_recover_container.get())
            container->set_visible(level >= 1);
    }
    if (ProgressBarFloatMultiple* bars = _progress_bar.get()) {
        // The newest equipped weapon first, then placeholders up to the most that can be equipped.
        std::deque<ProgressBarFloat::BarData> data;
        const int most = player->get_max_tap_level();
        // Pushing to the front reverses the equipped weapons, and pushing to the back keeps
        // placeholders behind them. With A then B equipped and a most of 3, the bars are B, A,
        // grey.
        for (int i = 0; i < most; ++i) {
            const PlayerWeaponTap* equipped =
                i < int(player->equipped_taps.size()) ? player->equipped_taps[std::size_t(i)].get() : nullptr;
            if (equipped)
                data.push_front({double(equipped->get_tap_cost()), equipped->color, weapon->color_highlight});
            else
                data.push_back({_extra_bar_size, KV7Colors::GREY_DARK, KV7Colors::GREY_LIGHT});
        }
        bars->set_data(most, player->get_tap_level(), {data.begin(), data.end()});
    }
    // set_data was given no fill here, so the amount follows separately. A tap that has just
    // become ready then replaces the weapon's title with the ready text.
    on_tap_bar_change(player->get_tap_bar());
}

void HudWeaponTap::on_tap_bar_change(float amount) {
    if (ProgressBarFloatMultiple* bars = _progress_bar.get()) bars->set_fill(amount);
    const Player* player = Player::instance.get();
    const PlayerWeaponTap* weapon = player ? player->get_current_tap() : nullptr;
    // The bar can change many times while the answer stays the same; only a flip of can_use_tap
    // goes further, so the sound and text come once per readiness.
    if (!weapon || player->can_use_tap() == _can_use_tap) return;
    _can_use_tap = player->can_use_tap();
    if (Switch_Oning_Offing_AnimationPlayer* available = _tap_available_animation.get())
        available->set_switch(_can_use_tap);
    // Becoming unavailable only switches the animation off.
    if (!_can_use_tap) return;
    if (_sfx_tap_ready) _sfx_tap_ready->post(this);
    if (HUDPowerupText* text = _powerup_text.get())
        text->play_text("hud_tap_ready", weapon->color_highlight, weapon->color,
                        HUDPowerupText::Mode::WeaponReady);
}
