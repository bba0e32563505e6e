#pragma once

#include "engine/render/material.h"
#include "engine/render/shader_params.h"

namespace eng {

/// A material driven only by named parameters (see ShaderParams for the names the shaders know), for the
/// few effects whose colours are set by name from code; every other parameter is kept for callers.
class ShaderMaterial : public ResourceClones<ShaderMaterial, Material> {
public:
    /// The parameters, writable.
    ShaderParams& get_params() { return _params; }
    /// The `params` setting.
    const ShaderParams& get_params() const { return _params; }
    /// Sets a float parameter.
    void set_shader_parameter(std::string_view name, float value) { _params.set_float(name, value); }
    /// Sets a colour parameter.
    void set_shader_parameter(std::string_view name, Color value) { _params.set_color(name, value); }
    /// A float parameter, or `fallback` when unset.
    float get_shader_parameter_float(std::string_view name, float fallback = 0.0f) const {
        return _params.find_float(name).value_or(fallback);
    }
    /// A colour parameter, or `fallback` when unset.
    Color get_shader_parameter_color(std::string_view name, Color fallback = Color::WHITE) const {
        return _params.find_color(name).value_or(fallback);
    }

    // See Material::get_look
    SurfaceLook get_look(const ShaderParams* instance) const override;

private:
    ShaderParams _params;
};

}  // namespace eng
