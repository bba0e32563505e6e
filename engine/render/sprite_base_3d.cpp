#include "engine/render/sprite_base_3d.h"

#include "engine/render/matrix.h"
#include "engine/render/quad_mesh.h"

namespace eng {

SpriteBase3D::SpriteBase3D(const SpriteBase3D& other)
    : GeometryInstance3D(other),
      _centered(other._centered),
      _offset(other._offset),
      _flip_h(other._flip_h),
      _flip_v(other._flip_v),
      _modulate(other._modulate),
      _pixel_size(other._pixel_size),
      _billboard(other._billboard),
      _no_depth_test(other._no_depth_test),
      _priority(other._priority),
      _shaded(other._shaded),
      _transparent(other._transparent) {}

void SpriteBase3D::set_billboard_mode(Material::BillboardMode mode) {
    _billboard = mode;
    _material_dirty = true;
}

void SpriteBase3D::set_no_depth_test(bool off) {
    _no_depth_test = off;
    _material_dirty = true;
}

void SpriteBase3D::set_render_priority(int priority) {
    _priority = priority;
    _material_dirty = true;
}

void SpriteBase3D::set_shaded(bool shaded) {
    _shaded = shaded;
    _material_dirty = true;
}

void SpriteBase3D::set_transparent(bool transparent) {
    _transparent = transparent;
    _material_dirty = true;
}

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
    if (!_material) _material = std::make_shared<StandardMaterial3D>();
    _material->set_shading_mode(_shaded ? Material::ShadingMode::PerPixel : Material::ShadingMode::Unshaded);
    _material->set_transparency(_transparent ? Material::Transparency::Alpha
                                             : Material::Transparency::AlphaScissor);
    _material->set_cull_mode(Material::CullMode::Disabled);
    _material->set_billboard_mode(_billboard);
    _material->set_no_depth_test(_no_depth_test);
    _material->set_render_priority(_priority);
    _material_dirty = false;
}

void SpriteBase3D::add_draw_items(const DrawContext& context) const {
    const auto texture = get_current_texture();
    if (!texture || texture->get_width() == 0 || texture->get_height() == 0) return;
    if (_material_dirty || !_material) update_material();
    _material->set_albedo_texture(texture);
    _material->set_uv1_scale(Vector3(_flip_h ? -1.0f : 1.0f, _flip_v ? -1.0f : 1.0f, 1.0f));
    _material->set_uv1_offset(Vector3(_flip_h ? 1.0f : 0.0f, _flip_v ? 1.0f : 0.0f, 0.0f));
    add_surface(context, QuadMesh::get_unit_surface(), _material.get(),
                get_global_transform() * picture_transform(texture->get_size()), _modulate);
}

}  // namespace eng
