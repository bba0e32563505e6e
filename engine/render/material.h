#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/blend_mode.h"
#include "engine/render/shader_params.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"

namespace eng {

/// What a surface looks like once a material and an instance's parameters are combined: the values the
/// shaders take.
struct SurfaceLook {
    Color albedo = Color::WHITE;                ///< Base colour; its alpha is the opacity.
    Color emission = Color::BLACK;              ///< Light given off, added after lighting.
    float emission_energy = 1.0f;               ///< Multiplies the emission.
    float cut_off = 0.0f;                       ///< Fragments with less alpha are dropped (0 keeps all).
    const Texture2D* albedo_texture = nullptr;  ///< Multiplies the albedo, or null.
    const Texture2D* detail_texture = nullptr;  ///< Multiplies again (a gradient over the surface), or null.
    Vector3 uv_scale{1, 1, 1};                  ///< Texture coordinates are scaled, then offset.
    Vector3 uv_offset;
    bool vertex_color = false;  ///< Whether vertex colours multiply the albedo.
};

/// How a surface is drawn. The render state (blending, lighting, depth, culling, billboarding, order) is
/// common to every kind; what colours the surface comes from the kind (`get_look`).
class Material : public Resource {
public:
    /// Whether and how the surface is see-through.
    enum class Transparency : std::uint8_t {
        Disabled,      ///< opaque
        Alpha,         ///< blended by alpha, drawn after the opaque surfaces
        AlphaScissor,  ///< opaque, with fragments under the cut-off dropped
    };
    /// How a see-through surface mixes with what lies behind it.
    using BlendMode = eng::BlendMode;
    /// Whether lights shade the surface.
    enum class ShadingMode : std::uint8_t { Unshaded, PerPixel };
    /// Which faces are skipped.
    enum class CullMode : std::uint8_t { Back, Front, Disabled };
    /// Whether the surface turns to face the camera.
    enum class BillboardMode : std::uint8_t {
        Disabled,   ///< keeps its transform
        Enabled,    ///< faces the camera fully
        FixedY,     ///< turns about its vertical axis only
        Particles,  ///< faces the camera (each particle for itself)
    };

    /// Draw order among see-through surfaces: higher draws later (in front).
    int get_render_priority() const { return _render_priority; }
    /// Sets `render_priority`.
    void set_render_priority(int priority) { _render_priority = priority; }
    /// A material drawn again over the same surface after this one, or null.
    const std::shared_ptr<Material>& get_next_pass() const { return _next_pass; }
    /// Sets `next_pass`.
    void set_next_pass(std::shared_ptr<Material> next) { _next_pass = std::move(next); }

    /// The `transparency` setting.
    Transparency get_transparency() const { return _transparency; }
    /// Sets `transparency`.
    void set_transparency(Transparency transparency) { _transparency = transparency; }
    /// The `blend_mode` setting.
    BlendMode get_blend_mode() const { return _blend; }
    /// Sets `blend_mode`.
    void set_blend_mode(BlendMode mode) { _blend = mode; }
    /// The `shading_mode` setting.
    ShadingMode get_shading_mode() const { return _shading; }
    /// Sets `shading_mode`.
    void set_shading_mode(ShadingMode mode) { _shading = mode; }
    /// The `cull_mode` setting.
    CullMode get_cull_mode() const { return _cull; }
    /// Sets `cull_mode`.
    void set_cull_mode(CullMode mode) { _cull = mode; }
    /// The `billboard_mode` setting.
    BillboardMode get_billboard_mode() const { return _billboard; }
    /// Sets `billboard_mode`.
    void set_billboard_mode(BillboardMode mode) { _billboard = mode; }
    /// Whether the surface ignores the depth of what was drawn before (it shows through walls).
    bool get_no_depth_test() const { return _no_depth_test; }
    /// Sets `no_depth_test`.
    void set_no_depth_test(bool off) { _no_depth_test = off; }
    /// Whether the surface fog does not tint.
    bool get_disable_fog() const { return _disable_fog; }
    /// Sets `disable_fog`.
    void set_disable_fog(bool off) { _disable_fog = off; }

    /// Whether the surface is blended (drawn in the see-through pass or, without depth test, after it).
    bool is_blended() const { return _transparency == Transparency::Alpha || _blend == BlendMode::Add; }
    /// The values the shaders take, with `instance` parameters (null for none) replacing the material's.
    virtual SurfaceLook get_look(const ShaderParams* instance) const = 0;
    /// What the parameter `name` does to the surface (see default_shader_role).
    virtual ShaderRole get_parameter_role(std::string_view name) const { return default_shader_role(name); }

protected:
    /// Applies the parameters that have a role to a look, an instance's (null for none) in place of the
    /// material's own (null for none) of the same name: the values that replace first, then the ones that
    /// multiply, whatever order they were set in. A value of the wrong kind for its role is ignored.
    void apply_params(SurfaceLook& look, const ShaderParams* own, const ShaderParams* instance) const;

private:
    int _render_priority = 0;
    std::shared_ptr<Material> _next_pass;
    Transparency _transparency = Transparency::Disabled;
    BlendMode _blend = BlendMode::Mix;
    ShadingMode _shading = ShadingMode::PerPixel;
    CullMode _cull = CullMode::Back;
    BillboardMode _billboard = BillboardMode::Disabled;
    bool _no_depth_test = false;
    bool _disable_fog = false;
};

}  // namespace eng
