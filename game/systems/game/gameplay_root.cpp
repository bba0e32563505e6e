/*
 * Defines the shared slot that holds the gameplay root in force.
 */
#include "game/systems/game/gameplay_root.h"

eng::Instance<GameplayRoot> GameplayRoot::current;
