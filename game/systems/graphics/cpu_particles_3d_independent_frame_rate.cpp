#include "game/systems/graphics/cpu_particles_3d_independent_frame_rate.h"

#include <algorithm>

void CPUParticles3DIndependentFrameRate::_ready() {
    CPUParticles3D::_ready();
    _clock.mark();
}

void CPUParticles3DIndependentFrameRate::_enter_tree() {
    CPUParticles3D::_enter_tree();
    _clock.mark();
}

void CPUParticles3DIndependentFrameRate::_process(double delta) {
    // The frame's own step plus what real time adds to it; a faster game than real time adds nothing.
    advance(std::max(_clock.take(), delta));
}
