#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/math/color.h"
#include "engine/render/geometry_instance_3d.h"
#include "engine/render/image_texture.h"
#include "engine/render/standard_material_3d.h"
#include "engine/text/font.h"

namespace eng {

/// Text in the world: lines drawn with a font (FreeType glyphs) and an outline into a texture, shown on a
/// rectangle `pixel_size` units a texel, centred on the node. Unlit and two-sided.
class Label3D : public Clones<Label3D, GeometryInstance3D> {
public:
    Label3D() = default;
    /// A label showing `text`.
    explicit Label3D(std::string text) : _text(std::move(text)) {}
    /// Copies the text and its look; the copy rasterises its own picture.
    Label3D(const Label3D& other) = default;

    /// The text; '\n' starts a new line.
    const std::string& get_text() const { return _text; }
    /// Sets `text`.
    void set_text(std::string text);
    /// The font (the default face when null).
    const std::shared_ptr<Font>& get_font() const { return _font; }
    /// Sets `font`.
    void set_font(std::shared_ptr<Font> font);
    /// Glyph size in texels.
    int get_font_size() const { return _font_size; }
    /// Sets `font_size`.
    void set_font_size(int size);
    /// The text colour; its alpha fades the whole label.
    Color get_modulate() const { return _modulate; }
    /// Sets `modulate`.
    void set_modulate(Color color);
    /// The text's alpha alone.
    float get_alpha() const { return _modulate.a; }
    /// Sets `alpha`.
    void set_alpha(float alpha);
    /// The `outline_modulate` setting.
    Color get_outline_modulate() const { return _outline_modulate; }
    /// Sets `outline_modulate`.
    void set_outline_modulate(Color color);
    /// Outline width in texels (0 for none).
    int get_outline_size() const { return _outline_size; }
    /// Sets `outline_size`.
    void set_outline_size(int size);
    /// The widest a line may be, in texels: a longer line wraps at its spaces (0: lines never wrap).
    float get_width() const { return _width; }
    /// Sets `width`.
    void set_width(float texels);
    /// World units a texel.
    float get_pixel_size() const { return _pixel_size; }
    /// Sets `pixel_size`.
    void set_pixel_size(float size) { _pixel_size = size; }
    /// The `billboard_mode` setting.
    Material::BillboardMode get_billboard_mode() const { return _billboard; }
    /// Sets `billboard_mode`.
    void set_billboard_mode(Material::BillboardMode mode) { _billboard = mode; }
    /// Whether it shows through what lies in front of it.
    bool is_no_depth_test() const { return _no_depth_test; }
    /// Sets `no_depth_test`.
    void set_no_depth_test(bool off) { _no_depth_test = off; }
    /// Order among see-through items (higher draws later).
    int get_render_priority() const { return _priority; }
    /// Sets `render_priority`.
    void set_render_priority(int priority) { _priority = priority; }

    /// The picture of the text (made when first asked after a change; null for empty text).
    std::shared_ptr<ImageTexture> get_texture() const;

    // See VisualInstance3D::get_aabb
    AABB get_aabb() const override;
    // See VisualInstance3D::add_draw_items
    void add_draw_items(const DrawContext& context) const override;

private:
    void rasterize() const;
    void lay_out_masks() const;
    void reshape();
    Transform3D picture_transform() const;

    std::string _text;
    std::shared_ptr<Font> _font;
    int _font_size = 32;
    Color _modulate = Color::WHITE;
    Color _outline_modulate = Color::BLACK;
    int _outline_size = 12;
    float _width = 0.0f;
    float _pixel_size = 0.005f;
    Material::BillboardMode _billboard = Material::BillboardMode::Disabled;
    bool _no_depth_test = false;
    int _priority = 0;
    // The rasterised text and the material that draws it, remade when the text or its look changes. The
    // coverage of the glyphs and of their outline (0 to 255 a texel) stay while only the colours change, so
    // a fading label only paints its texels again.
    struct Picture {
        std::shared_ptr<ImageTexture> texture;
        std::shared_ptr<StandardMaterial3D> material;
        std::vector<std::uint8_t> text;
        std::vector<std::uint8_t> outline;
        int w = 0;
        int h = 0;
        bool dirty = true;
        bool shape_dirty = true;
    };
    mutable RunState<Picture> _picture;
};

}  // namespace eng
