/*
 * Opening runs two animations in a row through play_then, which copes with a missing player
 * itself; closing plays a single one directly, so that branch checks the player first.
 */
#include "game/elements/enemy/bosses/pirulito/graphic_column_door_sound.h"

#include "game/elements/enemy/bosses/pirulito/pirulito_animation.h"

void Graphic_Column_Door_Sound::set_open(bool on) {
    eng::AnimationPlayer* player = animation_player.get();
    if (on)
        pirulito_animation::play_then(player, "opening", "open");
    else if (player)
        player->play("closed");
}

eng::Node3D* Graphic_Column_Door_Sound::get_aim_position() {
    auto* aim = dynamic_cast<eng::Node3D*>(get_node_or_null("sound/aim Position"));
    return aim ? aim : this;
}
