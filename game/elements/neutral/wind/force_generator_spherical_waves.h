#pragma once

#include <memory>

#include "engine/anim/curve.h"
#include "game/elements/neutral/wind/force_generator_spherical.h"

/// A wave field: the spherical push of `curve` moved toward that of `another_curve` by a wave that
/// travels across the receivers with `period`. A period not above 0 is reported once and pushes nothing.
class ForceGenerator_Spherical_Waves
    : public eng::Clones<ForceGenerator_Spherical_Waves, ForceGenerator_Spherical> {
public:
    float period = 1.15f;                       ///< seconds of one wave
    std::shared_ptr<eng::Curve> another_curve;  ///< the second closeness over 0..1

    // See ForceGenerator::get_force_now
    eng::Vector3 get_force_now(const eng::Node3D& to) const override;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    double _counter = 0.0;
    double _counter_speed = 0.0;
};
