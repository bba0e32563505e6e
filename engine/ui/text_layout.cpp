/*
 * Breaks text into lines and shortens lines by measuring them with a font. break_lines splits at
 * line breaks and hands each paragraph to wrap_paragraph, which appends its lines to the shared
 * result. trim_with_ellipsis works alone on a single line.
 */
#include "engine/ui/text_layout.h"

#include "engine/text/font.h"

namespace eng {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// Appends to `lines` the pieces of one paragraph (no line breaks inside) that fit `width`.
void wrap_paragraph(const Font& font, int size, std::string_view text, float width, AutowrapMode mode,
                    std::vector<std::string>& lines) {
    // An empty paragraph still gives a line, so "a\n\nb" becomes three lines and empty text one.
    if (mode == AutowrapMode::Off || text.empty()) {
        lines.emplace_back(text);
        return;
    }
    std::string line;
    float line_width = 0.0f;
    char32_t last = 0;
    std::size_t pos = 0;
    auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(std::move(line));
        // A moved-from string has no guaranteed content, so it is cleared before reuse.
        line.clear();
        line_width = 0.0f;
        // Without a previous character, the next line starts with no kerning.
        last = 0;
    };
    // Adds one piece that is known to fit or has to go on a line of its own.
    auto add_chars = [&](std::string_view piece, bool split_inside) {
        std::size_t at = 0;
        while (at < piece.size()) {
            std::size_t next = at;
            const char32_t c = utf8_next(piece, next);
            const float advance =
                font.get_char_advance(c, size) + (last ? font.get_kerning(last, c, size) : 0.0f);
            // The check for an empty line puts at least one character on each line, even if it is
            // wider than the width.
            if (split_inside && !line.empty() && line_width + advance > width) flush();
            line.append(piece.substr(at, next - at));
            line_width += advance;
            last = c;
            at = next;
        }
    };
    if (mode == AutowrapMode::Arbitrary) {
        add_chars(text, true);
        if (!line.empty()) flush();
        return;
    }
    while (pos < text.size()) {
        // A word with the spaces that follow it.
        std::size_t word_end = text.find(' ', pos);
        if (word_end == std::string_view::npos) word_end = text.size();
        std::size_t spaces_end = text.find_first_not_of(' ', word_end);
        if (spaces_end == std::string_view::npos) spaces_end = text.size();
        const std::string_view word = text.substr(pos, word_end - pos);
        const std::string_view spaces = text.substr(word_end, spaces_end - word_end);
        const float word_width = font.get_string_width(word, size);
        // Only the word has to fit, not the spaces after it. At 10 pixels a character and a width
        // of 50, "aaa bb c" reaches 40 after "aaa "; "bb" would make 60, so it wraps, giving "aaa"
        // and "bb c".
        if (!line.empty() && line_width + word_width > width) flush();
        const bool too_wide = word_width > width;
        // Only WordSmart splits a word, and only one too wide for a whole line: with the same
        // numbers "abcdefg" becomes "abcde" and "fg".
        add_chars(word, mode == AutowrapMode::WordSmart && too_wide);
        add_chars(spaces, false);
        pos = spaces_end;
    }
    if (!line.empty() || lines.empty()) flush();
}

}  // namespace

std::vector<std::string> TextLayout::break_lines(const Font& font, int size, std::string_view text,
                                                 float width, AutowrapMode mode) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        wrap_paragraph(font, size, paragraph, width, mode, lines);
        if (end == std::string_view::npos) break;
        // After a final line break start equals the text's size, which find and substr accept, and
        // one last empty line is added.
        start = end + 1;
    }
    return lines;
}

std::string TextLayout::trim_with_ellipsis(const Font& font, int size, std::string_view line, float width) {
    if (font.get_string_width(line, size) <= width) return std::string(line);
    // Can be negative when the ellipsis alone is too wide; the loop then stops at the first
    // character and only the ellipsis is returned.
    const float budget = width - font.get_string_width(kEllipsis, size);
    std::string out;
    std::size_t pos = 0;
    while (pos < line.size()) {
        std::size_t next = pos;
        utf8_next(line, next);
        // Measures the whole prefix each time, so kerning counts. With every character and the
        // ellipsis 10 wide and a width of 50, the budget is 40 and "abcdefg" becomes "abcd…".
        if (font.get_string_width(line.substr(0, next), size) > budget) break;
        pos = next;
    }
    out.assign(line.substr(0, pos));
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out.append(kEllipsis);
    return out;
}

}  // namespace eng
