/*
 * Builds one message table per locale from CSV text whose first row names the locales and whose
 * first column holds the keys. Loading reads the file and hands its text to `parse_csv`, which
 * reports problems and fills the tables through `add_message`. Lookups then go by key through
 * `find_message`.
 */
#include "engine/text/translation.h"

#include "engine/core/log.h"
#include "engine/io/file_access.h"
#include "engine/text/csv.h"
#include "engine/text/translation_server.h"

namespace eng {

std::vector<std::shared_ptr<Translation>> Translation::load_csv(std::string_view path) {
    Error error = Error::Ok;
    const std::string text = FileAccess::get_file_as_string(path, &error);
    if (error != Error::Ok) {
        push_error(str("[TRANSLATION] Cannot read the table ", path, ": ", error_name(error)));
        return {};
    }
    return parse_csv(text, path);
}

std::vector<std::shared_ptr<Translation>> Translation::parse_csv(std::string_view text,
                                                                 std::string_view source) {
    const Csv::Table table = Csv::parse(text);
    for (const std::string& error : table.errors)
        push_error(str("[TRANSLATION] The table ", source, " is broken at ", error));
    // A broken first row is left out: the next row must not become the header.
    const bool has_header = !table.rows.empty() && table.rows.front().line == 1;
    if (!has_header || table.rows.front().fields.size() < 2) {
        // A first row such as "key;en;de" parses as a single field containing semicolons, which
        // the error can then point out.
        const bool semicolons =
            has_header && table.rows.front().fields.front().find(';') != std::string::npos;
        push_error(str("[TRANSLATION] The table ", source, " names no locale in its first row",
                       semicolons ? ": its columns are separated by semicolons, not commas" : ""));
        return {};
    }
    const std::vector<std::string>& header = table.rows.front().fields;
    // Indexed by CSV column, with null for a column to skip, while `tables` keeps the real ones in
    // header order. For "key,en,_notes,de" slots 0 and 2 stay null and two tables are returned.
    std::vector<std::shared_ptr<Translation>> columns(header.size());
    std::vector<std::shared_ptr<Translation>> tables;
    for (std::size_t c = 1; c < header.size(); ++c) {
        if (header[c].empty() || header[c].front() == '_') continue;
        columns[c] = std::make_shared<Translation>(TranslationServer::standardize_locale(header[c]));
        tables.push_back(columns[c]);
    }
    // The views point into `table`, which outlives this map, so the keys need no copies.
    std::map<std::string_view, int, std::less<>> key_lines;
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        const Csv::Row& row = table.rows[r];
        const std::string& key = row.fields.front();
        if (key.empty()) continue;
        // A row of the wrong length is still used: the loop below stops at the shorter of row and
        // header.
        if (row.fields.size() != header.size()) {
            push_warning(str("[TRANSLATION] The table ", source, " has ", row.fields.size(),
                             " fields at line ", row.line, " (key \"", key, "\") where its first row has ",
                             header.size()));
        }
        const auto [seen, first] = key_lines.try_emplace(key, row.line);
        if (!first) {
            push_warning(str("[TRANSLATION] The table ", source, " repeats the key \"", key, "\" at line ",
                             row.line, " (also at line ", seen->second, "): the later row wins"));
            // A third occurrence is thus reported against the second, not the first.
            seen->second = row.line;
        }
        for (std::size_t c = 1; c < row.fields.size() && c < columns.size(); ++c) {
            // An empty cell adds nothing, so a repeated key keeps its earlier message for that
            // locale.
            if (columns[c] && !row.fields[c].empty()) columns[c]->add_message(key, row.fields[c]);
        }
    }
    return tables;
}

void Translation::add_message(std::string key, std::string message) {
    // Replacing an existing entry is what lets a later row win.
    _messages.insert_or_assign(std::move(key), std::move(message));
}

bool Translation::has_message(std::string_view key) const {
    return _messages.find(key) != _messages.end();
}

// Gives an empty string both for a missing key and for an empty message; `find_message` tells them
// apart.
std::string Translation::get_message(std::string_view key) const {
    const std::string* message = find_message(key);
    return message ? *message : std::string();
}

// The result points into `_messages`, so it must not outlive this object.
const std::string* Translation::find_message(std::string_view key) const {
    auto it = _messages.find(key);
    return it == _messages.end() ? nullptr : &it->second;
}

}  // namespace eng
