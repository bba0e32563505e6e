#pragma once

#include <memory>

#include "engine/coro/coro.h"
#include "game/systems/qor3d.h"

/// The small burst of the donut explosion: a flat flash that its animation player "anim" grows and fades
/// with "little_explosion".
class Graphic_Little_Explosion : public eng::Clones<Graphic_Little_Explosion, QOR3D> {
public:
    /// The graphic of a burst of `radius`.
    static std::unique_ptr<Graphic_Little_Explosion> make(float radius);

    /// Turns to a random angle about its up axis, plays "little_explosion" and returns at its end.
    eng::Coro<> play();
};
