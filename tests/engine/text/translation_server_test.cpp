/*
 * Checks how the translation server picks a message for a key, and how it announces locale
 * changes. A lookup goes from the table of the current locale, matched exactly or by language, to
 * the fallback locale and at last to the key itself. The server's state is static and shared by
 * the tests, so they clear it around their work. Further tests cover the key listener, locale
 * names, digits, placeholders and the project's own translation tables.
 */
#include "engine/text/translation_server.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/project_settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/placeholders.h"

using namespace eng;

namespace {

// Clearing before and after keeps tables, listeners and locale from leaking between tests. Parsing
// returns one table per language column, and the empty pt_BR cell for "bye" is there to test a
// missing message.
struct TranslationServerTest : testing::Test {
    void SetUp() override {
        TranslationServer::clear();
        for (const auto& table : Translation::parse_csv("keys,en,pt_BR,fr\n"
                                                        "hello,Hello,Olá,Bonjour\n"
                                                        "bye,Bye,,Au revoir\n",
                                                        "main"))
            TranslationServer::add_translation(table);
        for (const auto& table : Translation::parse_csv("keys,pos\nhello,[wave]\n", "extra"))
            TranslationServer::add_translation(table);
    }
    void TearDown() override { TranslationServer::clear(); }
};

class TranslationListener : public Node {
public:
    int changes = 0;

protected:
    // The comparison adds 1 for a translation change and 0 for other notifications, such as those
    // sent when the node enters the tree.
    void _notification(int what) override { changes += what == NOTIFICATION_TRANSLATION_CHANGED; }
};

}  // namespace

TEST_F(TranslationServerTest, LocalesMatchExactlyThenByLanguage) {
    struct Case {
        const char* locale;
        const char* hello;
        const char* bye;
    };
    // pt and pt-PT have no table of their own and reach pt_BR by language, as fr_CA reaches fr. An
    // empty cell counts as missing, so "bye" in pt_BR gives the key. No table matches de, so its
    // keys come back too.
    const Case cases[] = {
        {"en", "Hello", "Bye"},   {"pt_BR", "Olá", "bye"},           {"pt", "Olá", "bye"},
        {"pt-PT", "Olá", "bye"},  {"fr_CA", "Bonjour", "Au revoir"}, {"de", "hello", "bye"},
        {"pos", "[wave]", "bye"},
    };
    for (const Case& c : cases) {
        TranslationServer::set_locale(c.locale);
        EXPECT_EQ(tr("hello"), c.hello) << c.locale;
        EXPECT_EQ(tr("bye"), c.bye) << c.locale;
        EXPECT_EQ(tr("missing"), "missing") << c.locale;
    }
}

TEST_F(TranslationServerTest, ATableNamedInAnyCaseAnswersForItsLanguage) {
    // The odd spelling is deliberate: the name must be normalised before its language part can
    // match "de".
    auto table = std::make_shared<Translation>("DE-at");
    table->add_message("hello", "Servus");
    TranslationServer::add_translation(table);
    TranslationServer::set_locale("de");
    EXPECT_EQ(tr("hello"), "Servus");
    EXPECT_EQ(TranslationServer::translate_view("hello"), "Servus");
    const std::string_view missing = "missing";
    // The same address shows that the view points into the caller's key, with no copy made. Such a
    // view is valid only as long as the key's own storage.
    EXPECT_EQ(TranslationServer::translate_view(missing).data(), missing.data()) << "the key itself";
    TranslationServer::set_locale("en");
    EXPECT_EQ(TranslationServer::translate_view("hello"), "Hello");
}

TEST_F(TranslationServerTest, AFallbackLocaleAnswersBeforeTheKeyButNamesNoTable) {
    TranslationServer::set_fallback_locale("en");
    TranslationServer::set_locale("de_DE");
    EXPECT_EQ(TranslationServer::get_locale(), "de_DE");
    EXPECT_EQ(tr("hello"), "Hello");
    EXPECT_EQ(tr("missing"), "missing");
    // The fallback serves messages but not table lookups, so this result can be null even while tr
    // finds a text.
    EXPECT_EQ(TranslationServer::get_translation_object("de_DE"), nullptr);
    TranslationServer::set_locale("pt_BR");
    EXPECT_EQ(tr("hello"), "Olá");
    EXPECT_EQ(tr("bye"), "Bye") << "a message the locale's table lacks";
}

TEST_F(TranslationServerTest, AKeyListenerHearsEveryKeyAskedUntilItIsTakenAway) {
    std::vector<std::string> heard;
    TranslationServer::set_key_listener([&](std::string_view key) { heard.emplace_back(key); });
    // No locale is set in this test, so the English answer relies on the locale that clearing
    // leaves behind.
    EXPECT_EQ(tr("hello"), "Hello");
    EXPECT_EQ(tr("missing"), "missing");
    // An empty function takes the listener away. It must go before the vector it captures by
    // reference does, or a later lookup would write to a dead object.
    TranslationServer::set_key_listener({});
    EXPECT_EQ(tr("bye"), "Bye");
    EXPECT_EQ(heard, (std::vector<std::string>{"hello", "missing"}));
}

// This test does without the fixture so that it can start with no tables, where a lookup simply
// returns the key.
TEST(TranslationServerLookUp, ATableOrAListenerTurnsTheLookUpOnAndTakingThemAwayTurnsItOff) {
    TranslationServer::clear();
    EXPECT_EQ(tr("hello"), "hello");
    std::vector<std::string> heard;
    TranslationServer::set_key_listener([&](std::string_view key) { heard.emplace_back(key); });
    // The listener hears the key although no table is loaded. It is the one call made while the
    // listener is set, hence the single entry expected at the end.
    EXPECT_EQ(tr("hello"), "hello");
    TranslationServer::set_key_listener({});
    auto table = std::make_shared<Translation>("en");
    table->add_message("hello", "Hello");
    TranslationServer::add_translation(table);
    EXPECT_EQ(tr("hello"), "Hello");
    TranslationServer::remove_translation(table);
    EXPECT_EQ(tr("hello"), "hello");
    TranslationServer::add_translation(table);
    TranslationServer::clear();
    EXPECT_EQ(tr("hello"), "hello");
    EXPECT_EQ(heard, (std::vector<std::string>{"hello"}));
}

TEST_F(TranslationServerTest, ExtraTablesStandApartFromTheLanguages) {
    TranslationServer::set_locale("pt_BR");
    EXPECT_EQ(TranslationServer::get_translation_object("pos")->get_message("hello"), "[wave]");
    // A lookup by bare language returns the regional table, which still reports its full locale.
    EXPECT_EQ(TranslationServer::get_translation_object("pt")->get_locale(), "pt_BR");
    EXPECT_EQ(TranslationServer::get_translation_object("tags"), nullptr);
    // Locales are listed in the order their tables were added, extra tables included.
    EXPECT_EQ(TranslationServer::get_loaded_locales(),
              (std::vector<std::string>{"en", "pt_BR", "fr", "pos"}));
}

TEST_F(TranslationServerTest, ChangingTheLocaleTellsListenersAndTheTree) {
    SceneTree tree;
    auto* node = tree.get_root()->add_new<TranslationListener>();
    std::vector<std::string> heard;
    const auto id =
        TranslationServer::locale_changed.connect([&](const std::string& l) { heard.push_back(l); });
    // The name is normalised to pt_BR before it is compared, so the next call changes nothing and
    // sends no signal. The empty name further down is refused and leaves "en" in place. That makes
    // two changes for four calls.
    TranslationServer::set_locale("pt-br");
    TranslationServer::set_locale("pt_BR");
    TranslationServer::set_locale("en");
    Log::set_console_enabled(false);
    TranslationServer::set_locale("");
    Log::set_console_enabled(true);
    // The signal is static and outlives this test, while its handler refers to a local vector, so
    // it must be disconnected here.
    TranslationServer::locale_changed.disconnect(id);
    EXPECT_EQ(heard, (std::vector<std::string>{"pt_BR", "en"}));
    EXPECT_EQ(node->changes, 2);
    EXPECT_EQ(TranslationServer::get_locale(), "en");
}

TEST(TranslationServerNames, LocaleNamesAndDigits) {
    EXPECT_EQ(TranslationServer::get_locale_name("pt_BR"), "Portuguese (Brazil)");
    EXPECT_EQ(TranslationServer::get_locale_name("en"), "English");
    // An unknown region is shown as its code after the language name. An unknown language gives
    // the whole locale back unchanged.
    EXPECT_EQ(TranslationServer::get_locale_name("fr_QQ"), "French (QQ)");
    EXPECT_EQ(TranslationServer::get_locale_name("xx_YY"), "xx_YY");
    EXPECT_EQ(TranslationServer::format_number("12", "pt_BR"), "12");
    // Digits are swapped one by one for the locale's own, 2 becoming D9 A2, while the minus sign
    // and the point stay. Persian uses a different digit block from Arabic.
    EXPECT_EQ(TranslationServer::format_number("-2.09", "ar"), "-\xD9\xA2.\xD9\xA0\xD9\xA9");
    EXPECT_EQ(TranslationServer::format_number("3", "fa_IR"), "\xDB\xB3");
}

TEST(TranslationServerNames, NamedPlaceholders) {
    // The value of loop looks like a placeholder itself. It must appear as it stands, since
    // inserted text is not searched again.
    const Dictionary values{{"lang", "pt_BR"}, {"msg_count", 3}, {"loop", "{loop}"}};
    EXPECT_EQ(format_placeholders("{lang}: {msg_count} {unknown} {loop}{", values),
              "pt_BR: 3 {unknown} {loop}{");
    // A placeholder starts at the last opening brace before its name. Two of the three leading
    // braces therefore stay, and "{x" stays because another brace opens before it is closed.
    EXPECT_EQ(format_placeholders("{{{lang}}{x{msg_count}", values), "{{pt_BR}{x3");
}

TEST(TranslationServerContent, EveryShippedLanguageNamesItself) {
    // Settings and tables left by earlier tests are dropped first, so that the project's own
    // configuration decides what is loaded.
    ProjectSettings::reset();
    TranslationServer::clear();
    TranslationServer::load_project_translations();
    EXPECT_EQ(TranslationServer::get_fallback_locale(), "en");
    const std::vector<std::string> locales = TranslationServer::get_loaded_locales();
    EXPECT_EQ(locales, (std::vector<std::string>{"en", "pt_BR"}));
    for (const std::string& locale : locales)
        EXPECT_TRUE(TranslationServer::get_translation_object(locale)->has_message("lang_name")) << locale;
    // These tables are not loaded with the languages and have to be added by hand. Each brings one
    // more locale, so 2 + 3 = 5.
    for (const char* extra : {"pos", "pre", "tags"}) {
        EXPECT_EQ(TranslationServer::add_csv(std::string("res://translations/translation.") + extra + ".csv"),
                  Error::Ok);
    }
    EXPECT_EQ(TranslationServer::get_loaded_locales().size(), 5u);
    // Without the fixture there is no automatic clean-up, so the shipped tables must be removed
    // here.
    TranslationServer::clear();
}
