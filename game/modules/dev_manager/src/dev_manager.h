#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/instance.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/ui/control.h"

namespace eng {
struct DateTime;
class Button;
class CanvasLayer;
class Container;
class Label;
}  // namespace eng
class DebugCallbackBox;
class GameSave;
class MenuAggregator;
class PromptInfo;
class TestInfo;

/// The developer tools and the pages every player gets from them. A global singleton and the root control
/// of its overlay, a canvas layer above the level holding the overlay's enable button, the container of
/// the developer level list and the container of the top-level debug boxes.
///
/// Developer settings live in the settings document under "DEV_MANAGER." keys and in memory; `get_setting`
/// reads memory only, which `set_setting` fills (the Dev page for every toggle it builds, enabling and
/// disabling the tools), so until then every caller gets the default it passes. The master switch is read
/// once, when `await_initialize` has the settings document; the start-up runs it without waiting for it,
/// so a settings document that never loads leaves the tools off and the game going.
///
/// Live debug texts: any part of the game registers a callback under a "/"-separated path; one frame
/// later a box shows its text, nested in boxes made for the parent paths.
class DevManager : public eng::Clones<DevManager, eng::Control> {
public:
    /// The master switch, "true" or "false".
    static constexpr const char* SETTING_ENABLED = "DEV_MANAGER.ENABLED";
    /// Whether the overlay and the developer level list show.
    static constexpr const char* SETTING_DEBUG_UI_ENABLED = "DEV_MANAGER.DEBUG_UI_ENABLED";
    /// Whether the player takes no damage.
    static constexpr const char* SETTING_PLAYER_IMUNE = "DEV_MANAGER.PLAYER_IMUNE";
    /// Whether the social buttons and the pause menu's social section show without a sign-in.
    static constexpr const char* SETTING_INTEGRATIONS_UI_ENABLED = "DEV_MANAGER.INTEGRATIONS_UI_ENABLED";
    /// Whether the stage controller draws its developer grid.
    static constexpr const char* SETTING_STAGE_VISUALS_ENABLED = "DEV_MANAGER.STAGE_VISUALS_ENABLED";
    /// Whether the developer keyboard shortcuts work.
    static constexpr const char* SETTING_DEV_SHORTCUTS_ENABLED = "DEV_MANAGER.DEV_SHORTCUTS_ENABLED";
    /// Whether save documents print their progress lines.
    static constexpr const char* SETTING_LOG_SAVE = "DEV_MANAGER.LOG_SAVE";
    /// "Show Hand"; nothing reads it.
    static constexpr const char* SETTING_HAS_HAND = "DEV_MANAGER.HAS_HAND";
    /// Whether the frame-rate counter shows.
    static constexpr const char* SETTING_SHOW_FPS = "DEV_MANAGER.SHOW_FPS";
    /// The chosen test export feature, an index into `TEST_EXPORT_FEATURES` as decimal text.
    static constexpr const char* SETTING_TEST_EXPORT_FEATURE = "DEV_MANAGER.TEST_EXPORT_FEATURE";
    /// The screenshot folder, plain text.
    static constexpr const char* SETTING_SCREENSHOT_PATH = "DEV_MANAGER.SCREENSHOT.PATH";
    /// The screenshot resolution, an index as decimal text.
    static constexpr const char* SETTING_SCREENSHOT_OPTION = "DEV_MANAGER.SCREENSHOT.OPTION";
    /// The record of shown start-up prompts, a JSON object.
    static constexpr const char* SETTING_PROMPTS_SHOWN_DICTIONARY = "DEV_MANAGER.PROMPTS.SHOWN_DICTIONARY";
    /// The game version at the end of the last start-up check.
    static constexpr const char* SETTING_PROMPTS_PREVIOUS_VERSION = "DEV_MANAGER.PROMPTS.PREVIOUS_VERSION";

    /// A toggle of the Dev page.
    struct Toggle {
        const char* key;
        const char* label;
        bool default_value;
    };
    /// The Dev page's toggles, in page order.
    static constexpr std::array<Toggle, 8> TOGGLES{{
        {SETTING_DEBUG_UI_ENABLED, "Debug UI", false},
        {SETTING_PLAYER_IMUNE, "Player Imune", false},
        {SETTING_INTEGRATIONS_UI_ENABLED, "Integrations UI", false},
        {SETTING_STAGE_VISUALS_ENABLED, "Stage Grid", false},
        {SETTING_DEV_SHORTCUTS_ENABLED, "Shortcuts", false},
        {SETTING_LOG_SAVE, "Log Save", false},
        {SETTING_HAS_HAND, "Show Hand", false},
        {SETTING_SHOW_FPS, "Show FPS", true},
    }};
    /// The settings that disabling the tools turns off.
    static constexpr std::array<const char*, 5> RESET_ON_DISABLE{
        SETTING_DEBUG_UI_ENABLED, SETTING_STAGE_VISUALS_ENABLED, SETTING_DEV_SHORTCUTS_ENABLED,
        SETTING_PLAYER_IMUNE, SETTING_INTEGRATIONS_UI_ENABLED};
    /// The options of "Test Export Feature"; the stored index names one.
    static constexpr std::array<std::string_view, 4> TEST_EXPORT_FEATURES{"None", "test-accessibility",
                                                                          "test-pitch", "test-playtesting"};

    /// The pages' content and icons.
    static constexpr std::string_view CREDITS_SCENE =
        "res://elements/ui/menus/credits_menu/scenes/credits_in_pause";
    static constexpr std::string_view MANUAL_SCENE =
        "res://elements/ui/menus/manual_menu/scenes/manual_in_pause";
    static constexpr std::string_view ICON_CREDITS = "res://elements/icons/icon_credits";
    static constexpr std::string_view ICON_MANUAL = "res://elements/icons/icon_manual";
    static constexpr std::string_view ICON_DEV = "res://modules/dev_manager/icon_dev";
    static constexpr std::string_view ICON_COIN = "res://elements/icons/icon_coin";
    /// The start-up prompt that tells of a new version.
    static constexpr std::string_view PROMPT_UPDATED = "res://modules/prompt_system/prompt_updated";
    /// The developer level list that "Debug UI" shows.
    static constexpr std::string_view LEVEL_SELECTION_MENU =
        "res://elements/ui/menus/level_selection_menu/level_selection_menu";

    /// When a start-up prompt was last shown (UTC, "YYYY-MM-DD HH:MM:SS") and for which game version.
    struct ShownPromptData {
        std::string shown_date;
        std::string shown_version;
        bool operator==(const ShownPromptData&) const = default;
    };

    /// A screen size to take screenshots at, with the height of its top unsafe strip in its pixels.
    struct ScreenshotPreset {
        std::string_view name;
        eng::Vector2i size;
        int top_margin = 0;
    };
    /// The screenshot presets; the stored option is a position in it. "All" has no size of its own: it
    /// takes one screenshot at each of the others in turn.
    static constexpr std::array<ScreenshotPreset, 5> SCREENSHOT_PRESETS{{
        {"Original", {900, 1800}, 0},
        {"All", {}, 0},
        {"Tablet13pol", {2064, 2752}, 0},
        {"Phone69pol", {1320, 2868}, 186},
        {"Phone65pol", {1320, 2868}, 132},
    }};
    static constexpr int SCREENSHOT_ALL = 1;

    /// The developer shortcuts that other parts of the game honour.
    enum class ShortcutCommand { FinishLevel, SkipCutscene };

    DevManager();
    /// A copy has no settings, document, pages or debug boxes of its own.
    DevManager(const DevManager& other);
    ~DevManager() override;

    /// The live manager of the run, or null.
    static eng::Instance<DevManager> instance;

    // ----------------------------------------------------------------------------------------------------
    // Initialisation and the master switch

    /// Asks for the settings document and, once it has it, adds the Credits and Info pages and enables or
    /// disables the tools by the master switch. Returns when done (never, when the document never loads).
    eng::Coro<> await_initialize();
    /// Whether `await_initialize` has finished.
    bool is_initialized() const { return _initialized; }
    /// The master switch: false before initialisation or when not stored.
    bool tools_enabled() const;
    /// Stores the master switch.
    void set_tools_enabled(bool enabled);
    /// Disables the tools when they are enabled, else enables them.
    void toggle_developer_tools();
    /// Turns the master switch on, loads the toggles and builds the Dev page (once, when the pause menu
    /// exists), whose status then reads enabled.
    void enable_developer_tools();
    /// Turns the master switch off, hides the debug boxes and turns off the five settings that must not
    /// outlive the tools; the rest of the page stays until the next start, as its status says.
    void disable_developer_tools();

    // ----------------------------------------------------------------------------------------------------
    // Settings

    /// The developer setting `key` held in memory, else true for "Show FPS" while a test-build profile is
    /// in force, else `default_value` (also while no manager lives).
    static bool get_setting(const std::string& key, bool default_value = false);
    /// Holds `value` in memory under `key`, applies "Debug UI", stores "TRUE" or "FALSE" in the settings
    /// document once known, and emits `settings_changed`.
    void set_setting(const std::string& key, bool value);
    /// The "Player Imune" setting; while the shortcuts are on and the key I is held, its opposite.
    static bool is_player_imune();
    /// Whether the shortcut's input action was pressed in this frame; false while the shortcuts are off.
    static bool get_shortcut_just_pressed(ShortcutCommand command);
    /// Empties the settings document and writes it at once; the settings in memory stay.
    void clear_settings();
    /// The settings document once initialised, else null.
    GameSave* get_settings_document() const;

    // ----------------------------------------------------------------------------------------------------
    // Test-build profiles

    /// Whether the build carries the feature tag, or the settings document is known and the option chosen
    /// under "Test Export Feature" is that very name.
    static bool has_feature(std::string_view feature);
    /// The profile of the first test feature present, worked out again at every read; null for none.
    static std::shared_ptr<TestInfo> test_info();

    // ----------------------------------------------------------------------------------------------------
    // Start-up prompts

    /// The start-up prompts, checked in order.
    std::vector<std::shared_ptr<PromptInfo>> starting_prompts;
    /// Shows, one after another, each start-up prompt whose rule asks for it today, then stores the game
    /// version as the one seen. Needs the settings document (an error otherwise).
    eng::Coro<> awaitable_show_starting_prompts();
    /// Opens a simple prompt with the prompt's title and text, waits until it is gone, then marks it shown.
    eng::Coro<> awaitable_show_prompt_info(std::shared_ptr<PromptInfo> info);
    /// Records the prompt as shown now for the current version and stores the whole record.
    void mark_prompt_info_just_shown(const PromptInfo& info);
    /// The record of shown prompts, by prompt identifier.
    const std::map<std::string, ShownPromptData>& get_shown_prompts() const { return _shown_prompts; }
    /// The game's version text.
    static std::string get_game_version();

    // ----------------------------------------------------------------------------------------------------
    // Screenshots

    /// Opens a folder dialog over the developer overlay that chooses the screenshot folder.
    void select_screenshot_folder();
    /// Keeps and stores the chosen screenshot folder and names it on the folder button.
    void _on_screenshot_folder_selected(const std::string& path);
    /// Makes the preset at `index` the one in use; a negative index (no choice) changes nothing.
    void _on_screenshot_resolution_selected(int index);
    /// Takes a screenshot with the preset in use when the key P went down in this frame while the shortcuts
    /// are on.
    void take_screenshot_shortcut_pressed();
    /// Draws one frame at the preset's size and safe-area margin and saves it as a PNG file in the
    /// preset's folder under the screenshot folder, then draws at the starting size again. "All" does so
    /// for every other preset in turn, a frame apart. A folder that is not chosen, or that does not lie in
    /// the user's home or the user-data folder once resolved, writes nothing.
    eng::Coro<> _take_screenshot(int preset);
    /// Draws the screen at `size` (none: the size before the first screenshot of the run) with the top
    /// safe-area margin `top_margin`, in the size's pixels (-1: the real safe area).
    void _set_screen_resolution(std::optional<eng::Vector2i> size = std::nullopt, int top_margin = -1);
    /// The screenshot folder, as chosen or stored; empty when none.
    const std::string& get_screenshot_folder() const { return _screenshot_folder; }
    /// The position of the screenshot preset in use.
    int get_screenshot_option() const { return _screenshot_option; }
    /// The screenshot file name for a locale, a preset, a picture size and a local time; the locale and
    /// preset keep letters, digits, "_" and "-" only.
    static std::string screenshot_file_name(std::string_view locale, std::string_view preset,
                                            eng::Vector2i size, const eng::DateTime& local_time);

    // ----------------------------------------------------------------------------------------------------
    // Debug boxes

    /// Shows or hides the debug boxes; hidden boxes do no per-frame work.
    void set_enabled(bool enabled);
    /// Whether the debug boxes show.
    bool is_boxes_enabled() const;
    /// After one frame, shows the text `callback` answers in a box at `path` (parts separated by "/"), in
    /// boxes made for its parent paths; a box already at the path takes the new callback instead.
    void add_debug_callback(eng::Callable<std::string()> callback, const std::string& path);
    /// Removes the box at `path` (also one whose registration still waits for its frame) and the parent
    /// boxes it leaves with nothing to show.
    void remove_debug_callback(const std::string& path);
    /// The box registered at `path`, or null.
    DebugCallbackBox* get_debug_box(const std::string& path) const;
    /// The text now answered under `path`; empty when nothing (valid) is registered there.
    std::string get_debug_text(const std::string& path) const;
    /// Every registered path that has a callback, in order.
    std::vector<std::string> get_debug_paths() const;

    // ----------------------------------------------------------------------------------------------------
    // Parts

    /// The overlay layer, shown while "Debug UI" is on.
    eng::CanvasLayer* get_overlay() const;
    /// The layer of the frame-rate counter, shown while "Show FPS" reads true.
    eng::CanvasLayer* get_fps_layer() const;
    /// The overlay's button that shows and hides the debug boxes.
    eng::Button* get_boxes_toggle() const;
    /// The container of the top-level debug boxes.
    eng::Container* get_boxes_container() const;
    /// The developer level list while "Debug UI" is on, else null.
    eng::Node* get_level_list() const { return _level_list.get(); }
    /// The Dev page once built, else null.
    MenuAggregator* get_dev_page() const { return _dev_page.get(); }
    /// The Dev page's status line once built, else null.
    eng::Label* get_status_label() const { return _status_label.get(); }
    /// The scene of the developer level list.
    std::string level_selection_menu = std::string(LEVEL_SELECTION_MENU);

    /// Emitted after every `set_setting`.
    eng::Signal<> settings_changed;

protected:
    // See Node::_process
    void _process(double delta) override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;

private:
    struct PendingCallback {
        eng::Callable<std::string()> callback;
        std::uint64_t serial = 0;
    };

    void _on_settings_ready(GameSave* save);
    void _add_page(const std::vector<std::string>& path, const char* title, const char* subtitle,
                   int priority, std::string_view icon, std::string_view content);
    void _build_dev_page(MenuAggregator& menu);
    void _add_toggle(MenuAggregator& page, const Toggle& toggle);
    bool _stored_toggle(const Toggle& toggle) const;
    void _show_status(const std::string& text);
    void _set_debug_ui(bool shown);
    eng::Coro<> _register_after_a_frame(std::string path, std::uint64_t serial);
    void _register_box(const std::string& path, eng::Callable<std::string()> callback);
    void _attach_box(DebugCallbackBox* box, std::string parent_path);
    std::unique_ptr<DebugCallbackBox> _make_box(const std::string& path,
                                                eng::Callable<std::string()> callback);

    void _build_screenshot_section(MenuAggregator& dev_page);

    void _read_shown_prompts();
    bool _was_shown(const std::string& prompt_id, double now) const;

    std::map<std::string, bool> _settings;
    std::map<std::string, ShownPromptData> _shown_prompts;
    eng::Weak<GameSave> _settings_document;
    bool _initialized = false;
    eng::Weak<MenuAggregator> _dev_page;
    eng::Weak<eng::Label> _status_label;
    eng::Weak<eng::Node> _level_list;
    std::map<std::string, eng::Weak<DebugCallbackBox>> _boxes;
    std::map<std::string, PendingCallback> _pending_callbacks;
    std::uint64_t _next_serial = 0;

    std::string _screenshot_folder;
    int _screenshot_option = 0;
    std::optional<eng::Vector2i> _starting_size;
    eng::Weak<eng::Button> _screenshot_folder_button;
    bool _screenshot_key_down = false;
};
