/*
 * Resolves parameter roles, the material's own mappings before the shared defaults, and builds the
 * look from its parameters and an instance's.
 */
#include "engine/render/shader_material.h"

#include <algorithm>

namespace eng {

void ShaderMaterial::map_parameter(std::string_view name, ShaderRole role) {
    auto it = std::find_if(_roles.begin(), _roles.end(), [&](const auto& r) { return r.first == name; });
    if (it != _roles.end())
        it->second = role;
    else
        _roles.emplace_back(std::string(name), role);
}

ShaderRole ShaderMaterial::get_parameter_role(std::string_view name) const {
    // A name mapped to None returns here too, which is how a mapping switches off a default role.
    for (const auto& [mapped, role] : _roles)
        if (mapped == name) return role;
    return default_shader_role(name);
}

SurfaceLook ShaderMaterial::get_look(const ShaderParams* instance) const {
    SurfaceLook look;
    apply_params(look, &_params, instance);
    return look;
}

}  // namespace eng
