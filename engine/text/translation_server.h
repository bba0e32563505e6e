#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/io/error.h"
#include "engine/text/translation.h"

namespace eng {

/// The game's messages in the current locale. A locale finds the tables of exactly its code first, then
/// those of its language ("pt" and "pt_PT" find "pt_BR" when nothing closer is loaded), then those of the
/// fallback locale, so that a locale no table serves still reads as words rather than keys. Changing the
/// locale emits `locale_changed` and sends the translation-changed notification through the main tree.
/// Used from the main thread only.
class TranslationServer {
public:
    /// Name of the project setting that lists the table files loaded at start-up.
    static constexpr const char* TRANSLATIONS_SETTING = "internationalization/locale/translations";
    /// Name of the project setting that names the fallback locale.
    static constexpr const char* FALLBACK_SETTING = "internationalization/locale/fallback";

    /// Adds a table; the tables added first answer first.
    static void add_translation(std::shared_ptr<Translation> translation);
    /// Removes a table added before.
    static void remove_translation(const std::shared_ptr<Translation>& translation);
    /// Adds every table of a table file (one per locale column).
    static Error add_csv(std::string_view path);
    /// Adds the table files that the project settings list and takes their fallback locale.
    static void load_project_translations();
    /// Removes every table, goes back to "en" and drops the fallback (tests start clean).
    static void clear();

    /// Sets the locale whose messages answer when the current locale has none ("" for none: the key).
    static void set_fallback_locale(std::string_view locale);
    /// The fallback locale, "" when there is none.
    static const std::string& get_fallback_locale();

    /// Sets the current locale (written as "pt_BR", "pt-br" or "pt").
    static void set_locale(std::string_view locale);
    /// The current locale, as it was set.
    static const std::string& get_locale();
    /// The message of a key in the current locale, else in the fallback locale, else the key itself.
    static std::string translate(std::string_view key);
    /// The same without a copy: a view of the table's message or of `key`, valid while the tables and
    /// `key` stay as they are.
    static std::string_view translate_view(std::string_view key) { return _plain ? key : look_up(key); }
    /// Hears every key asked of `translate` from now on, whether a table knows it or not (a check of
    /// the texts a run shows); an empty listener stops it. One listener at a time.
    static void set_key_listener(std::function<void(std::string_view)> listener);
    /// The table that answers for a locale (or an extra table's name), or null; the fallback plays no part.
    static std::shared_ptr<Translation> get_translation_object(std::string_view locale);
    /// The locales of the loaded tables, each once, in the order they were added.
    static std::vector<std::string> get_loaded_locales();

    /// "pt-br" and "PT_br" as "pt_BR": language in lower case, country in upper case.
    static std::string standardize_locale(std::string_view locale);
    /// The language part of a locale ("pt" of "pt_BR").
    static std::string get_language(std::string_view locale);
    /// The name of a locale in English ("Portuguese (Brazil)"); an unknown one comes back as its code.
    static std::string get_locale_name(std::string_view locale);
    /// A number's text written with the digits of a locale (the current one when empty).
    static std::string format_number(std::string_view number, std::string_view locale = "");

    /// Emitted with the new locale whenever it changes.
    static inline Signal<std::string> locale_changed;

private:
    // translate_view with tables or a listener: tells the listener and searches the tables.
    static std::string_view look_up(std::string_view key);
    // Sets _plain after a change of the tables or the listener.
    static void update_plain();

    // No table is loaded and no listener hears the keys, so every key is its own message: the common case
    // of a measure or draw of a text, answered without a call.
    static inline bool _plain = true;
};

/// The message of a key in the current locale, or the key.
inline std::string tr(std::string_view key) {
    return TranslationServer::translate(key);
}

}  // namespace eng
