#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace eng {

class CanvasDrawList;
class Font;
class Texture2D;
struct Glyph;

/// Puts text into canvas lists: every glyph is a small texture of its coverage (white, with the coverage
/// as alpha), made once per glyph and size and tinted by the text colour when drawn.
class TextDrawer {
public:
    /// Where to move one glyph of a line from its place, given its pen position on the line.
    using GlyphOffset = std::function<Vector2(float x)>;

    /// Draws one line of text with its baseline starting at `baseline_origin`, each glyph moved by `offset`
    /// when one is given.
    static void draw_line(CanvasDrawList& list, const Font& font, Vector2 baseline_origin,
                          std::string_view text, int font_size, Color color, const GlyphOffset& offset = {});
    /// The texture of a glyph (null for blanks).
    static std::shared_ptr<Texture2D> glyph_texture(const Glyph& glyph);
};

}  // namespace eng
