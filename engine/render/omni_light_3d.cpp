/*
 * Takes the light the base class fills in, then overwrites the fields that make it a point light.
 */
#include "engine/render/omni_light_3d.h"

namespace eng {

RenderLight OmniLight3D::get_render_light() const {
    RenderLight light = Light3D::get_render_light();
    light.directional = false;
    light.position = get_global_position();
    light.range = _range;
    light.attenuation = _attenuation;
    return light;
}

}  // namespace eng
