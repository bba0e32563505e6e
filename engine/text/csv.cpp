#include "engine/text/csv.h"

#include "engine/core/str.h"

namespace eng {

std::optional<Csv::Rows> Csv::parse(std::string_view text, std::string* error) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Rows rows;
    std::vector<std::string> row;
    std::string field;
    int line = 1;
    int quote_line = 0;
    bool quoted = false;
    bool after_quote = false;  // a quoted field ended: only a separator may follow
    const auto end_row = [&] {
        row.push_back(std::move(field));
        field.clear();
        rows.push_back(std::move(row));
        row.clear();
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
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            after_quote = false;
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r') ++i;
            end_row();
            after_quote = false;
            ++line;
        } else if (after_quote) {
            if (error) *error = str("line ", line, ": text after a closing quote");
            return std::nullopt;
        } else if (c == '"' && field.empty()) {
            quoted = true;
            quote_line = line;
        } else {
            field += c;
        }
    }
    if (quoted) {
        if (error) *error = str("line ", quote_line, ": a quote is never closed");
        return std::nullopt;
    }
    if (!field.empty() || !row.empty() || after_quote) end_row();
    return rows;
}

}  // namespace eng
