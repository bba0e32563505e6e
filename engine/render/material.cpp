/*
 * Folds shader parameters into the look of a surface in two passes over the same entries, one for
 * roles that set a value and one for roles that scale the albedo. An entry whose value type does
 * not suit its role changes nothing.
 */
#include "engine/render/material.h"

namespace eng {

namespace {

void replace(SurfaceLook& look, ShaderRole role, const ShaderValue& value) {
    const Color* color = std::get_if<Color>(&value);
    const float* number = std::get_if<float>(&value);
    if (role == ShaderRole::Albedo && color) look.albedo = *color;
    if (role == ShaderRole::Emission && color) look.emission = *color;
    if (role == ShaderRole::CutOff && number) look.cut_off = *number;
    if (role == ShaderRole::EmissionEnergy && number) look.emission_energy = *number;
}

void multiply(SurfaceLook& look, ShaderRole role, const ShaderValue& value) {
    const Color* color = std::get_if<Color>(&value);
    const float* number = std::get_if<float>(&value);
    if (role == ShaderRole::Tint && color) look.albedo *= *color;
    if (role == ShaderRole::Alpha && number) look.albedo.a *= *number;
    if (role == ShaderRole::Transparency && number) look.albedo.a *= 1.0f - *number;
}

}  // namespace

void Material::apply_params(SurfaceLook& look, const ShaderParams* own, const ShaderParams* instance) const {
    auto each = [&](auto&& apply) {
        if (own) {
            // Skipping names the instance also holds matters most in the multiplying pass, where
            // both values would otherwise scale the albedo.
            for (const ShaderParams::Entry& e : own->get_entries())
                if (!instance || !instance->find(e.name)) apply(look, get_parameter_role(e.name), e.value);
        }
        if (instance) {
            for (const ShaderParams::Entry& e : instance->get_entries())
                apply(look, get_parameter_role(e.name), e.value);
        }
    };
    // An albedo alpha of 0.8 with a transparency of 0.25 ends at 0.8 * 0.75 = 0.6; multiplying
    // first would let the albedo overwrite that factor.
    each(replace);
    each(multiply);
}

}  // namespace eng
