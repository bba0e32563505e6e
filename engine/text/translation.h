#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// The messages of one locale by key. Extra tables are translations whose locale is a made-up name
/// ("pre", "pos", "tags"), so they never answer for a language.
class Translation {
public:
    /// An empty table without a locale.
    Translation() = default;
    /// An empty table for a locale.
    explicit Translation(std::string locale) : _locale(std::move(locale)) {}

    /// Reads a table file: the first row names the columns, the first column holds the keys and each
    /// further column is one locale's messages. Columns with an empty name or one starting with "_" are
    /// notes and skipped, as are rows without a key and empty messages. A broken row is left out with
    /// an error; a row whose field count differs from the first row's, or that repeats a key (the later
    /// row wins), gets a warning. Pushes an error and answers nothing when the file is missing or its
    /// first row names no locale.
    static std::vector<std::shared_ptr<Translation>> load_csv(std::string_view path);
    /// The same from the text of a table; `source` names it in errors.
    static std::vector<std::shared_ptr<Translation>> parse_csv(std::string_view text,
                                                               std::string_view source);

    /// The locale code the messages are in.
    const std::string& get_locale() const { return _locale; }
    /// Sets the locale code.
    void set_locale(std::string locale) { _locale = std::move(locale); }
    /// Sets a message.
    void add_message(std::string key, std::string message);
    /// Whether the table holds a message for the key.
    bool has_message(std::string_view key) const;
    /// The message of the key, or "" when there is none.
    std::string get_message(std::string_view key) const;
    /// The message of the key, or null when there is none (valid until the message changes).
    const std::string* find_message(std::string_view key) const;
    /// How many messages the table holds.
    std::size_t get_message_count() const { return _messages.size(); }

private:
    std::string _locale;
    std::map<std::string, std::string, std::less<>> _messages;
};

}  // namespace eng
