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
    std::string error;
    const std::optional<Csv::Rows> rows = Csv::parse(text, &error);
    if (!rows) {
        push_error(str("[TRANSLATION] The table ", source, " is broken at ", error));
        return {};
    }
    if (rows->empty() || rows->front().size() < 2) {
        push_error(str("[TRANSLATION] The table ", source, " names no locale in its first row"));
        return {};
    }
    const std::vector<std::string>& header = rows->front();
    std::vector<std::shared_ptr<Translation>> columns(header.size());
    std::vector<std::shared_ptr<Translation>> tables;
    for (std::size_t c = 1; c < header.size(); ++c) {
        if (header[c].empty() || header[c].front() == '_') continue;
        columns[c] = std::make_shared<Translation>(TranslationServer::standardize_locale(header[c]));
        tables.push_back(columns[c]);
    }
    for (std::size_t r = 1; r < rows->size(); ++r) {
        const std::vector<std::string>& row = (*rows)[r];
        if (row.empty() || row.front().empty()) continue;
        for (std::size_t c = 1; c < row.size() && c < columns.size(); ++c) {
            if (columns[c] && !row[c].empty()) columns[c]->add_message(row.front(), row[c]);
        }
    }
    return tables;
}

void Translation::add_message(std::string key, std::string message) {
    _messages.insert_or_assign(std::move(key), std::move(message));
}

bool Translation::has_message(std::string_view key) const {
    return _messages.find(key) != _messages.end();
}

std::string Translation::get_message(std::string_view key) const {
    auto it = _messages.find(key);
    return it == _messages.end() ? std::string() : it->second;
}

}  // namespace eng
