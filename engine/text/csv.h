#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Comma-separated tables as spreadsheets write them: a field in double quotes may hold commas, line
/// breaks and doubled quotes ("" for one); lines end in LF or CRLF; a leading byte-order mark is skipped.
class Csv {
public:
    /// A table as rows of fields.
    using Rows = std::vector<std::vector<std::string>>;

    /// The rows of the text, or nullopt with `error` telling where the text is broken.
    static std::optional<Rows> parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace eng
