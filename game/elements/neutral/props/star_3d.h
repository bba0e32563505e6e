#pragma once

#include "engine/render/cpu_particles_3d.h"
#include "engine/scene/node_3d.h"

/// A star in the world that is switched on and off: its graphic shows and its sparkles emit while on.
class Star3D : public eng::Clones<Star3D, eng::Node3D> {
public:
    eng::Weak<eng::CPUParticles3D> _particles;  ///< the sparkles
    eng::Weak<eng::Node3D> _graphic;            ///< the star

    /// Shows or hides the star and starts or stops its sparkles.
    void set_star_on(bool val);
};
