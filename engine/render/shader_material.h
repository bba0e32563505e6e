#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/shader_params.h"

namespace eng {

/// A material driven only by named parameters, for the few effects whose colours are set by name from
/// code. A parameter draws by its role: the default one of its name (see default_shader_role) unless the
/// material maps the name itself (an effect whose "Transparency" means opacity, say). Parameters without a
/// role are kept for callers.
class ShaderMaterial : public ResourceClones<ShaderMaterial, Material> {
public:
    /// The parameters, writable.
    ShaderParams& get_params() { return _params; }
    /// The `params` setting.
    const ShaderParams& get_params() const { return _params; }
    /// Sets a parameter.
    void set_shader_parameter(std::string_view name, ShaderValue value) { _params.set(name, value); }
    /// A parameter of kind `T`, or `fallback` when unset or of another kind.
    template <class T>
    T get_shader_parameter(std::string_view name, T fallback) const {
        return _params.get<T>(name).value_or(fallback);
    }
    /// Gives the parameter `name` a role of this material's own (ShaderRole::None: drawn by nothing).
    void map_parameter(std::string_view name, ShaderRole role);

    // See Material::get_parameter_role
    ShaderRole get_parameter_role(std::string_view name) const override;
    // See Material::get_look
    SurfaceLook get_look(const ShaderParams* instance) const override;

private:
    ShaderParams _params;
    std::vector<std::pair<std::string, ShaderRole>> _roles;
};

}  // namespace eng
