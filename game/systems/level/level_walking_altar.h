#pragma once

#include "engine/math/vector3.h"
#include "game/systems/level/level_altar.h"

/// An altar that walks across the screen: the rows set the direction it walks in.
class LevelWalkingAltar : public LevelAltar {
public:
    /// The walking direction, world units per second.
    eng::Vector3 direction;
};
