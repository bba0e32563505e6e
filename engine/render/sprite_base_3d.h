#pragma once

#include <memory>

#include "engine/core/run_state.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/geometry_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/texture_2d.h"

namespace eng {

/// A flat picture in the world: a texture on a rectangle `pixel_size` units a texel, in the node's XY plane
/// (or turned to the camera). Unlit, see-through and two-sided unless told otherwise.
class SpriteBase3D : public GeometryInstance3D {
public:
    SpriteBase3D() = default;
    /// Copies the look; the copy makes its own material.
    SpriteBase3D(const SpriteBase3D& other) = default;

    /// Whether the picture is centred on the node (otherwise its bottom-left corner is).
    bool is_centered() const { return _centered; }
    /// Sets `centered`.
    void set_centered(bool centered) { _centered = centered; }
    /// Shift of the picture in texels (+Y up).
    Vector2 get_offset() const { return _offset; }
    /// Sets `offset`.
    void set_offset(Vector2 offset) { _offset = offset; }
    /// Whether the picture is mirrored left to right.
    bool is_flipped_h() const { return _flip_h; }
    /// Sets `flip_h`.
    void set_flip_h(bool flip) { _flip_h = flip; }
    /// Whether the picture is mirrored top to bottom.
    bool is_flipped_v() const { return _flip_v; }
    /// Sets `flip_v`.
    void set_flip_v(bool flip) { _flip_v = flip; }
    /// Multiplies the picture's colours.
    Color get_modulate() const { return _modulate; }
    /// Sets `modulate`.
    void set_modulate(Color color) { _modulate = color; }
    /// World units a texel.
    float get_pixel_size() const { return _pixel_size; }
    /// Sets `pixel_size`.
    void set_pixel_size(float size) { _pixel_size = size; }
    /// The `billboard_mode` setting.
    Material::BillboardMode get_billboard_mode() const { return _billboard; }
    /// Sets `billboard_mode`.
    void set_billboard_mode(Material::BillboardMode mode);
    /// Whether it shows through what lies in front of it.
    bool is_no_depth_test() const { return _no_depth_test; }
    /// Sets `no_depth_test`.
    void set_no_depth_test(bool off);
    /// Order among see-through items (higher draws later).
    int get_render_priority() const { return _priority; }
    /// Sets `render_priority`.
    void set_render_priority(int priority);
    /// Whether lights shade it.
    bool is_shaded() const { return _shaded; }
    /// Sets `shaded`.
    void set_shaded(bool shaded);
    /// Whether see-through texels blend (otherwise texels under half alpha are dropped, the rest opaque).
    bool is_transparent() const { return _transparent; }
    /// Sets `transparent`.
    void set_transparent(bool transparent);

    /// The texture shown now (null for none).
    virtual std::shared_ptr<Texture2D> get_current_texture() const = 0;

    // See VisualInstance3D::get_aabb
    AABB get_aabb() const override;
    // See VisualInstance3D::add_draw_items
    void add_draw_items(const DrawContext& context) const override;

private:
    // The rectangle's placement in the node's space: scale to the picture, shift by centring and offset.
    Transform3D picture_transform(Vector2i size) const;
    void update_material() const;

    bool _centered = true;
    Vector2 _offset;
    bool _flip_h = false;
    bool _flip_v = false;
    Color _modulate = Color::WHITE;
    float _pixel_size = 0.01f;
    Material::BillboardMode _billboard = Material::BillboardMode::Disabled;
    bool _no_depth_test = false;
    int _priority = 0;
    bool _shaded = false;
    bool _transparent = true;
    // The material is the sprite's own and follows its texture and flags.
    struct OwnMaterial {
        std::shared_ptr<StandardMaterial3D> material;
        bool dirty = true;
    };
    mutable RunState<OwnMaterial> _own;
};

}  // namespace eng
