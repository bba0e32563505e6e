#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_surface.h"
#include "engine/render/shader_params.h"
#include "engine/render/visual_instance_3d.h"

namespace eng {

struct ColorScope;

/// A drawable made of surfaces with materials: an override material for all of them, an overlay drawn
/// over them, and shader parameters of its own that replace the material's (alpha, cut-off, ...).
/// Under a colour scope that gives a colour (see RenderScenario) it draws in that colour alone.
class GeometryInstance3D : public VisualInstance3D {
public:
    /// Whether it darkens what lies behind it from a light.
    enum class ShadowCasting : std::uint8_t { Off, On };

    GeometryInstance3D() = default;
    GeometryInstance3D(const GeometryInstance3D& other) = default;

    /// Replaces the material of every surface (null for none).
    const std::shared_ptr<Material>& get_material_override() const { return _override; }
    /// Sets `material_override`.
    void set_material_override(std::shared_ptr<Material> material) { _override = std::move(material); }
    /// Drawn again over every surface (null for none).
    const std::shared_ptr<Material>& get_material_overlay() const { return _overlay; }
    /// Sets `material_overlay`.
    void set_material_overlay(std::shared_ptr<Material> material) { _overlay = std::move(material); }
    /// The `cast_shadows_setting` setting.
    ShadowCasting get_cast_shadows_setting() const { return _shadows; }
    /// Sets `cast_shadows_setting`.
    void set_cast_shadows_setting(ShadowCasting casting) { _shadows = casting; }

    /// Sets one of its own shader parameters, of any name; it replaces the material's parameter of that name
    /// and draws by the role the material gives the name (see ShaderMaterial).
    void set_instance_shader_parameter(std::string_view name, ShaderValue value) { _params.set(name, value); }
    /// One of its own shader parameters if set as a `T`.
    template <class T>
    std::optional<T> get_instance_shader_parameter(std::string_view name) const {
        return _params.get<T>(name);
    }
    /// Its own shader parameters.
    const ShaderParams& get_instance_shader_parameters() const { return _params; }

    /// The material used when a surface has none.
    static const std::shared_ptr<Material>& get_default_material();

protected:
    void _enter_tree() override;

    /// Adds one surface: the override (or `material`, or the default) with its next passes, then the
    /// overlay with its next passes.
    void add_surface(const DrawContext& context, const std::shared_ptr<const MeshSurface>& surface,
                     const Material* material, const Transform3D& transform, Color color = Color::WHITE,
                     const std::vector<RenderInstance>* instances = nullptr) const;

private:
    // The colour of the nearest colour scope, looked up again only when scopes come or go or it moves.
    const std::optional<Color>& scope_color(const RenderScenario* scenario) const;

    std::shared_ptr<Material> _override;
    std::shared_ptr<Material> _overlay;
    ShadowCasting _shadows = ShadowCasting::On;
    ShaderParams _params;
    mutable const ColorScope* _scope = nullptr;
    mutable std::uint64_t _scope_version = 0;  ///< 0: not looked up since it entered the tree.
};

}  // namespace eng
