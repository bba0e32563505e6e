#include "engine/render/material.h"

#include "engine/render/shader_params.h"

namespace eng {

void Material::apply_params(SurfaceLook& look, const ShaderParams& params) {
    if (auto albedo = params.find_color("albedo")) look.albedo = *albedo;
    if (auto alpha = params.find_float("alpha")) look.albedo.a *= *alpha;
    if (auto transparency = params.find_float("transparency")) look.albedo.a *= 1.0f - *transparency;
    if (auto cut_off = params.find_float("cut_off")) look.cut_off = *cut_off;
    if (auto emission = params.find_color("emission")) look.emission = *emission;
    if (auto energy = params.find_float("emission_energy")) look.emission_energy = *energy;
}

}  // namespace eng
