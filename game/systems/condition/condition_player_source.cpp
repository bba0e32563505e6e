/*
 * Defines the one static slot through which conditions find the player.
 */
#include "game/systems/condition/condition_player_source.h"

eng::Instance<ConditionPlayerSource> ConditionPlayerSource::current;
