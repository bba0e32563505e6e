/*
 * Turns a timed button into a prize. A `set_prize_` method dresses the button and stores a
 * callable in `_prize`; nothing is given until the hold completes and `give_prize` calls it.
 */
#include "game/systems/challenge/challenge_prize_button.h"

#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon.h"
#include "game/systems/utils/log_utils.h"

void ChallengePrizeButton::_ready() {
    TimedButton::_ready();
    time_completed.connect(this, &ChallengePrizeButton::give_prize);
}

void ChallengePrizeButton::give_prize() {
    // Completing a button that was never given a prize does nothing.
    if (!_prize.is_null()) _prize.call();
}

void ChallengePrizeButton::set_prize_health(int increase) {
    // An increase of 1 is shown as "+1".
    set_visuals(std::string(TEXT_ID_POWERUP_HEALTH_TITLE), "+" + std::to_string(increase),
                eng::load<eng::Texture2D>(ICON_HEALTH), KV7Colors::GREENISH_BLUE,
                KV7Colors::GREENISH_BLUE_DARK, bg_general);
    _prize = eng::Callable<void()>::bind(
        this,
        [increase] {
            // The player is looked up when the prize is given, not when it is set, so a player
            // replaced in between still gets the health.
            if (Player* player = Player::instance.get()) player->heal(increase);
        },
        "heal");
}

void ChallengePrizeButton::set_prize_scene(const std::shared_ptr<eng::PackedScene>& weapon_scene) {
    // A null scene ends in the same error as a scene whose root is no weapon.
    std::unique_ptr<eng::Node> made = weapon_scene ? weapon_scene->instantiate() : nullptr;
    if (auto* weapon = dynamic_cast<PlayerWeapon*>(made.get())) {
        // The button takes ownership, and `weapon` keeps pointing at the same node after the move.
        // In the error case `made` still owns the node and frees it on return.
        add_child(std::move(made));
        set_prize_weapon(weapon);
        return;
    }
    LogUtils::log_error("Object Scene is not a recognized Prize!");
}

void ChallengePrizeButton::set_prize_weapon(PlayerWeapon* weapon) {
    if (!weapon) {
        set_visible(false);
        return;
    }
    const bool hold = weapon->type == PlayerWeapon::WeaponType::HOLD;
    set_visuals(std::string(hold ? TEXT_ID_POWERUP_HOLD_TITLE : TEXT_ID_POWERUP_TAP_TITLE), weapon->title,
                weapon->icon, weapon->color_highlight, weapon->color, hold ? bg_hold : bg_tap);
    // Held weakly because the weapon may be freed before the hold completes; the prize then gives
    // nothing.
    eng::Weak<PlayerWeapon> given = weapon;
    _prize = eng::Callable<void()>::bind(
        this,
        [given] {
            Player* player = Player::instance.get();
            if (PlayerWeapon* alive = given.get(); player && alive) player->add_weapon(alive);
        },
        "add_weapon");
}

void ChallengePrizeButton::set_visuals(const std::string& title, const std::string& text,
                                       const std::shared_ptr<eng::Texture2D>& icon, eng::Color color_light,
                                       eng::Color color_dark, const std::shared_ptr<eng::Texture2D>& bg) {
    // Self modulation leaves the children untinted, so the icon and the texts can take the light
    // colour.
    set_self_modulate(color_dark);
    if (eng::TextureRect* background = _bg_icon.get()) {
        background->set_texture(bg);
        background->set_self_modulate(color_dark);
    }
    if (eng::TextureRect* picture = _icon.get()) {
        picture->set_texture(icon);
        picture->set_self_modulate(color_light);
    }
    for (const eng::Weak<eng::Label>& weak : {_title, _text})
        if (eng::Label* label = weak.get()) label->add_theme_color_override("font_color", color_light);
    if (eng::Label* label = _title.get()) label->set_text(title);
    if (eng::Label* label = _text.get()) label->set_text(text);
}
