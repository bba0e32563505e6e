/*
 * Tints a sign's two sprites from one source. When the sign becomes ready, a graphic info wins
 * over any weapon; without one, a weapon made from the scene replaces whatever powerup_on_ready
 * held, and with neither the sprites stay as they are.
 */
#include "game/elements/powerups/button/powerup_sign.h"

#include "engine/render/sprite_3d.h"
#include "game/elements/player/weapons/player_weapon.h"
#include "game/elements/powerups/button/powerup_graphic_info.h"

void Powerup_Sign::_ready() {
    if (const Powerup_Graphic_Info* info = powerup_graphic_info.get()) {
        setup_graphic_info(*info);
        return;
    }
    if (powerup_scene) {
        std::unique_ptr<PlayerWeapon> weapon = powerup_scene->instantiate_as<PlayerWeapon>();
        // The weapon becomes a child of the sign and powerup_on_ready only points at it weakly.
        if (weapon) powerup_on_ready = add_child(std::move(weapon));
    }
    if (const PlayerWeapon* weapon = powerup_on_ready.get()) setup_powerup(*weapon);
}

void Powerup_Sign::setup_powerup(const PlayerWeapon& weapon) {
    setup(weapon.icon, weapon.color_highlight, weapon.color);
}

void Powerup_Sign::setup_graphic_info(const Powerup_Graphic_Info& ginfo) {
    setup(ginfo.get_icon(), ginfo.get_icon_color(), ginfo.get_normal_color());
}

void Powerup_Sign::setup(std::shared_ptr<eng::Texture2D> texture, eng::Color highlight, eng::Color main) {
    // Either sprite may be absent: the other is still tinted.
    if (auto* icon = dynamic_cast<eng::Sprite3D*>(get_node_or_null("Icon"))) {
        icon->set_texture(std::move(texture));
        icon->set_modulate(highlight);
    }
    if (auto* background = dynamic_cast<eng::Sprite3D*>(get_node_or_null("BG")))
        background->set_modulate(main);
}
