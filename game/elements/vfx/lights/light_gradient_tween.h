#pragma once

#include <memory>

#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "engine/render/omni_light_3d.h"

/// A lamp whose colour follows a gradient and whose energy follows a curve, once over `animationTime`
/// from when it is ready; it then keeps its last colour and energy.
class LightGradientTween : public eng::Clones<LightGradientTween, eng::OmniLight3D> {
public:
    std::shared_ptr<eng::Gradient> gradientBegin;    ///< the colour over the run, 0 to 1
    std::shared_ptr<eng::Curve> gradientBeginForce;  ///< the energy over the run, 0 to 1
    double animationTime = 1.0;                      ///< seconds of the run

    /// How far the run is, 0 to 1.
    float get_tween_time() const { return _tween_time; }
    /// Sets how far the run is; the light follows in the next frame.
    void set_tween_time(float time) { _tween_time = time; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    std::shared_ptr<eng::Gradient> _gradient;
    float _tween_time = 0.0f;
    float _last_tween_time = -1.0f;
};
