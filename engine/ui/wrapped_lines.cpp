/*
 * Breaks the text and records the width used, so `get` can tell when to repeat it.
 */
#include "engine/ui/wrapped_lines.h"

namespace eng {

void WrappedLines::rebuild(const Font& font, int size, std::string_view text, float width,
                           AutowrapMode mode) const {
    _lines = TextLayout::break_lines(font, size, text, width, mode);
    _width = width;
    _valid = true;
}

}  // namespace eng
