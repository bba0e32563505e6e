#pragma once

#include "engine/core/signal.h"
#include "engine/render/cpu_particles_3d.h"

/// An emitter whose share of emitted particles follows its own smoothed speed, full at `speed_max`. A move
/// while out of the tree counts as no speed.
class ParticlesOverSpeed : public eng::Clones<ParticlesOverSpeed, eng::CPUParticles3D> {
public:
    float speed_max = 8.0f;  ///< units per second at which the emitter emits all its particles

    /// Emitted with the new share whenever it changes.
    eng::Signal<float> changed_ratio;

    /// The smoothed speed, units per second.
    float get_smoothed_speed() const { return _smoothed; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Vector3 _last_position;
    float _smoothed = 0.0f;
    float _last_ratio = 0.0f;
};
