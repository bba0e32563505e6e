#pragma once

#include "engine/ui/control.h"

/// Adds the player panels to the heads-up display scene `hud`: the health bar under the timer, the hold
/// panel at the bottom left and the tap panel at the bottom right.
void add_player_panels(eng::Control& hud);
