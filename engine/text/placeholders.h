#pragma once

#include <string>
#include <string_view>

#include "engine/core/variant.h"

namespace eng {

/// Fills named placeholders: each "{name}" whose name is a key of `values` becomes that value's text;
/// other braces stay as they are ("{lang}" with {"lang": "pt_BR"} gives "pt_BR").
std::string format_placeholders(std::string_view text, const Dictionary& values);

}  // namespace eng
