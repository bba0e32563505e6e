#include "engine/render/label_3d.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/render/matrix.h"
#include "engine/render/quad_mesh.h"

namespace eng {

namespace {

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// Grows a coverage mask by `radius` texels (the largest value within a square around each texel), in two
// passes so the cost does not grow with the square's area.
std::vector<float> dilate(const std::vector<float>& mask, int w, int h, int radius) {
    std::vector<float> across(mask.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float m = 0.0f;
            for (int dx = std::max(0, x - radius); dx <= std::min(w - 1, x + radius); ++dx)
                m = std::max(m, mask[y * w + dx]);
            across[y * w + x] = m;
        }
    }
    std::vector<float> out(mask.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float m = 0.0f;
            for (int dy = std::max(0, y - radius); dy <= std::min(h - 1, y + radius); ++dy)
                m = std::max(m, across[dy * w + x]);
            out[y * w + x] = m;
        }
    }
    return out;
}

}  // namespace

void Label3D::set_text(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _picture->dirty = true;
}

void Label3D::set_font(std::shared_ptr<Font> font) {
    _font = std::move(font);
    _picture->dirty = true;
}

void Label3D::set_font_size(int size) {
    _font_size = std::max(size, 1);
    _picture->dirty = true;
}

void Label3D::set_modulate(Color color) {
    _modulate = color;
    _picture->dirty = true;
}

void Label3D::set_alpha(float alpha) {
    _modulate.a = alpha;
    _picture->dirty = true;
}

void Label3D::set_outline_modulate(Color color) {
    _outline_modulate = color;
    _picture->dirty = true;
}

void Label3D::set_outline_size(int size) {
    _outline_size = std::max(size, 0);
    _picture->dirty = true;
}

void Label3D::rasterize() const {
    _picture->dirty = false;
    const std::shared_ptr<Font> font = _font ? _font : Font::get_default();
    if (_text.empty() || !font || !font->is_valid()) {
        _picture->texture.reset();
        return;
    }
    const std::vector<std::string_view> lines = split_lines(_text);
    const float line_height = font->get_height(_font_size);
    const float ascent = font->get_ascent(_font_size);
    float widest = 0.0f;
    for (std::string_view line : lines) widest = std::max(widest, font->get_string_width(line, _font_size));
    const int pad = _outline_size + 1;
    const int w = static_cast<int>(std::ceil(widest)) + 2 * pad;
    const int h = static_cast<int>(std::ceil(line_height * static_cast<float>(lines.size()))) + 2 * pad;

    std::vector<float> text(static_cast<std::size_t>(w) * h, 0.0f);
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const float line_width = font->get_string_width(lines[row], _font_size);
        const float x0 = static_cast<float>(pad) + (widest - line_width) * 0.5f;  // lines are centred
        const float baseline = static_cast<float>(pad) + ascent + line_height * static_cast<float>(row);
        for (const PlacedGlyph& placed : font->shape_string(lines[row], _font_size)) {
            const Glyph& g = *placed.glyph;
            const int gx = static_cast<int>(std::lround(x0 + placed.x)) + g.offset.x;
            const int gy = static_cast<int>(std::lround(baseline)) + g.offset.y;
            for (int y = 0; y < g.size.y; ++y) {
                for (int x = 0; x < g.size.x; ++x) {
                    const int px = gx + x;
                    const int py = gy + y;
                    if (px < 0 || py < 0 || px >= w || py >= h) continue;
                    float& t = text[static_cast<std::size_t>(py) * w + px];
                    t = std::max(t, g.coverage[static_cast<std::size_t>(y) * g.size.x + x] / 255.0f);
                }
            }
        }
    }
    const std::vector<float> outline =
        _outline_size > 0 ? dilate(text, w, h, _outline_size) : std::vector<float>();

    auto image = Image::create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const float ta = text[i] * _modulate.a;
            const float oa = outline.empty() ? 0.0f : outline[i] * _outline_modulate.a * _modulate.a;
            // Text over outline, "over" compositing.
            const float a = ta + oa * (1.0f - ta);
            if (a <= 0.0f) continue;
            auto mix = [&](float t, float o) { return (t * ta + o * oa * (1.0f - ta)) / a; };
            image->set_pixel(
                x, y,
                Color(mix(_modulate.r, _outline_modulate.r), mix(_modulate.g, _outline_modulate.g),
                      mix(_modulate.b, _outline_modulate.b), a));
        }
    }
    if (_picture->texture)
        _picture->texture->set_image(std::move(image));
    else
        _picture->texture = ImageTexture::create_from_image(std::move(image));
}

std::shared_ptr<ImageTexture> Label3D::get_texture() const {
    if (_picture->dirty) rasterize();
    return _picture->texture;
}

Transform3D Label3D::picture_transform() const {
    const auto texture = get_texture();
    const float w = texture ? static_cast<float>(texture->get_width()) * _pixel_size : 0.0f;
    const float h = texture ? static_cast<float>(texture->get_height()) * _pixel_size : 0.0f;
    return Transform3D(Basis::from_scale(Vector3(w, h, 1)), Vector3());
}

AABB Label3D::get_aabb() const {
    return xform_aabb(picture_transform(), QuadMesh::get_unit_surface()->get_aabb());
}

void Label3D::add_draw_items(const DrawContext& context) const {
    const auto texture = get_texture();
    if (!texture) return;
    std::shared_ptr<StandardMaterial3D>& material = _picture->material;
    if (!material) {
        material = std::make_shared<StandardMaterial3D>();
        material->set_shading_mode(Material::ShadingMode::Unshaded);
        material->set_transparency(Material::Transparency::Alpha);
        material->set_cull_mode(Material::CullMode::Disabled);
    }
    material->set_albedo_texture(texture);
    material->set_billboard_mode(_billboard);
    material->set_no_depth_test(_no_depth_test);
    material->set_render_priority(_priority);
    add_surface(context, QuadMesh::get_unit_surface(), material.get(),
                get_global_transform() * picture_transform());
}

}  // namespace eng
