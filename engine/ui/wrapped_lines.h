#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text_layout.h"

namespace eng {

class Font;

/// The lines of a control's text broken at its width, kept until the text, the look or (for wrapping
/// modes) the width changes, so that measuring and drawing in one frame break the text once.
class WrappedLines {
public:
    /// The lines of the text that `text()` gives (asked for only when the lines are broken again) at
    /// `width`; broken again only after `invalidate` or, when `mode` wraps, at another width.
    template <class TextFn>
    const std::vector<std::string>& get(const Font& font, int size, float width, AutowrapMode mode,
                                        TextFn&& text) const {
        if (!_valid || (mode != AutowrapMode::Off && width != _width))
            rebuild(font, size, text(), width, mode);
        return _lines;
    }
    /// Forgets the lines (the text, the font or the mode changed).
    void invalidate() { _valid = false; }

private:
    void rebuild(const Font& font, int size, std::string_view text, float width, AutowrapMode mode) const;

    // First, so that a class that declares its lines after the fields it measures with keeps the flag
    // that every change of its text writes beside them.
    mutable bool _valid = false;
    mutable float _width = -1.0f;
    mutable std::vector<std::string> _lines;
};

}  // namespace eng
