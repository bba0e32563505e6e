/*
 * The tests start a SaveManager, usually a Menu, and a TextManager on in-memory files and three
 * small language tables, then follow a locale from the device or the saved settings to the
 * translated text, the menu row and the languages prompt. A check in the prompt applies and stores
 * its language at once; confirming just closes the prompt. The translation server and the file
 * manager are static, so SetUp and TearDown reset them around each test. `heard` collects the
 * locales the manager announces, which tells its own changes from those made directly on the
 * server.
 */
#include "game/systems/translation/text_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/ui_factory/button_label_pair.h"
#include "game/systems/translation/language_option_button.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/log_capture.h"

namespace {

// Three small languages: "fr" does not name itself.
constexpr const char* TABLES =
    "keys,en,pt_BR,fr\n"
    "lang_name,English,Português,\n"
    "hello,Hello,Olá,Bonjour\n";

// The device's locale, as the operating system reports it, for one test.
class DeviceLocale {
public:
    explicit DeviceLocale(const char* locale) {
        // The old value is copied into a string because setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("LC_ALL")) _old = old;
        ::setenv("LC_ALL", locale, 1);
    }
    ~DeviceLocale() {
        if (_old.empty())
            ::unsetenv("LC_ALL");
        else
            ::setenv("LC_ALL", _old.c_str(), 1);
    }

private:
    // Empty means there was nothing to restore, so a variable that was set but empty ends up
    // unset.
    std::string _old;
};

// The prompts that have not answered yet.
std::vector<PromptWindow*> open_prompts(eng::SceneTree& tree) {
    std::vector<PromptWindow*> open;
    // An answered prompt can still be among the root's children, so being found is not enough to
    // count as open.
    for (PromptWindow* prompt : tree.get_root()->find_children_of_type<PromptWindow>(false))
        if (!prompt->has_reported()) open.push_back(prompt);
    return open;
}

// Returns the first button with exactly this text, or null. The callers use the result without a
// check, so the text they pass must exist in the prompt.
eng::Button* button_of(PromptWindow& prompt, const std::string& text) {
    for (eng::Button* button : prompt.find_children_of_type<eng::Button>())
        if (button->get_text() == text) return button;
    return nullptr;
}

// The check entries' texts and whether each is checked.
std::vector<std::pair<std::string, bool>> check_entries(PromptWindow& prompt) {
    std::vector<std::pair<std::string, bool>> entries;
    for (const PromptEntry& entry : prompt.get_entries())
        if (entry.style == PromptEntry::EntryStyle::ButtonCheck)
            entries.emplace_back(entry.text, button_of(prompt, entry.text)->is_pressed());
    return entries;
}

// `done` is written after the awaited prompt has ended, so it must outlive the coroutine.
eng::Coro<> await_languages(TextManager* text, bool* done) {
    co_await text->show_languages_prompt_await();
    *done = true;
}

class TextManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tables left by an earlier test would change the list of locales, so the server is
        // emptied before these are added in column order: en, pt_BR, fr.
        eng::TranslationServer::clear();
        for (const auto& table : eng::Translation::parse_csv(TABLES, "test"))
            eng::TranslationServer::add_translation(table);
        eng::TranslationServer::set_fallback_locale("en");
        // Settings are read from and written to `files`, which lets a test put a saved language
        // there before start().
        FileManager::set_main_system(files);
    }
    void TearDown() override {
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        FileManager::reset();
        eng::TranslationServer::clear();
    }
    // The start-up's singletons for the language, stepped until the settings have been applied.
    void start(bool with_menu = true) {
        // The settings are kept by the SaveManager, so it is added before the TextManager that
        // loads its language from them.
        tree.add_singleton(std::make_unique<SaveManager>());
        if (with_menu) Menu::add_to(tree);
        auto made = std::make_unique<TextManager>();
        // Connected before the manager enters the tree, so that the locale applied at start-up is
        // heard too.
        made->locale_changed.connect(made.get(),
                                     [this](const std::string& locale) { heard.push_back(locale); });
        manager = tree.add_singleton(std::move(made));
        tree.step_frames(4);
    }
    // Null when no settings save is available; the tests call it after start(), when it is.
    GameSave* settings() const {
        for (GameSave* save : SaveManager::instance.get()->get_available_saves())
            if (save->get_file_name() == SaveManager::_GAME_SETTINGS_NAME) return save;
        return nullptr;
    }
    std::string row_label() const {
        ButtonLabelPair* row = manager->get_language_row();
        return row ? row->get_label_text() : "(no row)";
    }
    // Emits the row button's signal and returns the last open prompt. When the press opens
    // nothing, that is the prompt already showing, or null if there is none.
    PromptWindow* press_row() {
        manager->get_language_row()->get_button()->pressed.emit();
        std::vector<PromptWindow*> prompts = open_prompts(tree);
        return prompts.empty() ? nullptr : prompts.back();
    }

    // Declared first and so destroyed last, the log still captures while the tree is taken down.
    LogCapture log;
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    eng::SceneTree tree;
    TextManager* manager = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TextManagerTest, TheDevicesLocaleAppliesUnstoredUntilTheFirstCheckWritesTheChoice) {
    // The encoding after the dot is dropped: "pt_BR.UTF-8" is applied as "pt_BR".
    DeviceLocale device("pt_BR.UTF-8");
    start();
    EXPECT_EQ(TextManager::get_current_locale(), "pt_BR");
    EXPECT_EQ(heard, std::vector<std::string>{"pt_BR"});
    // A locale taken from the device is a default and not a choice, so the settings hold no
    // language yet.
    EXPECT_FALSE(settings()->has_data(TextManager::SAVE_LANGUAGE));
    EXPECT_EQ(row_label(), "Português");
    EXPECT_EQ(manager->get_language_row()->get_button_text(), "menu_choice_language");
    EXPECT_EQ(log.count("[TEXT MANAGER] Readying"), 1);
    EXPECT_EQ(log.count("[TEXT MANAGER] Loading settings"), 1);

    PromptWindow* prompt = press_row();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->get_title(), "menu_choice_language");
    EXPECT_FALSE(prompt->has_close_button());
    // Every language, the extra tables left out, the current one checked; "fr" is named by its code.
    EXPECT_EQ(check_entries(*prompt), (std::vector<std::pair<std::string, bool>>{
                                          {"English", false}, {"Português", true}, {"fr", false}}));
    // Checking is enough: the prompt has not been confirmed, yet the choice is stored, the text
    // translated and the row renamed.
    button_of(*prompt, "English")->set_pressed(true);
    EXPECT_EQ(settings()->get_data(TextManager::SAVE_LANGUAGE), "en");
    EXPECT_EQ(eng::tr("hello"), "Hello");
    EXPECT_EQ(row_label(), "English");
}

TEST_F(TextManagerTest, EveryCheckAppliesAndStoresAndOnlyTheConfirmationCloses) {
    // A saved language is applied at start-up without asking the device. "fr" has an empty
    // lang_name, so the row shows its code.
    files->files["game_settings"] = R"({"TEXT_MANAGER.LANGUAGE":"fr"})";
    start();
    EXPECT_EQ(eng::tr("hello"), "Bonjour");
    EXPECT_EQ(row_label(), "fr");
    PromptWindow* prompt = press_row();
    ASSERT_NE(prompt, nullptr);
    // press_row returns the last open prompt, so getting the same one back means no second prompt
    // was added.
    EXPECT_EQ(press_row(), prompt) << "a second press while it shows opens nothing";
    EXPECT_EQ(open_prompts(tree).size(), 1u);

    const struct {
        const char* entry;
        const char* stored;
        const char* hello;
    } checks[] = {{"English", "en", "Hello"}, {"Português", "pt_BR", "Olá"}, {"fr", "fr", "Bonjour"}};
    // The last check goes back to "fr", the language at the start, to show that an earlier choice
    // can be made again in the same prompt.
    for (const auto& check : checks) {
        button_of(*prompt, check.entry)->set_pressed(true);
        EXPECT_EQ(settings()->get_data(TextManager::SAVE_LANGUAGE), check.stored);
        EXPECT_EQ(eng::tr("hello"), check.hello);
    }
    // The first "fr" comes from loading the settings and the other three from the checks.
    EXPECT_EQ(heard, (std::vector<std::string>{"fr", "en", "pt_BR", "fr"}));
    button_of(*prompt, "menu_confirm")->pressed.emit();
    EXPECT_FALSE(manager->is_languages_prompt_showing());
    EXPECT_EQ(heard.size(), 4u) << "confirming changes nothing more";
    EXPECT_EQ(settings()->get_data(TextManager::SAVE_LANGUAGE), "fr");
    EXPECT_NE(press_row(), nullptr) << "a new prompt once the last one is confirmed";
}

TEST_F(TextManagerTest, ALocaleNoTableServesKeepsItsCodeAndReadsTheFallback) {
    // No table matches "de", so the current locale and the row keep "de_DE" while the text comes
    // from the fallback, "en".
    DeviceLocale device("de_DE.UTF-8");
    start();
    EXPECT_EQ(TextManager::get_current_locale(), "de_DE");
    EXPECT_EQ(eng::tr("hello"), "Hello");
    EXPECT_EQ(row_label(), "de_DE");
    // There is no table for plain "pt", so the name is taken from pt_BR, which has the same
    // language part.
    EXPECT_EQ(TextManager::get_locale_name("pt"), "Português") << "by language";
    EXPECT_EQ(TextManager::get_locale_name("fr"), "fr");
}

TEST_F(TextManagerTest, TheExtraTablesAreRegisteredInTheirOrderAndNeverOfferedAsLanguages) {
    start();
    // start() adds "pos", "pre" and "tags" after the three test tables. The server lists all six,
    // while the language list leaves these three out.
    EXPECT_EQ(eng::TranslationServer::get_loaded_locales(),
              (std::vector<std::string>{"en", "pt_BR", "fr", "pos", "pre", "tags"}));
    EXPECT_EQ(TextManager::get_language_locales(), (std::vector<std::string>{"en", "pt_BR", "fr"}));
}

TEST_F(TextManagerTest, AFreedRowComesBackWithTheStoredLocaleAppliedAgainAndWaitsForAMenu) {
    files->files["game_settings"] = R"({"TEXT_MANAGER.LANGUAGE":"pt_BR"})";
    start();
    // Set directly on the server, this change is neither stored nor announced. It makes the return
    // to the saved "pt_BR" visible when the row is rebuilt.
    eng::TranslationServer::set_locale("en");
    manager->get_language_row()->queue_free();
    tree.step_frames(2);
    ASSERT_NE(manager->get_language_row(), nullptr);
    EXPECT_EQ(log.count("[TEXT MANAGER] WILL RE-INIT"), 1);
    EXPECT_EQ(TextManager::get_current_locale(), "pt_BR");
    // One entry is from start-up and one from the rebuild; "en" is missing because the manager did
    // not set it.
    EXPECT_EQ(heard, (std::vector<std::string>{"pt_BR", "pt_BR"}));
    // More frames pass to show that the rebuild happens once and does not add a second row.
    tree.step_frames(2);
    EXPECT_EQ(Menu::instance.get()
                  ->get_aggregator({"General", "Language"})
                  ->find_children_of_type<ButtonLabelPair>()
                  .size(),
              1u);
}

TEST_F(TextManagerTest, WithoutAPauseMenuTheLocaleAppliesOnceAndTheRowWaits) {
    // Without a menu the row has no place to go, but the locale must not wait for it. Further
    // frames must not apply it again, which would lengthen `heard`.
    start(false);
    tree.step_frames(5);
    EXPECT_EQ(manager->get_language_row(), nullptr);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(log.count("[TEXT MANAGER] WILL RE-INIT"), 0);
    // Once a menu exists, the next frame builds the row and applies the locale again, which makes
    // the second announcement.
    Menu::add_to(tree);
    tree.step_frames(1);
    EXPECT_NE(manager->get_language_row(), nullptr);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(TextManagerTest, TheAwaitedPromptReturnsOnceConfirmed) {
    start();
    bool returned = false;
    eng::start(await_languages(manager, &returned), manager);
    // The coroutine has to stay suspended however many frames pass, until the prompt is answered.
    tree.step_frames(3);
    EXPECT_FALSE(returned);
    std::vector<PromptWindow*> prompts = open_prompts(tree);
    ASSERT_EQ(prompts.size(), 1u);
    button_of(*prompts.front(), "menu_confirm")->pressed.emit();
    tree.step_frames(2);
    EXPECT_TRUE(returned);
}

TEST_F(TextManagerTest, TheDropDownSwitchesToPortugueseOnceARunAndStoresNothing) {
    DeviceLocale device("en_US.UTF-8");
    start();
    eng::TranslationServer::set_locale("en");
    // Entering the tree is what switches the locale from "en" to "pt_BR"; nothing has been
    // selected yet.
    auto* first = tree.get_root()->add_new<LanguageOptionButton>();
    EXPECT_EQ(TextManager::get_current_locale(), "pt_BR");
    ASSERT_EQ(first->get_item_count(), 3) << "the extra tables are no languages";
    EXPECT_EQ(first->get_item_text(0), "English");
    // The drop-down names a language in English from its locale and does not use the table's
    // lang_name, "Português".
    EXPECT_EQ(first->get_item_text(1), "Portuguese (Brazil)");
    EXPECT_EQ(first->get_selected(), 1);
    // The items follow the order of the language tables, so index 2 is "fr".
    first->item_selected.emit(2);
    EXPECT_EQ(TextManager::get_current_locale(), "fr");

    // "de" has no item, so this shows two things: the second drop-down leaves the locale alone,
    // and its selection falls back to index 0.
    eng::TranslationServer::set_locale("de");
    auto* second = tree.get_root()->add_new<LanguageOptionButton>();
    EXPECT_EQ(TextManager::get_current_locale(), "de") << "only the first of the run";
    EXPECT_EQ(second->get_selected(), 0) << "no item matches: the first";
    // The single entry is from start(). The drop-down sets the locale without going through the
    // manager, so the row and the settings keep their state.
    EXPECT_EQ(heard.size(), 1u) << "the text manager announces nothing";
    EXPECT_FALSE(settings()->has_data(TextManager::SAVE_LANGUAGE));
    EXPECT_EQ(row_label(), "English") << "the row is not updated";
}

}  // namespace
