#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Comma-separated tables as spreadsheets write them: a field in double quotes may hold commas, line
/// breaks and doubled quotes ("" for one), and spaces before its opening quote are dropped; lines end in
/// LF, CRLF or a lone CR; a leading byte-order mark is skipped.
class Csv {
public:
    /// One row of a table and the line of the text it starts on (the first line is 1).
    struct Row {
        int line = 1;
        std::vector<std::string> fields;

        bool operator==(const Row&) const = default;
    };

    /// The rows that read well and a line for each broken place ("line 4: ...").
    struct Table {
        std::vector<Row> rows;
        std::vector<std::string> errors;
    };

    /// Reads a table. A broken row (text after a closing quote) is left out; a quote that is never
    /// closed leaves out its row and everything after it.
    static Table parse(std::string_view text);
};

}  // namespace eng
