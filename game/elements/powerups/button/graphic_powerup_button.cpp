/*
 * Takes the whole look from one source when the button becomes ready, so shape, icon and colours
 * are not mixed between sources. The style is set first in each branch because it chooses
 * `_mesh_container`, the shape coloured afterwards. A task without a weapon falls through to the
 * graphic info.
 */
#include "game/elements/powerups/button/graphic_powerup_button.h"

#include "game/elements/player/weapons/player_weapon.h"
#include "game/elements/powerups/button/powerup_graphic_info.h"
#include "game/systems/tasks/specific/task_add_weapon.h"

void Graphic_Powerup_Button::_ready() {
    const Task_AddWeapon* task = _task_add_weapon.get();
    if (const PlayerWeapon* weapon = task ? task->get_weapon() : nullptr) {
        // HOLD weapons get the outward corners; a weapon of any other type gets the inward ones.
        set_style(weapon->type == PlayerWeapon::WeaponType::HOLD ? Style::RoundCornersOut
                                                                 : Style::RoundcornersIn);
        set_icon(weapon->icon, weapon->color_highlight);
        set_colors(weapon->color, weapon->color_highlight);
    } else if (const Powerup_Graphic_Info* info = powerup_style.get()) {
        set_style(info->get_button_style());
        set_icon(info->get_icon(), info->get_icon_color());
        set_colors(info->get_normal_color(), info->get_highlight_color());
    } else {
        set_style(default_style);
        set_icon(default_icon, default_color_highlight);
        set_colors(default_color, default_color_highlight);
    }
}

void Graphic_Powerup_Button::set_style(Style type) {
    _style = type;
    eng::Node3D* chosen = type == Style::RoundCornersOut  ? _hold_mesh_container.get()
                          : type == Style::RoundcornersIn ? _tap_mesh_container.get()
                                                          : _other_mesh_container.get();
    _mesh_container = chosen;
    // An unset container is skipped. If the chosen one is itself unset, `chosen` is null, no shape
    // equals it, and the others are hidden.
    for (eng::Node3D* shape :
         {_hold_mesh_container.get(), _tap_mesh_container.get(), _other_mesh_container.get()})
        if (shape) shape->set_visible(shape == chosen);
}

void Graphic_Powerup_Button::set_full_graphic(bool is_full) {
    if (eng::Node3D* label = _label.get()) label->set_visible(is_full);
}
