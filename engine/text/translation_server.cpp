/*
 * Keeps the message tables, the current and fallback locales and the key listener in one
 * process-wide State and answers keys from it. Table files become tables through
 * Translation::load_csv and join an ordered list, which look_up searches by how closely match
 * ranks each table's locale. Locale codes given by callers pass through standardize_locale before
 * they are stored or compared. Whatever changes the tables or the listener must call update_plain,
 * because the inline translate_view skips look_up while _plain is true.
 */
#include "engine/text/translation_server.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/project_settings.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace eng {

namespace {

struct State {
    std::vector<std::shared_ptr<Translation>> translations;
    std::string locale = "en";
    std::string fallback;
    std::function<void(std::string_view)> key_listener;
};

// The static is built on first use, so code that runs during static initialization can already add
// tables.
State& state() {
    static State s;
    return s;
}

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fa", "Persian"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nb", "Norwegian Bokmål"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"ur", "Urdu"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese"},
};

constexpr std::pair<std::string_view, std::string_view> kCountries[] = {
    {"AR", "Argentina"}, {"AU", "Australia"},   {"AT", "Austria"},     {"BE", "Belgium"},
    {"BR", "Brazil"},    {"CA", "Canada"},      {"CH", "Switzerland"}, {"CN", "China"},
    {"DE", "Germany"},   {"ES", "Spain"},       {"FR", "France"},      {"GB", "United Kingdom"},
    {"HK", "Hong Kong"}, {"IE", "Ireland"},     {"IN", "India"},       {"IT", "Italy"},
    {"JP", "Japan"},     {"KR", "South Korea"}, {"MX", "Mexico"},      {"NL", "Netherlands"},
    {"PT", "Portugal"},  {"RU", "Russia"},      {"TW", "Taiwan"},      {"US", "United States"},
};

// Where a locale writes its digits other than as 0-9: the UTF-8 of its zero, whose last byte counts up.
constexpr std::pair<std::string_view, std::string_view> kDigitZeros[] = {
    {"ar", "\xD9\xA0"},  // U+0660
    {"fa", "\xDB\xB0"},  // U+06F0
    {"ur", "\xDB\xB0"},
};

// Gives an empty view for an unknown key. The view found refers to the table's literals and not to
// `key`, so it outlives a temporary key such as the one format_number passes.
template <std::size_t N>
std::string_view lookup(const std::pair<std::string_view, std::string_view> (&table)[N],
                        std::string_view key) {
    for (const auto& [k, v] : table) {
        if (k == key) return v;
    }
    return {};
}

// ASCII only and independent of the C locale: other bytes, such as those of UTF-8 letters, pass
// unchanged.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The language part of a locale as `get_language` gives it ("pt" of "PT-br"), without making a string.
std::string_view language_of(std::string_view locale) {
    // Without a separator find_first_of gives npos, which min cuts to the size, so "pt" comes back
    // whole.
    return locale.substr(0, std::min(locale.find_first_of("-_"), locale.size()));
}

// 2 for the same locale, 1 for the same language, 0 otherwise.
int match(std::string_view wanted, std::string_view table) {
    if (wanted == table) return 2;
    const std::string_view a = language_of(wanted);
    const std::string_view b = language_of(table);
    // Passing both ends makes the lengths count too, so a language that is only the start of
    // another does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); })
               ? 1
               : 0;
}

void notify_locale_changed(const std::string& locale) {
    TranslationServer::locale_changed.emit(locale);
    // Signal handlers run before the nodes are notified; without a main tree only the signal goes
    // out.
    if (SceneTree* tree = SceneTree::get_main())
        tree->propagate_notification(Node::NOTIFICATION_TRANSLATION_CHANGED);
}

}  // namespace

void TranslationServer::add_translation(std::shared_ptr<Translation> translation) {
    // A null table must not get in: the searches dereference each entry unchecked.
    assert(translation);
    std::vector<std::shared_ptr<Translation>>& list = state().translations;
    // Tables are told apart by pointer: adding the same object again keeps its first place, while
    // two objects for one locale both stay and are asked in turn.
    if (std::find(list.begin(), list.end(), translation) == list.end())
        list.push_back(std::move(translation));
    update_plain();
}

void TranslationServer::remove_translation(const std::shared_ptr<Translation>& translation) {
    std::erase(state().translations, translation);
    update_plain();
}

Error TranslationServer::add_csv(std::string_view path) {
    std::vector<std::shared_ptr<Translation>> tables = Translation::load_csv(path);
    if (tables.empty()) return Error::Failed;
    for (std::shared_ptr<Translation>& table : tables) add_translation(std::move(table));
    return Error::Ok;
}

void TranslationServer::load_project_translations() {
    const Variant files = ProjectSettings::get_setting(TRANSLATIONS_SETTING);
    // A file that fails to load adds nothing and does not stop the ones after it.
    for (const Variant& file : files.as_array()) add_csv(file.as_string());
    set_fallback_locale(ProjectSettings::get_setting(FALLBACK_SETTING, Variant("")).as_string());
}

void TranslationServer::clear() {
    state().translations.clear();
    // The listener survives, so _plain turns true here only when none is set.
    update_plain();
    // Written directly rather than through set_locale, so no locale_changed or notification goes
    // out.
    state().locale = "en";
    state().fallback.clear();
}

void TranslationServer::set_fallback_locale(std::string_view locale) {
    state().fallback = standardize_locale(locale);
}

const std::string& TranslationServer::get_fallback_locale() {
    return state().fallback;
}

void TranslationServer::set_locale(std::string_view locale) {
    std::string standard = standardize_locale(locale);
    if (standard.empty()) {
        push_error("[TRANSLATION] An empty locale was set: the locale stays " + state().locale);
        return;
    }
    // Compared after standardizing, so setting "pt-br" while "pt_BR" is current notifies nobody.
    if (standard == state().locale) return;
    // Stored before the notification, so handlers that call translate already search under the new
    // locale.
    state().locale = std::move(standard);
    notify_locale_changed(state().locale);
}

const std::string& TranslationServer::get_locale() {
    return state().locale;
}

std::string TranslationServer::translate(std::string_view key) {
    return std::string(translate_view(key));
}

void TranslationServer::update_plain() {
    _plain = state().translations.empty() && !state().key_listener;
}

std::string_view TranslationServer::look_up(std::string_view key) {
    const State& s = state();
    // Comes before the return for no tables, so the listener also hears keys when nothing is
    // loaded.
    if (s.key_listener) s.key_listener(key);
    if (s.translations.empty()) return key;
    // With locale "pt_PT", fallback "en" and tables "en" and "pt_BR", the exact pass for "pt_PT"
    // finds nothing, the language pass asks "pt_BR", and only a key missing there reaches "en". A
    // table without the key does not end the search; the next one of the same rank is asked.
    for (const std::string* locale : {&s.locale, &s.fallback}) {
        // An empty code would match a table that has no locale, so it is skipped.
        if (locale->empty()) continue;
        for (int wanted = 2; wanted >= 1; --wanted) {
            for (const std::shared_ptr<Translation>& t : s.translations) {
                if (match(*locale, t->get_locale()) != wanted) continue;
                if (const std::string* message = t->find_message(key)) return *message;
            }
        }
    }
    return key;
}

void TranslationServer::set_key_listener(std::function<void(std::string_view)> listener) {
    state().key_listener = std::move(listener);
    update_plain();
}

std::shared_ptr<Translation> TranslationServer::get_translation_object(std::string_view locale) {
    const std::string wanted = standardize_locale(locale);
    std::shared_ptr<Translation> best;
    int best_score = 0;
    for (const std::shared_ptr<Translation>& t : state().translations) {
        const int score = match(wanted, t->get_locale());
        // Strictly greater, so the first added of equally close tables wins and a score of 0
        // leaves the result null.
        if (score > best_score) {
            best = t;
            best_score = score;
        }
    }
    return best;
}

std::vector<std::string> TranslationServer::get_loaded_locales() {
    std::vector<std::string> locales;
    for (const std::shared_ptr<Translation>& t : state().translations) {
        if (std::find(locales.begin(), locales.end(), t->get_locale()) == locales.end())
            locales.push_back(t->get_locale());
    }
    return locales;
}

// The first separator switches from lower to upper case and a second one ends the code: "PT-br-x"
// gives "pt_BR". Either separator is written as "_", which get_language relies on.
std::string TranslationServer::standardize_locale(std::string_view locale) {
    std::string out;
    bool country = false;
    for (char c : locale) {
        if (c == '-' || c == '_') {
            if (country) break;
            country = true;
            out += '_';
        } else {
            out += country ? upper(c) : lower(c);
        }
    }
    // A separator with nothing after it is dropped, so "pt-" and "pt--br" both give "pt".
    if (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

std::string TranslationServer::get_language(std::string_view locale) {
    const std::string standard = standardize_locale(locale);
    return standard.substr(0, standard.find('_'));
}

std::string TranslationServer::get_locale_name(std::string_view locale) {
    const std::string standard = standardize_locale(locale);
    const std::string language = get_language(standard);
    const std::string_view language_name = lookup(kLanguages, language);
    if (language_name.empty()) return std::string(locale);
    std::string name(language_name);
    // A longer code has a country after the "_", which the + 1 skips. A country not in the table
    // shows as its code: "pt_xx" becomes "Portuguese (XX)".
    if (language.size() < standard.size()) {
        const std::string_view country = std::string_view(standard).substr(language.size() + 1);
        const std::string_view country_name = lookup(kCountries, country);
        name += str(" (", country_name.empty() ? country : country_name, ")");
    }
    return name;
}

std::string TranslationServer::format_number(std::string_view number, std::string_view locale) {
    const std::string_view zero = lookup(kDigitZeros, get_language(locale.empty() ? get_locale() : locale));
    if (zero.empty()) return std::string(number);
    std::string out;
    for (char c : number) {
        if (c >= '0' && c <= '9') {
            out += zero.substr(0, zero.size() - 1);
            // Only the last byte changes: for "ar" a '7' keeps the first byte and turns A0 into
            // A7. This needs a zero whose last byte can grow by 9 without a carry. Signs and
            // separators are copied as they are.
            out += char(zero.back() + (c - '0'));
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace eng
