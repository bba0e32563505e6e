/*
 * Keeps the translation server's locale, the saved setting, the pause menu's language row and the
 * language prompt in step. At ready the manager asks the save manager for the settings, and
 * load_settings applies the stored locale and builds the row. _process repeats that step when the
 * row is gone and a menu exists. A pick in the prompt reaches on_language_checked, which applies,
 * stores and shows the new language. The save and the row are held weakly, so each use checks that
 * they still exist.
 */
#include "game/systems/translation/text_manager.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/io/os.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource_loader.h"
#include "engine/text/translation_server.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/ui_factory/ui_factory.h"

eng::Instance<TextManager> TextManager::instance;

TextManager::TextManager() {
    set_name("TextManager");
}

void TextManager::_enter_tree() {
    instance.set(this);
}

void TextManager::_exit_tree() {
    instance.clear(this);
}

void TextManager::_ready() {
    // Loaded once per run: a second manager (or a second tree) finds them there already.
    for (std::string_view table : EXTRA_TABLES)
        if (!eng::TranslationServer::get_translation_object(table))
            eng::TranslationServer::add_csv(eng::str(EXTRA_TABLES_FOLDER, "translation.", table, ".csv"));
    eng::print("[TEXT MANAGER] Readying");
    SaveManager* saves = SaveManager::instance.get();
    if (!saves) {
        eng::push_warning("[TEXT MANAGER] No save manager: the device's language stays in use");
        return;
    }
    // The callback holds the manager weakly, so a call that arrives after the manager was freed
    // does nothing.
    eng::Weak<TextManager> self(this);
    saves->use_settings([self](GameSave* save) {
        if (TextManager* manager = self.get(); manager && save) manager->load_settings(save);
    });
}

void TextManager::_process(double) {
    // Without a pause menu there is nothing to rebuild: the row waits for one.
    GameSave* save = _save.get();
    // _save stays null until the settings have been delivered, so nothing is rebuilt before then.
    // While the row lives, the check ends here on every frame.
    if (!save || _row.get() || !Menu::instance.get()) return;
    eng::print("[TEXT MANAGER] WILL RE-INIT");
    load_settings(save);
}

void TextManager::load_settings(GameSave* save) {
    eng::print("[TEXT MANAGER] Loading settings");
    // Remembered before the return for a missing menu: _process needs it to try again later, and
    // on_language_checked needs it to store a pick.
    _save = save;
    const std::string stored = save->get_data(SAVE_LANGUAGE);
    // An empty entry counts as no choice. The device's locale is then applied but not written
    // back, so it is looked up again on the next load.
    apply_locale(stored.empty() ? eng::OS::get_locale() : stored);
    PauseMenu* menu = Menu::instance.get();
    if (!menu) return;
    std::unique_ptr<ButtonLabelPair> row =
        UIFactory::get_button_label_pair("menu_choice_language", get_locale_name(get_current_locale()),
                                         eng::Callable<void()>(this, &TextManager::show_languages_prompt));
    row->set_icon(eng::load<eng::Texture2D>(ICON_LANGUAGE));
    MenuAggregator* section = menu->get_aggregator({"General", "Language"});
    section->set_info("", "");
    // The section takes ownership of the row and _row only observes it. When the row is freed,
    // _row turns null, which is what _process watches for.
    _row = static_cast<ButtonLabelPair*>(section->add_element(std::move(row)));
}

void TextManager::apply_locale(const std::string& locale) {
    eng::TranslationServer::set_locale(locale);
    // Listeners get the code read back from the server, not the argument, so it agrees with
    // get_current_locale() at that moment.
    locale_changed.emit(get_current_locale());
}

std::string TextManager::get_current_locale() {
    return eng::TranslationServer::get_locale();
}

std::string TextManager::get_locale_name(std::string_view locale_id) {
    const std::shared_ptr<eng::Translation> table = eng::TranslationServer::get_translation_object(locale_id);
    if (!table || !table->has_message(LANGUAGE_NAME_KEY)) return std::string(locale_id);
    return table->get_message(LANGUAGE_NAME_KEY);
}

std::vector<std::string> TextManager::get_language_locales() {
    std::vector<std::string> locales = eng::TranslationServer::get_loaded_locales();
    // Names are compared whole: "pre" is dropped because it equals an extra table's name, while
    // "pt_BR" stays.
    std::erase_if(locales, [](const std::string& locale) {
        return std::find(EXTRA_TABLES.begin(), EXTRA_TABLES.end(), locale) != EXTRA_TABLES.end();
    });
    return locales;
}

ButtonLabelPair* TextManager::get_language_row() const {
    return _row.get();
}

// ---------------------------------------------------------------------------------------------------------
// The language prompt

void TextManager::show_languages_prompt() {
    // A second call must not get past this point: it would clear and renumber _prompt_options
    // while the open prompt still reports ids from it.
    if (_prompt_showing) return;
    _prompt_showing = true;
    _prompt_options.clear();
    std::vector<PromptEntry> entries;
    const std::string current = get_current_locale();
    for (const std::string& locale : get_language_locales()) {
        // The size before the insertion serves as the id, so the languages get 0, 1, 2 and so on.
        // The confirm button's -1 can therefore never be a key of the map.
        const int id = int(_prompt_options.size());
        _prompt_options[id] = locale;
        entries.push_back(
            PromptEntry::CreateButton(get_locale_name(locale), id, false, true, locale == current));
    }
    entries.emplace_back(PromptEntry::EntryStyle::Separator);
    entries.push_back(PromptEntry::CreateButton("menu_confirm", -1, true));
    eng::Weak<TextManager> self(this);
    // Only "menu_confirm" closes it: there is no close button.
    PromptWindow::new_prompt_advanced(
        "menu_choice_language", "",
        [self](int) {
            // Clearing the flag allows the next prompt and also ends the wait in
            // show_languages_prompt_await().
            if (TextManager* manager = self.get()) manager->_prompt_showing = false;
        },
        std::move(entries), false,
        [self](int id) {
            if (TextManager* manager = self.get()) manager->on_language_checked(id);
        });
}

// Checks the flag once per frame. If a prompt is already open, no second one appears and the wait
// is for that one.
eng::Coro<> TextManager::show_languages_prompt_await() {
    show_languages_prompt();
    while (_prompt_showing) co_await eng::next_frame();
}

void TextManager::on_language_checked(int id) {
    const auto option = _prompt_options.find(id);
    // Ids that stand for no language, such as the confirm button's -1, change nothing.
    if (option == _prompt_options.end()) return;
    apply_locale(option->second);
    // The locale has been applied by now, so without a live save the pick still takes effect but
    // is not stored.
    if (GameSave* save = _save.get()) save->set_data(SAVE_LANGUAGE, option->second);
    if (ButtonLabelPair* row = _row.get()) row->set_label_text(get_locale_name(get_current_locale()));
}
