/*
 * Sets its flag before starting the animation, so repeated calls cannot restart the opening.
 */
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_ornament.h"

#include "game/elements/enemy/bosses/pirulito/pirulito_animation.h"

void Graphic_Boss_Pirulito_Ornament::set_open() {
    if (_open) return;
    _open = true;
    pirulito_animation::play_then(animation_player.get(), "opening", "opened");
}
