#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Font;

/// How text is broken into lines that fit a width.
enum class AutowrapMode : std::uint8_t {
    Off,        ///< only at line breaks
    Arbitrary,  ///< at any character
    Word,       ///< between words; a word wider than the line overflows
    WordSmart,  ///< between words, and inside a word wider than the line
};

/// What a line wider than its control does when it is not wrapped.
enum class OverrunBehavior : std::uint8_t {
    NoTrimming,    ///< runs past the edge
    TrimEllipsis,  ///< cut at a character and ended with "…"
};

/// Line breaking and trimming of plain text with a font at a size.
class TextLayout {
public:
    /// The lines of `text` at most `width` pixels wide (line breaks always break; spaces at a wrap go).
    static std::vector<std::string> break_lines(const Font& font, int size, std::string_view text,
                                                float width, AutowrapMode mode);
    /// `line` cut so that it and a trailing "…" fit in `width` (unchanged when it fits).
    static std::string trim_with_ellipsis(const Font& font, int size, std::string_view line, float width);
};

}  // namespace eng
