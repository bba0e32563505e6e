#pragma once

#include "engine/math/vector3.h"

/// What the level's walk-and-do lines need of a walker: its walking velocity, which they re-aim. The
/// walk-and-do enemy implements it; the lines find it on the created object by a cast.
class LevelWalker {
public:
    virtual ~LevelWalker() = default;

    /// Walking velocity, world units per second.
    eng::Vector3 walkVelocity;
};
