#pragma once

#include "engine/math/vector3.h"
#include "game/systems/level/level_altar.h"

/// An altar that walks across the screen: the rows set the direction it walks in. Its altar side is a
/// virtual base, so that an altar class and its walking kind share one.
class LevelWalkingAltar : public virtual LevelAltar {
public:
    /// The walking direction, world units per second.
    eng::Vector3 direction;
};
