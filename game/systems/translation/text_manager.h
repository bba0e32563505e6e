#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"

class ButtonLabelPair;
class GameSave;

/// Owns the game's language for the whole run, a global singleton. It registers the extra tables that
/// dialogue reads beside the language tables, applies the locale stored in the settings (the device's
/// locale until the player first chooses, which is not stored), offers the language row in the pause menu
/// and the language prompt, stores every choice, and announces every application of a locale through
/// `locale_changed`, also when the locale stays the same.
///
/// The row is made again, with the stored locale applied again, whenever it has been freed; without a
/// pause menu it waits for one.
class TextManager : public eng::Clones<TextManager, eng::Node> {
public:
    /// Settings key of the chosen locale code.
    static constexpr const char* SAVE_LANGUAGE = "TEXT_MANAGER.LANGUAGE";
    /// Icon of the language row.
    static constexpr std::string_view ICON_LANGUAGE = "res://elements/icons/icon_language";
    /// The extra tables, in the order they are registered; each is also its locale name.
    static constexpr std::array<std::string_view, 3> EXTRA_TABLES = {"pos", "pre", "tags"};
    /// Where the extra tables are kept: this folder, then "translation." + the table's name + ".csv".
    static constexpr std::string_view EXTRA_TABLES_FOLDER = "res://translations/";
    /// The message of every language table that names the language in its own words.
    static constexpr const char* LANGUAGE_NAME_KEY = "lang_name";

    TextManager();

    /// The text manager of the run, or null.
    static eng::Instance<TextManager> instance;

    /// The translation server's current locale code.
    static std::string get_current_locale();
    /// The "lang_name" message of the table the translation server uses for `locale_id`, or the code
    /// itself when no table has one.
    static std::string get_locale_name(std::string_view locale_id);
    /// The loaded locales that are languages (the extra tables left out), in the server's order.
    static std::vector<std::string> get_language_locales();

    /// Opens the language prompt unless it shows already.
    void show_languages_prompt();
    /// Opens the language prompt and returns once it has been confirmed.
    eng::Coro<> show_languages_prompt_await();
    /// Whether the language prompt shows.
    bool is_languages_prompt_showing() const { return _prompt_showing; }
    /// The language row in the pause menu, or null.
    ButtonLabelPair* get_language_row() const;

    /// Emitted with the locale code on every application of a locale.
    eng::Signal<std::string> locale_changed;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void load_settings(GameSave* save);
    void apply_locale(const std::string& locale);
    void on_language_checked(int id);

    eng::Weak<GameSave> _save;
    eng::Weak<ButtonLabelPair> _row;
    std::map<int, std::string> _prompt_options;
    bool _prompt_showing = false;
};
