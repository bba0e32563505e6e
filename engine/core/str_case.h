#pragma once

#include <string_view>

namespace eng {

/// Whether `text` contains `word`, ignoring the case of ASCII letters.
bool contains_nocase(std::string_view text, std::string_view word);

}  // namespace eng
