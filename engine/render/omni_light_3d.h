#pragma once

#include "engine/render/light_3d.h"

namespace eng {

/// Light from a point, fading out at its range.
class OmniLight3D : public Clones<OmniLight3D, Light3D> {
public:
    OmniLight3D() = default;
    OmniLight3D(const OmniLight3D& other)
        : Clones(other), _range(other._range), _attenuation(other._attenuation) {}

    /// How far it reaches.
    float get_range() const { return _range; }
    /// Sets `range`.
    void set_range(float range) { _range = range; }
    /// Falloff curve exponent (1 is smooth, higher fades sooner).
    float get_attenuation() const { return _attenuation; }
    /// Sets `attenuation`.
    void set_attenuation(float attenuation) { _attenuation = attenuation; }

    // See Light3D::get_render_light
    RenderLight get_render_light() const override;

private:
    float _range = 5.0f;
    float _attenuation = 1.0f;
};

}  // namespace eng
