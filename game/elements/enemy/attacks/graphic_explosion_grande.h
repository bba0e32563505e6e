#pragma once

#include <memory>

#include "engine/coro/coro.h"
#include "game/systems/qor3d.h"

/// The big burst of one square of the square explosion: a block of fire that its animation player "anim"
/// throws up and lets sink with "big_explosion", shown at one of four yaws and mirrored at random.
class Graphic_Explosion_Grande : public eng::Clones<Graphic_Explosion_Grande, QOR3D> {
public:
    /// The graphic of a burst `size` wide.
    static std::unique_ptr<Graphic_Explosion_Grande> make(float size);

    /// Picks a yaw of 0°, 90°, 180° or 270° and a mirroring on x and z, plays "big_explosion" and returns
    /// at its end.
    eng::Coro<> play();
};
