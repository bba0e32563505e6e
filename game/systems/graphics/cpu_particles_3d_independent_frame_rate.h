#pragma once

#include "engine/render/cpu_particles_3d.h"
#include "game/systems/graphics/real_time_step.h"

/// An emitter that advances in real time, whatever the game's time scale: each frame it steps by the real
/// time since the last one, or by the frame's own time when that is longer (it never steps back).
class CPUParticles3DIndependentFrameRate
    : public eng::Clones<CPUParticles3DIndependentFrameRate, eng::CPUParticles3D> {
protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    RealTimeStep _clock;
};
