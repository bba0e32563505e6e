/*
 * Slides a window along the text and compares it with the word, folding only A to Z, so other
 * bytes must match exactly.
 */
#include "engine/core/str_case.h"

namespace eng {

bool contains_nocase(std::string_view text, std::string_view word) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    // Adding on the left keeps the unsigned sizes from wrapping when the word is longer; an empty
    // word matches at once, even in empty text.
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < word.size() && lower(text[at + i]) == lower(word[i])) ++i;
        if (i == word.size()) return true;
    }
    return false;
}

}  // namespace eng
