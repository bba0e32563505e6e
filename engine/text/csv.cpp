#include "engine/text/csv.h"

#include "engine/core/str.h"

namespace eng {

namespace {

bool is_blank(std::string_view field) {
    return field.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

Csv::Table Csv::parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Table table;
    Row row;
    std::string field;
    int line = 1;
    int quote_line = 0;
    bool quoted = false;
    bool after_quote = false;  // a quoted field ended: only a separator or a line end may follow
    bool broken = false;       // read on to the row's end all the same, so the next row starts right
    // Ends the row; `line` is already the line the next row starts on.
    const auto end_row = [&] {
        row.fields.push_back(std::move(field));
        field.clear();
        if (!broken) table.rows.push_back(std::move(row));
        row = Row{line, {}};
        after_quote = false;
        broken = false;
    };
    const auto is_line_end = [&](std::size_t i) {
        return text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
                after_quote = true;
            } else {
                if (is_line_end(i)) ++line;
                field += c;
            }
            continue;
        }
        if (c == ',') {
            row.fields.push_back(std::move(field));
            field.clear();
            after_quote = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;  // the LF that follows ends the line
        } else if (is_line_end(i)) {
            ++line;
            end_row();
        } else if (after_quote) {
            if (!broken)
                table.errors.push_back(
                    str("line ", line, ": text after a closing quote; the row is left out"));
            broken = true;
            after_quote = false;
            field += c;
        } else if (c == '"' && is_blank(field)) {
            field.clear();
            quoted = true;
            quote_line = line;
        } else {
            field += c;
        }
    }
    if (quoted) {
        table.errors.push_back(
            str("line ", quote_line, ": a quote is never closed; the rows from there on are left out"));
        return table;
    }
    if (!field.empty() || !row.fields.empty() || after_quote || broken) end_row();
    return table;
}

}  // namespace eng
