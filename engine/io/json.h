#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/variant.h"

namespace eng {

/// JSON text to and from variants. Integers stay integers and numbers with a fraction or exponent stay
/// floats; objects become dictionaries (their keys in byte order, a repeated key keeping its last value)
/// and arrays arrays.
class JSON {
public:
    /// The value of the text, or nullopt when the text is not valid JSON (nothing is thrown), so that a
    /// stored null (a nil value) stays apart from a damaged text. A text that holds a NUL byte is not valid.
    static std::optional<Variant> parse(std::string_view text);
    /// `parse` with nil for a text that is not valid JSON.
    static Variant parse_string(std::string_view text);
    /// Compact text of a value with the keys of every object sorted. Invalid UTF-8 in strings becomes
    /// U+FFFD; dictionary keys are written as their text; floats that are not finite become null;
    /// vectors, colours and objects are written as their text.
    static std::string stringify(const Variant& value);
};

}  // namespace eng
