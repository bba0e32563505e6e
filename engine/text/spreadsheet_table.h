#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A table imported from a spreadsheet's comma-separated text: the first row names the columns and every
/// further row holds one text per column, in column order. A table read from a file remembers its path and
/// can be read again.
class SpreadsheetTable {
public:
    /// The column names, in order.
    std::vector<std::string> columns;
    /// One text per column for each row (short rows are padded with empty texts, extra fields dropped);
    /// blank lines make no row.
    std::vector<std::vector<std::string>> rows;
    /// The file the table was read from ("" for a table made from text).
    std::string source_path;

    /// A table from CSV text; broken rows are reported on the error channel and left out.
    static SpreadsheetTable from_csv(std::string_view text);
    /// The table in the file at `path`; an unreadable file gives an empty table and one error line.
    static std::shared_ptr<SpreadsheetTable> load(std::string_view path);
    /// Reads the file again; a table made from text keeps what it has.
    void reimport();
};

}  // namespace eng
