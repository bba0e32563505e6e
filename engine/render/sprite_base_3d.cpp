/*
 * Draws a texture as a unit quad scaled to the picture's size. Setters for the flags kept in the
 * material only mark it dirty, and the next add_draw_items rebuilds those settings through
 * update_material. Texture and flips are written at every draw, and the modulate colour travels
 * with the draw item, so none of these need the mark.
 */
#include "engine/render/sprite_base_3d.h"

#include "engine/render/matrix.h"
#include "engine/render/quad_mesh.h"

namespace eng {

void SpriteBase3D::set_billboard_mode(Material::BillboardMode mode) {
    _billboard = mode;
    _own->dirty = true;
}

void SpriteBase3D::set_no_depth_test(bool off) {
    _no_depth_test = off;
    _own->dirty = true;
}

void SpriteBase3D::set_render_priority(int priority) {
    _priority = priority;
    _own->dirty = true;
}

void SpriteBase3D::set_shaded(bool shaded) {
    _shaded = shaded;
    _own->dirty = true;
}

void SpriteBase3D::set_transparent(bool transparent) {
    _transparent = transparent;
    _own->dirty = true;
}

// A 100 x 50 texture at pixel size 0.01 gives a scale of 1 x 0.5. When not centred, the shift of
// half that, (0.5, 0.25), puts the bottom-left corner on the node's origin, before the offset is
// added.
Transform3D SpriteBase3D::picture_transform(Vector2i size) const {
    const Vector2 extent(static_cast<float>(size.x) * _pixel_size, static_cast<float>(size.y) * _pixel_size);
    Vector2 shift = _offset * _pixel_size;
    if (!_centered) shift += extent * 0.5f;
    return Transform3D(Basis::from_scale(Vector3(extent.x, extent.y, 1)), Vector3(shift.x, shift.y, 0));
}

AABB SpriteBase3D::get_aabb() const {
    const auto texture = get_current_texture();
    if (!texture) return {};
    return xform_aabb(picture_transform(texture->get_size()), QuadMesh::get_unit_surface()->get_aabb());
}

void SpriteBase3D::update_material() const {
    std::shared_ptr<StandardMaterial3D>& material = _own->material;
    // Made once and then reused, so later changes of flags alter the same material object.
    if (!material) material = std::make_shared<StandardMaterial3D>();
    material->set_shading_mode(_shaded ? Material::ShadingMode::PerPixel : Material::ShadingMode::Unshaded);
    material->set_transparency(_transparent ? Material::Transparency::Alpha
                                            : Material::Transparency::AlphaScissor);
    material->set_cull_mode(Material::CullMode::Disabled);
    material->set_billboard_mode(_billboard);
    material->set_no_depth_test(_no_depth_test);
    material->set_render_priority(_priority);
    _own->dirty = false;
}

void SpriteBase3D::add_draw_items(const DrawContext& context) const {
    const auto texture = get_current_texture();
    if (!texture || texture->get_width() == 0 || texture->get_height() == 0) return;
    if (_own->dirty || !_own->material) update_material();
    StandardMaterial3D& material = *_own->material;
    material.set_albedo_texture(texture);
    // A flip maps u to 1 - u: 0.25 becomes -0.25 + 1 = 0.75. Without the offset the coordinates
    // would fall in -1..0, outside the texture.
    material.set_uv1_scale(Vector3(_flip_h ? -1.0f : 1.0f, _flip_v ? -1.0f : 1.0f, 1.0f));
    material.set_uv1_offset(Vector3(_flip_h ? 1.0f : 0.0f, _flip_v ? 1.0f : 0.0f, 0.0f));
    // The picture's placement is on the right, so it applies in the node's space before the node's
    // own transform.
    add_surface(context, QuadMesh::get_unit_surface(), &material,
                get_global_transform() * picture_transform(texture->get_size()), _modulate);
}

}  // namespace eng
