#pragma once

#include "engine/math/math_funcs.h"
#include "engine/scene/node_3d.h"

/// Sways its own place sideways on a cosine wave, leaning into the sway about the vertical. The phase runs
/// on across pooled lives; two shots fired as a pair sway in mirror image by `set_inverted`.
class Projectile_WaveMovement : public eng::Clones<Projectile_WaveMovement, eng::Node3D> {
public:
    float amplitude = 1.0f;           ///< world units
    float frequency = 1.0f;           ///< cycles per second
    float rotation_factor = eng::PI;  ///< lean per unit of sideways step

    /// Phase π when inverted, else 0.
    void set_inverted(bool inverted = true) { _t = inverted ? eng::PI : 0.0f; }
    /// The phase in radians.
    float get_phase() const { return _t; }

protected:
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    float _t = 0.0f;
};
