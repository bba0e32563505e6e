#pragma once

#include "engine/math/value_noise.h"
#include "engine/ui/control.h"

/// Trembles an interface control around its parent's origin: a sine of real time along a direction that
/// wanders with smooth noise.
class ControlShaker : public eng::Clones<ControlShaker, eng::Control> {
public:
    float shake_amplitude_ratio = 1.0f;  ///< multiplier of the amplitude, 0 to 1 as a rule
    float shake_amplitude = 10.0f;       ///< shake distance in interface units
    float shake_frequency = 10.0f;       ///< multiplier of the time inside the sine
    bool enabled = true;                 ///< off holds the control at rest
    eng::ValueNoise noise;               ///< source of the shake direction

    /// Sets `shake_amplitude_ratio`.
    void set_shake_amplitude_ratio(float ratio) { shake_amplitude_ratio = ratio; }
    /// Sets `shake_amplitude`.
    void set_shake_amplitude(float amplitude) { shake_amplitude = amplitude; }
    /// Sets `shake_frequency`.
    void set_shake_frequency(float frequency) { shake_frequency = frequency; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    // A random start offset in milliseconds, so that shakers do not move in step.
    double _random_time = 0.0;
};
