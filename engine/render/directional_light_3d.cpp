/*
 * Takes the base light's render data, marks it directional and adds a unit world-space -Z
 * direction.
 */
#include "engine/render/directional_light_3d.h"

namespace eng {

RenderLight DirectionalLight3D::get_render_light() const {
    RenderLight light = Light3D::get_render_light();
    light.directional = true;
    light.direction = (-get_global_basis().z_axis()).normalized();
    return light;
}

}  // namespace eng
