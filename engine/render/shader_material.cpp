#include "engine/render/shader_material.h"

namespace eng {

SurfaceLook ShaderMaterial::get_look(const ShaderParams* instance) const {
    SurfaceLook look;
    apply_params(look, _params);
    if (instance) apply_params(look, *instance);
    return look;
}

}  // namespace eng
