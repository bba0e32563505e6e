#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

class LevelEnvironment;

/// One look of a level: the sky, the sun and the ambient light.
struct LevelLook {
    eng::Color sky;
    eng::Color sun;
    float sun_energy = 1.0f;
    eng::Color ambient;
    float ambient_energy = 0.5f;
};

/// Puts `look` on the environment's sun and world environment.
void apply_level_look(LevelEnvironment& environment, const LevelLook& look);

/// Gives an environment its sun "Sun" and its world environment "WorldEnvironment" with a plain sky.
void add_sun_and_sky(LevelEnvironment& environment);

/// Gives a level its own environment named "LevelEnvironment": a sun, a world environment in the `day`
/// look, and the states "default" and "day" (back to `day`) and "boss" (the `boss` look) that level
/// commands ask for.
LevelEnvironment* add_level_environment(eng::Node& level, const LevelLook& day, const LevelLook& boss);
