#pragma once

#include <memory>

#include "engine/core/property.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/property_names.h"

namespace eng {

/// The everyday material: a colour (and texture), optionally lit, see-through or glowing.
/// Duplicate it (`duplicate()`) to change one instance's colours without touching the others.
class StandardMaterial3D : public ResourceClones<StandardMaterial3D, Material> {
public:
    StandardMaterial3D() = default;
    /// A material of one colour; see-through when the colour's alpha is below 1.
    explicit StandardMaterial3D(Color albedo);

    /// The `albedo` setting.
    Color get_albedo() const { return _albedo; }
    /// Sets `albedo`.
    void set_albedo(Color color) { _albedo = color; }
    /// The albedo's alpha alone.
    float get_alpha() const { return _albedo.a; }
    /// Sets `alpha`.
    void set_alpha(float alpha) { _albedo.a = alpha; }
    /// The `albedo_texture` setting.
    const std::shared_ptr<Texture2D>& get_albedo_texture() const { return _albedo_texture; }
    /// Sets `albedo_texture`.
    void set_albedo_texture(std::shared_ptr<Texture2D> texture) { _albedo_texture = std::move(texture); }
    /// Whether vertex colours multiply the albedo.
    bool get_vertex_color_use_as_albedo() const { return _vertex_color; }
    /// Sets `vertex_color_use_as_albedo`.
    void set_vertex_color_use_as_albedo(bool use) { _vertex_color = use; }

    /// Whether the surface gives off light.
    bool get_emission_enabled() const { return _emission_enabled; }
    /// Sets `emission_enabled`.
    void set_emission_enabled(bool enabled) { _emission_enabled = enabled; }
    /// The `emission` setting.
    Color get_emission() const { return _emission; }
    /// Sets `emission`.
    void set_emission(Color color) { _emission = color; }
    /// The `emission_energy` setting.
    float get_emission_energy() const { return _emission_energy; }
    /// Sets `emission_energy`.
    void set_emission_energy(float energy) { _emission_energy = energy; }

    /// A second texture (a gradient, say) multiplying the albedo; null for none.
    const std::shared_ptr<Texture2D>& get_detail_albedo() const { return _detail; }
    /// Sets `detail_albedo`.
    void set_detail_albedo(std::shared_ptr<Texture2D> texture) { _detail = std::move(texture); }
    /// Texture coordinates are scaled by this, then offset.
    Vector3 get_uv1_scale() const { return _uv_scale; }
    /// Sets `uv1_scale`.
    void set_uv1_scale(Vector3 scale) { _uv_scale = scale; }
    /// The `uv1_offset` setting.
    Vector3 get_uv1_offset() const { return _uv_offset; }
    /// Sets `uv1_offset`.
    void set_uv1_offset(Vector3 offset) { _uv_offset = offset; }
    /// Alpha under which fragments are dropped with the scissor transparency.
    float get_alpha_scissor_threshold() const { return _scissor; }
    /// Sets `alpha_scissor_threshold`.
    void set_alpha_scissor_threshold(float threshold) { _scissor = threshold; }

    // See Material::get_look
    SurfaceLook get_look(const ShaderParams* instance) const override;

private:
    Color _albedo = Color::WHITE;
    std::shared_ptr<Texture2D> _albedo_texture;
    bool _vertex_color = false;
    bool _emission_enabled = false;
    Color _emission = Color::BLACK;
    float _emission_energy = 1.0f;
    std::shared_ptr<Texture2D> _detail;
    Vector3 _uv_scale{1, 1, 1};
    Vector3 _uv_offset;
    float _scissor = 0.5f;
};

/// Property handles of StandardMaterial3D for tweens and animation tracks.
namespace prop::material {

/// The albedo colour.
inline constexpr Property<StandardMaterial3D, Color> albedo{
    [](const StandardMaterial3D& m) { return m.get_albedo(); },
    [](StandardMaterial3D& m, const Color& c) { m.set_albedo(c); }, "albedo_color"};
/// The albedo's alpha.
inline constexpr Property<StandardMaterial3D, float> alpha{
    [](const StandardMaterial3D& m) { return m.get_alpha(); },
    [](StandardMaterial3D& m, const float& a) { m.set_alpha(a); }, "albedo_color:a"};
/// The emission colour.
inline constexpr Property<StandardMaterial3D, Color> emission{
    [](const StandardMaterial3D& m) { return m.get_emission(); },
    [](StandardMaterial3D& m, const Color& c) { m.set_emission(c); }, "emission"};
/// The emission energy.
inline constexpr Property<StandardMaterial3D, float> emission_energy{
    [](const StandardMaterial3D& m) { return m.get_emission_energy(); },
    [](StandardMaterial3D& m, const float& e) { m.set_emission_energy(e); }, "emission_energy_multiplier"};

}  // namespace prop::material

/// StandardMaterial3D's handles by name.
inline const PropertyNames<prop::material::albedo, prop::material::alpha, prop::material::emission,
                           prop::material::emission_energy>
    standard_material_3d_property_names;

}  // namespace eng
