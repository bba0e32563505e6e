/*
 * Turns shaped text into one tinted textured rectangle per visible glyph. draw_line gets glyphs
 * and pen positions from the font, and glyph_texture supplies each picture from a table that lives
 * as long as the program and is never emptied.
 */
#include "engine/ui/text_drawer.h"

#include <unordered_map>
#include <vector>

#include "engine/render/canvas_draw_list.h"
#include "engine/render/image_texture.h"
#include "engine/text/font.h"

namespace eng {

std::shared_ptr<Texture2D> TextDrawer::glyph_texture(const Glyph& glyph) {
    if (glyph.size.x <= 0 || glyph.size.y <= 0) return nullptr;
    // Glyph ids are unique for the run, so one table serves every font and size.
    static std::unordered_map<std::uint64_t, std::shared_ptr<Texture2D>> textures;
    auto found = textures.find(glyph.id);
    if (found != textures.end()) return found->second;
    const auto count = static_cast<std::size_t>(glyph.size.x) * static_cast<std::size_t>(glyph.size.y);
    // Starting at 255 makes every pixel white, so only the alpha bytes need writing: a 3 by 2
    // glyph has 24 bytes, with coverage at 3, 7 and so on up to 23.
    std::vector<std::uint8_t> rgba(count * 4, 255);
    for (std::size_t i = 0; i < count; ++i) rgba[i * 4 + 3] = glyph.coverage[i];
    auto image = std::make_shared<Image>(glyph.size.x, glyph.size.y, std::move(rgba));
    std::shared_ptr<Texture2D> texture = ImageTexture::create_from_image(std::move(image));
    textures.emplace(glyph.id, texture);
    return texture;
}

void TextDrawer::draw_line(CanvasDrawList& list, const Font& font, Vector2 baseline_origin,
                           std::string_view text, int font_size, Color color, const GlyphOffset& offset) {
    if (color.a <= 0.0f) return;
    for (const PlacedGlyph& placed : font.shape_string(text, font_size)) {
        const Glyph& g = *placed.glyph;
        std::shared_ptr<Texture2D> texture = glyph_texture(g);
        // A blank draws nothing, but the pen positions already include its advance.
        if (!texture) continue;
        Vector2 at(baseline_origin.x + placed.x + float(g.offset.x), baseline_origin.y + float(g.offset.y));
        // The callback gets the position within the line, without baseline_origin.
        if (offset) at += offset(placed.x);
        list.draw_texture_rect(texture, Rect2(at, Vector2(float(g.size.x), float(g.size.y))),
                               Rect2(0, 0, 1, 1), color);
    }
}

}  // namespace eng
