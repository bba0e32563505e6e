#pragma once

#include "engine/anim/animation_player.h"
#include "engine/ui/control.h"

/// Plays a score pop-up's "show" and frees the pop-up once an animation of its player finishes (at once
/// without a player).
void play_pop_up(eng::Control& pop_up, eng::AnimationPlayer* anim);
