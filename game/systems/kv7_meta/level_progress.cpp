/*
 * Defines the single static registration through which the current progress source is reached.
 */
#include "game/systems/kv7_meta/level_progress.h"

eng::Instance<LevelProgress> LevelProgress::current;
