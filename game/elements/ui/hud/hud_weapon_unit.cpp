/*
 * Hides the badge when there is no usable weapon to show, and otherwise sets the icons and picks
 * the weapon's own tints or greys by `available`.
 */
#include "game/elements/ui/hud/hud_weapon_unit.h"

#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/weapons/player_weapon.h"
#include "game/systems/ui/tint_controls.h"

void HUDWeaponUnit::set_weapon(const PlayerWeapon* w, bool available) {
    if (!w || w->id == PlayerWeapon::WeaponID::TOUCH_ONLY) {
        hide();
        return;
    }
    show();
    // Pictures that no longer exist are skipped.
    for (const eng::Weak<eng::TextureRect>& icon : _trect_to_set_icon)
        if (eng::TextureRect* shown = icon.get()) shown->set_texture(w->icon);
    tint_controls(_to_set_color, available ? w->color : KV7Colors::GREY_DARK);
    tint_controls(_to_set_color_highlight, available ? w->color_highlight : KV7Colors::GREY);
}
