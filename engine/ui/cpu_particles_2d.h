#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/control.h"

namespace eng {

/// Particles of the interface, simulated on the CPU and drawn as small squares from the control's centre.
/// Each of `amount` slots emits once a cycle of `lifetime` seconds, spread evenly over the cycle, with a
/// speed in a cone around `direction`, under `gravity`, fading out over its life. It lets the pointer pass.
class CPUParticles2D : public Clones<CPUParticles2D, Control> {
public:
    CPUParticles2D();
    /// Copies the settings; the copy starts with no particles.
    CPUParticles2D(const CPUParticles2D& other) = default;

    /// Whether new particles come out; the ones out live their lives either way.
    bool is_emitting() const { return _emitting; }
    /// Sets `emitting`.
    void set_emitting(bool emitting) { _emitting = emitting; }
    /// The number of slots.
    int get_amount() const { return _amount; }
    /// Sets `amount` (at least 1); the particles start again.
    void set_amount(int amount);
    /// Seconds a particle lives.
    double get_lifetime() const { return _lifetime; }
    /// Sets `lifetime` (a little above 0 at least).
    void set_lifetime(double seconds) { _lifetime = seconds > 0.0 ? seconds : 0.001; }
    /// Emission direction in the control's pixels (+Y down) and the cone's half-angle in degrees.
    Vector2 direction{0.0f, -1.0f};
    float spread = 45.0f;
    /// Starting speed in pixels a second, chosen between the two.
    float velocity_min = 40.0f;
    float velocity_max = 80.0f;
    /// Acceleration in pixels a second squared.
    Vector2 gravity{0.0f, 98.0f};
    /// Side of a particle's square in pixels.
    float particle_size = 6.0f;
    /// Colour at birth; the alpha falls to 0 over the life.
    Color color = Color::WHITE;

    /// Clears every particle and starts a cycle from its beginning, emitting.
    void restart();
    /// Particles alive now.
    int get_active_count() const;
    /// Advances the simulation by `seconds` (the node's processing does it every frame).
    void advance(double seconds);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Control::_draw
    void _draw() override;

private:
    struct Particle {
        bool alive = false;
        double age = 0.0;
        Vector2 position;  // from the control's centre
        Vector2 velocity;
    };
    void emit(Particle& particle);

    bool _emitting = true;
    int _amount = 8;
    double _lifetime = 1.0;

    struct Run {
        std::vector<Particle> particles;
        double cycle_time = 0.0;
        RandomNumberGenerator rng;
    };
    RunState<Run> _run;
};

}  // namespace eng
