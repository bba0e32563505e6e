/*
 * Defines the static slot through which the current level provider is reached.
 */
#include "game/systems/pooling/current_level_provider.h"

eng::Instance<CurrentLevelProvider> CurrentLevelProvider::current;
