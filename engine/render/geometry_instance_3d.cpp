#include "engine/render/geometry_instance_3d.h"

#include <memory>
#include <new>

#include "engine/render/render_scenario.h"
#include "engine/render/standard_material_3d.h"

namespace eng {

namespace {

// Read from memory, not made on the stack: an empty optional made there writes only its flag, and the
// whole copy of it into an item would wait on that one-byte store.
const std::optional<Color> kNoColor;

DrawPass pass_of(const Material& material, const ShaderParams* params) {
    if (material.get_no_depth_test()) return DrawPass::NoDepth;
    if (material.is_blended()) return DrawPass::Transparent;
    // Instance parameters can fade an opaque material; then it has to blend.
    if (params && material.get_look(params).albedo.a < 1.0f) return DrawPass::Transparent;
    return DrawPass::Opaque;
}

}  // namespace

const std::shared_ptr<Material>& GeometryInstance3D::get_default_material() {
    static const std::shared_ptr<Material> material = std::make_shared<StandardMaterial3D>();
    return material;
}

void GeometryInstance3D::_enter_tree() {
    VisualInstance3D::_enter_tree();
    _scope_version = 0;
}

const std::optional<Color>& GeometryInstance3D::scope_color(const RenderScenario* scenario) const {
    if (!scenario) return kNoColor;
    if (_scope_version != scenario->get_color_scopes_version()) {
        _scope = scenario->find_color_scope(this);
        _scope_version = scenario->get_color_scopes_version();
    }
    return _scope ? _scope->color : kNoColor;
}

void GeometryInstance3D::add_surface(const DrawContext& context,
                                     const std::shared_ptr<const MeshSurface>& surface,
                                     const Material* material, const Transform3D& transform, Color color,
                                     const std::vector<RenderInstance>* instances) const {
    if (!surface) return;
    const Material* base = _override ? _override.get() : material ? material : get_default_material().get();
    const std::optional<Color>& flat = scope_color(context.scenario);
    const ShaderParams* params = _params.is_empty() ? nullptr : &_params;
    const Vector3 centre = transform.xform(surface->get_aabb().get_center());
    const float depth = (centre - context.camera.origin).dot(context.camera_forward);
    // Copies of a particle system stand at their own depths, so they keep the full shape.
    const std::shared_ptr<const MeshSurface>& drawn =
        instances ? surface : context.detail_of(surface, transform, depth);
    const bool casts = _shadows == ShadowCasting::On;
    // The material's chain of passes, then the overlay's (null: none); both share the surface, depth and
    // detail. One loop over both, so that it stays inline.
    const Material* const chains[] = {base, _overlay.get()};
    for (const Material* first : chains) {
        // A pass chain that loops back on itself stops after a few rounds.
        int guard = 0;
        for (const Material* m = first; m && guard < 8; m = m->get_next_pass().get(), ++guard) {
            // Built whole in the place of the one it replaces: writing the fields one by one would leave
            // the last item's where a new field is missed, and one built apart and moved in is read back
            // from the stack before its stores land.
            DrawItem& item = context.add_item();
            std::destroy_at(&item);
            ::new (&item) DrawItem{.surface = drawn,
                                   .material = m,
                                   .transform = transform,
                                   .color = color,
                                   .flat_color = flat,
                                   .instance_params = params,
                                   .instances = instances,
                                   .pass = pass_of(*m, params),
                                   .priority = m->get_render_priority(),
                                   .depth = depth,
                                   .cast_shadow = casts,
                                   .owner = get_instance_id()};
        }
    }
}

}  // namespace eng
