/*
 * Turns CSV text into a header and rows of the header's width. Loading and reimporting share one
 * path: the file's text goes through `from_csv` into a temporary table, whose columns and rows are
 * then moved over, leaving `source_path` untouched.
 */
#include "engine/text/spreadsheet_table.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/error.h"
#include "engine/io/file_access.h"
#include "engine/text/csv.h"

namespace eng {

SpreadsheetTable SpreadsheetTable::from_csv(std::string_view text) {
    Csv::Table csv = Csv::parse(text);
    for (const std::string& error : csv.errors) push_error(str("[SpreadsheetTable] ", error));
    SpreadsheetTable table;
    for (Csv::Row& row : csv.rows) {
        const bool blank = std::all_of(row.fields.begin(), row.fields.end(),
                                       [](const std::string& field) { return field.empty(); });
        if (blank) continue;
        if (table.columns.empty()) {
            table.columns = std::move(row.fields);
            continue;
        }
        // With three columns, a row "a,b" gains an empty third text and "a,b,c,d" loses "d".
        row.fields.resize(table.columns.size());
        table.rows.push_back(std::move(row.fields));
    }
    return table;
}

std::shared_ptr<SpreadsheetTable> SpreadsheetTable::load(std::string_view path) {
    auto table = std::make_shared<SpreadsheetTable>();
    table->source_path = std::string(path);
    table->reimport();
    return table;
}

void SpreadsheetTable::reimport() {
    if (source_path.empty()) return;
    Error error = Error::Ok;
    const std::string text = FileAccess::get_file_as_string(source_path, &error);
    SpreadsheetTable read;
    if (error != Error::Ok)
        push_error(str("[SpreadsheetTable] Cannot read '", source_path, "'"));
    else
        read = from_csv(text);
    // After a failed read `read` is still empty, so the previous contents are cleared, not kept.
    columns = std::move(read.columns);
    rows = std::move(read.rows);
}

}  // namespace eng
