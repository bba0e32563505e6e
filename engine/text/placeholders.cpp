#include "engine/text/placeholders.h"

namespace eng {

std::string format_placeholders(std::string_view text, const Dictionary& values) {
    std::string out;
    std::size_t i = 0;
    // The first '}' after the current '{': every '{' before it shares it, so a text of many '{' is read
    // once, not once per brace.
    std::size_t close = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        if (close <= open) close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        out += text.substr(i, open - i);
        // A value's own braces are not read again, so a placeholder cannot fill itself.
        if (values.has(Variant(name))) {
            out += values.get(Variant(name)).as_string();
            i = close + 1;
        } else {
            out += '{';
            i = open + 1;
        }
    }
    out += text.substr(i);
    return out;
}

}  // namespace eng
