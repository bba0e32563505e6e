/*
 * Gathers the material's settings into the plain SurfaceLook used for drawing.
 */
#include "engine/render/standard_material_3d.h"

namespace eng {

StandardMaterial3D::StandardMaterial3D(Color albedo) : _albedo(albedo) {
    // Decided only at construction; a later set_alpha leaves the transparency mode as it is.
    if (albedo.a < 1.0f) set_transparency(Transparency::Alpha);
}

SurfaceLook StandardMaterial3D::get_look(const ShaderParams* instance) const {
    SurfaceLook look;
    look.albedo = _albedo;
    if (_emission_enabled) {
        look.emission = _emission;
        look.emission_energy = _emission_energy;
    }
    if (get_transparency() == Transparency::AlphaScissor) look.cut_off = _scissor;
    // The look holds raw pointers, so the material must keep its textures while the look is in
    // use.
    look.albedo_texture = _albedo_texture.get();
    look.detail_texture = _detail.get();
    look.uv_scale = _uv_scale;
    look.uv_offset = _uv_offset;
    look.vertex_color = _vertex_color;
    apply_params(look, nullptr, instance);
    return look;
}

}  // namespace eng
