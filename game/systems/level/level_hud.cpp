/*
 * Defines the shared slot through which the registered display is found.
 */
#include "game/systems/level/level_hud.h"

eng::Instance<LevelHud> LevelHud::current;
