#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// Bobs its node around its rest position along a sine, plus an optional ellipse.
class FloatEffect : public eng::Clones<FloatEffect, eng::Node3D> {
public:
    eng::Vector3 amplitude{0.0f, 1.0f, 0.0f};     ///< reach of the sine on each axis
    float revolutionsPerSecond = 1.0f;            ///< speed of the bob
    float offset01 = 0.0f;                        ///< phase, 0 to 1 of a revolution
    bool random_offset = false;                   ///< draw the phase when ready
    eng::Vector3 ellipsis_up{0.0f, 0.0f, 1.0f};   ///< normal of the ellipse's plane
    eng::Vector2 ellipsis_amplitude;              ///< radii of the ellipse (none by default)
    eng::Vector2 ellipsis_pow{1.0f, 1.0f};        ///< powers of the time on each ellipse axis
    eng::Vector2 ellipsis_frequency{1.0f, 1.0f};  ///< frequencies on each ellipse axis

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Vector3 _rest;
    float _phase = 0.0f;
    float _t = 0.0f;
};
