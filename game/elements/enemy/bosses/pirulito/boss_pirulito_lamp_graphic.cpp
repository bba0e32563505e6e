/*
 * Turning on chains two animations through a helper; turning off plays one directly, so only that
 * branch checks the player.
 */
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_lamp_graphic.h"

#include "game/elements/enemy/bosses/pirulito/pirulito_animation.h"

void Boss_Pirulito_Lamp_Graphic::set_on(bool on) {
    eng::AnimationPlayer* player = anim_emission.get();
    if (on)
        pirulito_animation::play_then(player, "emission", "on");
    else if (player)
        player->play("off");
}
