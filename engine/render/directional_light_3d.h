#pragma once

#include "engine/render/light_3d.h"

namespace eng {

/// Light from far away (the sun) shining along its -Z axis.
class DirectionalLight3D : public Clones<DirectionalLight3D, Light3D> {
public:
    // See Light3D::get_render_light
    RenderLight get_render_light() const override;
};

}  // namespace eng
