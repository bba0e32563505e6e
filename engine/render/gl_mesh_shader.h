#pragma once

#include <cstdint>
#include <string>

namespace eng {

/// What one draw of meshes asks of the mesh shaders. Each set met is built into a program of its own, so a
/// draw pays only for what it uses: a plain lit surface reads no texture, runs no discard and carries no
/// varying it does not need. Switches that cannot matter are off (an unshaded surface has no lights), so
/// equal looks share one program.
struct MeshShaderFeatures {
    std::uint8_t billboard = 0;           ///< Material::BillboardMode.
    bool vertex_color = false;            ///< Vertex colours multiply the albedo.
    bool albedo_texture = false;          ///< An albedo texture is read.
    bool detail_texture = false;          ///< A detail texture is read.
    bool cut_off = false;                 ///< Fragments under the cut-off are dropped.
    bool flat_color = false;              ///< Some copy is drawn in a flat colour.
    bool lit = true;                      ///< Lights shade it (not unshaded).
    bool keeps_angles = false;            ///< Every model matrix is a rotation times one scale.
    std::uint8_t directional_lights = 0;  ///< The leading directional lights of the view.
    bool omni_lights = false;             ///< Omni lights follow them.
    bool shadow = false;                  ///< One of the directional lights is shadowed.
    bool fog = false;
    std::uint8_t tonemapper = 0;  ///< Environment::ToneMapper.
    std::uint8_t glow = 0;        ///< 0: none, 1: added in place, 2: written out for the blurred pass.
    bool adjust = false;          ///< Brightness, contrast and saturation are graded.

    /// The same features with those that cannot matter switched off.
    MeshShaderFeatures normalized() const;
    /// A number that tells normalized feature sets apart.
    std::uint32_t key() const;
};

/// The mesh vertex shader for `features` (the version line is GlProgram's).
std::string mesh_vertex_source(const MeshShaderFeatures& features);
/// The mesh fragment shader for `features`.
std::string mesh_fragment_source(const MeshShaderFeatures& features);

}  // namespace eng
