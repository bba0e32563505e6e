#pragma once

#include "engine/math/vector3.h"
#include "game/systems/qor3d.h"

/// A conveyor belt whose surface runs with what it carries: its "belt" mesh's texture scrolls by the
/// movement it is told of. Its own animation player can be stopped for a conveyor that drives it.
class Element_Belt : public eng::Clones<Element_Belt, QOR3D> {
public:
    float walk_multiplier = 0.053f;  ///< texture offset per unit moved along x

    /// Stops the belt's own animation player.
    void set_animation_off();
    /// Scrolls the belt by a movement of `delta` (its x part); nothing for no movement.
    void walk(eng::Vector3 delta);
};
