/*
 * Turns text into a picture in two cached stages and shows it on a scaled unit quad.
 * `lay_out_masks` wraps the text and places its glyphs in a coverage mask, plus a widened outline
 * mask; `rasterize` then paints both masks in the current colours into an `ImageTexture`. Setters
 * only raise flags in `_picture`: `reshape` marks both stages stale, the colour setters just the
 * second. The work waits until `get_texture` or `get_aabb` asks for it, and `get_aabb` runs the
 * first stage at most.
 */
#include "engine/render/label_3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/matrix.h"
#include "engine/render/quad_mesh.h"

namespace eng {

namespace {

// The pieces are views into `text`, which must outlive them. An ending newline yields a last empty
// line, and empty text yields one empty line, so the result is never empty.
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

// The lines of `lines` with each one wider than `width` texels broken at its last space that fits; a word
// wider than `width` keeps a line of its own.
std::vector<std::string_view> wrapped(const std::vector<std::string_view>& lines, const Font& font, int size,
                                      float width) {
    if (width <= 0.0f) return lines;
    std::vector<std::string_view> out;
    for (std::string_view line : lines) {
        while (font.get_string_width(line, size) > width) {
            // Starts from the first space even if the word before it is too wide, which is how
            // such a word gets its own line. The inner loop then moves `cut` to later spaces while
            // the text before them fits. At 10 texels a letter and a width of 50, "one two three"
            // becomes "one", "two" and "three", as "one two" would need 70. The space at the cut
            // is dropped, so `line` shrinks on each turn and the loop ends.
            std::size_t cut = line.find(' ');
            if (cut == std::string_view::npos) break;
            for (std::size_t space = line.find(' ', cut + 1); space != std::string_view::npos;
                 space = line.find(' ', space + 1)) {
                if (font.get_string_width(line.substr(0, space), size) > width) break;
                cut = space;
            }
            out.push_back(line.substr(0, cut));
            line = line.substr(cut + 1);
        }
        out.push_back(line);
    }
    return out;
}

// Grows a coverage mask by `radius` texels (the largest value within a square around each texel), in two
// passes so the cost does not grow with the square's area.
std::vector<std::uint8_t> dilate(const std::vector<std::uint8_t>& mask, int w, int h, int radius) {
    // The largest value in a square is the largest of its row maxima, so a pass along x and then
    // one along y give the same result. With radius 12 a texel reads at most 25 + 25 values
    // instead of 625.
    std::vector<std::uint8_t> across(mask.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t m = 0;
            for (int dx = std::max(0, x - radius); dx <= std::min(w - 1, x + radius); ++dx)
                m = std::max(m, mask[y * w + dx]);
            across[y * w + x] = m;
        }
    }
    std::vector<std::uint8_t> out(mask.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t m = 0;
            for (int dy = std::max(0, y - radius); dy <= std::min(h - 1, y + radius); ++dy)
                m = std::max(m, across[dy * w + x]);
            out[y * w + x] = m;
        }
    }
    return out;
}

std::uint8_t to_byte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The texel of the mask values `text` and `outline` in the text colour `fill` over the outline colour
// `edge` (whose alpha is the fill's times its own).
std::array<std::uint8_t, 4> composite(std::uint8_t text, std::uint8_t outline, Color fill, Color edge) {
    const float ta = static_cast<float>(text) / 255.0f * fill.a;
    const float oa = static_cast<float>(outline) / 255.0f * edge.a * fill.a;
    // Text over outline, "over" compositing.
    const float a = ta + oa * (1.0f - ta);
    // Avoids dividing by zero in `mix`, which divides by `a` because the stored colour is not
    // multiplied by its alpha. White text at coverage 51 over a full black outline, both opaque,
    // has `ta` = 0.2 and `a` = 1, giving a grey of 51 with alpha 255.
    if (a <= 0.0f) return {};
    auto mix = [&](float t, float o) { return (t * ta + o * oa * (1.0f - ta)) / a; };
    return {to_byte(mix(fill.r, edge.r)), to_byte(mix(fill.g, edge.g)), to_byte(mix(fill.b, edge.b)),
            to_byte(a)};
}

}  // namespace

// `dirty` must be raised along with `shape_dirty`: `lay_out_masks` may run early for the bounds
// and clears only the shape flag, so `dirty` is what still makes `get_texture` repaint afterwards.
void Label3D::reshape() {
    _picture->shape_dirty = true;
    _picture->dirty = true;
}

void Label3D::set_text(std::string text) {
    // Setting the same text again keeps the cached picture, so a caller may do it every frame at
    // little cost.
    if (text == _text) return;
    _text = std::move(text);
    reshape();
}

void Label3D::set_font(std::shared_ptr<Font> font) {
    _font = std::move(font);
    reshape();
}

void Label3D::set_font_size(int size) {
    _font_size = std::max(size, 1);
    reshape();
}

void Label3D::set_width(float texels) {
    _width = std::max(texels, 0.0f);
    reshape();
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
    reshape();
}

void Label3D::lay_out_masks() const {
    Picture& picture = *_picture;
    picture.shape_dirty = false;
    picture.text.clear();
    picture.outline.clear();
    picture.w = picture.h = 0;
    const std::shared_ptr<Font> font = _font ? _font : Font::get_default();
    // Leaves both masks empty and the size 0 by 0, which `rasterize` takes as the sign to drop the
    // texture and which shrinks the bounds to nothing.
    if (_text.empty() || !font || !font->is_valid()) return;
    const std::vector<std::string_view> lines = wrapped(split_lines(_text), *font, _font_size, _width);
    const float line_height = font->get_height(_font_size);
    const float ascent = font->get_ascent(_font_size);
    float widest = 0.0f;
    for (std::string_view line : lines) widest = std::max(widest, font->get_string_width(line, _font_size));
    // Room on each side for the outline to grow, plus one texel. With an outline of 12 the pad is
    // 13, so a widest line of 100.3 texels makes a mask 101 + 26 = 127 wide.
    const int pad = _outline_size + 1;
    const int w = static_cast<int>(std::ceil(widest)) + 2 * pad;
    const int h = static_cast<int>(std::ceil(line_height * static_cast<float>(lines.size()))) + 2 * pad;

    std::vector<std::uint8_t> text(static_cast<std::size_t>(w) * h, 0);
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
                    // Glyph offsets and rounding can carry ink past the computed size, so texels
                    // outside the mask are skipped rather than written out of bounds.
                    if (px < 0 || py < 0 || px >= w || py >= h) continue;
                    std::uint8_t& t = text[static_cast<std::size_t>(py) * w + px];
                    // Keeps the larger coverage where neighbouring glyph boxes overlap; plain
                    // assignment would let the empty corner of one glyph erase the ink of another.
                    t = std::max(t, g.coverage[static_cast<std::size_t>(y) * g.size.x + x]);
                }
            }
        }
    }
    // Must come before `text` is moved away below. Without an outline the mask stays empty, and
    // `rasterize` reads it as 0 everywhere.
    if (_outline_size > 0) picture.outline = dilate(text, w, h, _outline_size);
    picture.text = std::move(text);
    picture.w = w;
    picture.h = h;
}

void Label3D::rasterize() const {
    Picture& picture = *_picture;
    picture.dirty = false;
    if (picture.shape_dirty) lay_out_masks();
    if (picture.text.empty()) {
        picture.texture.reset();
        return;
    }
    const int w = picture.w;
    const int h = picture.h;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 0);
    // A texel's colour depends on its two mask values alone, and neighbours mostly share them: each pair
    // is composited once for a run of texels.
    int last_text = -1;
    // No mask byte equals -1, so the first texel with any coverage is sure to be composited.
    int last_outline = -1;
    std::array<std::uint8_t, 4> last{};
    for (std::size_t i = 0; i < picture.text.size(); ++i) {
        const std::uint8_t text = picture.text[i];
        const std::uint8_t outline = picture.outline.empty() ? 0 : picture.outline[i];
        // The buffer starts out as zeros, so texels without coverage are already transparent.
        // Skipping them leaves `last` valid for the texels after the gap.
        if (text == 0 && outline == 0) continue;
        if (text != last_text || outline != last_outline) {
            last_text = text;
            last_outline = outline;
            last = composite(text, outline, _modulate, _outline_modulate);
        }
        std::copy(last.begin(), last.end(), &rgba[i * 4]);
    }
    auto image = std::make_shared<Image>(w, h, std::move(rgba));
    // An existing texture object is kept and given the new image, so whoever holds it sees the
    // repainted text.
    if (picture.texture)
        picture.texture->set_image(std::move(image));
    else
        picture.texture = ImageTexture::create_from_image(std::move(image));
}

std::shared_ptr<ImageTexture> Label3D::get_texture() const {
    if (_picture->dirty) rasterize();
    return _picture->texture;
}

Transform3D Label3D::picture_transform() const {
    // The picture's size is its masks' size: the bounds need no texels, so a label whose colours change is
    // composited again only when it is drawn, not while it is culled.
    if (_picture->shape_dirty) lay_out_masks();
    // The pixel size enters only here, which is why `set_pixel_size` raises no flag. At the
    // default 0.005 a picture 200 texels wide spans 1 unit.
    const float w = static_cast<float>(_picture->w) * _pixel_size;
    const float h = static_cast<float>(_picture->h) * _pixel_size;
    return Transform3D(Basis::from_scale(Vector3(w, h, 1)), Vector3());
}

AABB Label3D::get_aabb() const {
    return xform_aabb(picture_transform(), QuadMesh::get_unit_surface()->get_aabb());
}

void Label3D::add_draw_items(const DrawContext& context) const {
    const auto texture = get_texture();
    if (!texture) return;
    std::shared_ptr<StandardMaterial3D>& material = _picture->material;
    // The material is made once with its fixed settings. Those below are copied in on every draw,
    // so their setters need not mark the picture stale.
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
