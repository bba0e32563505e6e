#include "game/modules/dev_manager/src/dev_manager.h"

#include <utility>

#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/check_box.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/ui/fps_counter/fps_counter.h"
#include "game/modules/dev_manager/src/debug_callback_box.h"
#include "game/modules/dev_manager/src/test_info.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_info.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"

namespace {

// The overlay draws above the level and its interface, below the save warning and the prompts.
constexpr int OVERLAY_LAYER = 110;
constexpr int OVERLAY_MARGIN = 8;
constexpr float FPS_WIDTH = 160.0f;
const eng::Color OVERLAY_BACKGROUND(0.0f, 0.0f, 0.0f, 0.55f);

// Node paths of the overlay's parts.
constexpr std::string_view OVERLAY = "Overlay";
constexpr std::string_view BOXES_TOGGLE = "Overlay/Row/Panel/Column/Toggle";
constexpr std::string_view BOXES = "Overlay/Row/Panel/Column/Boxes";
constexpr std::string_view LEVEL_LIST = "Overlay/Row/LevelList";
constexpr std::string_view FPS_LAYER = "FpsLayer";

constexpr const char* STATUS_ENABLED = "Dev Tools 🟢 ENABLED";
constexpr const char* STATUS_DISABLED = "Dev Tools 🔴 DISABLED\n(Restart to be effective)";
constexpr int COINS_GIFT = 5000;

// The test-build profiles, checked in this order.
struct Profile {
    std::string_view feature;
    std::string_view path;
};
constexpr Profile PROFILES[] = {
    {"test-accessibility", TestInfo::ACCESSIBILITY_PATH},
    {"test-pitch", TestInfo::PITCH_PATH},
    {"test-playtesting", TestInfo::PLAYTESTING_PATH},
};

const Profile* profile_in_force() {
    for (const Profile& profile : PROFILES)
        if (DevManager::has_feature(profile.feature)) return &profile;
    return nullptr;
}

// A path's non-empty parts joined by "/": "CMD//Level7/" and "CMD/Level7" are one path.
std::string normalized(std::string_view path) {
    std::string joined;
    while (!path.empty()) {
        const std::size_t cut = path.find('/');
        const std::string_view part = path.substr(0, cut);
        if (!part.empty()) {
            if (!joined.empty()) joined += '/';
            joined += part;
        }
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    }
    return joined;
}

// The part before the last "/" (empty for a path without one), and the part after it.
std::string parent_of(const std::string& path) {
    const std::size_t cut = path.rfind('/');
    return cut == std::string::npos ? "" : path.substr(0, cut);
}
std::string identifier_of(const std::string& path) {
    const std::size_t cut = path.rfind('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::shared_ptr<eng::Texture2D> icon_at(std::string_view path) {
    return eng::ResourceLoader::exists(path) ? eng::load<eng::Texture2D>(path) : nullptr;
}

void build_overlay(DevManager& manager) {
    auto* overlay = manager.add_new<eng::CanvasLayer>(OVERLAY, OVERLAY_LAYER);
    overlay->set_visible(false);
    auto* row = overlay->add_new<eng::HBoxContainer>("Row");
    row->set_position(eng::Vector2(OVERLAY_MARGIN, OVERLAY_MARGIN));
    row->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* panel = row->add_new<eng::PanelContainer>("Panel");
    panel->set_v_size_flags(eng::Control::SIZE_SHRINK_BEGIN);
    panel->add_theme_stylebox_override("panel", std::make_shared<eng::StyleBoxFlat>(OVERLAY_BACKGROUND));
    panel->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* column = panel->add_new<eng::VBoxContainer>("Column");
    column->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* toggle = column->add_new<eng::Button>("Toggle", "Debug Boxes");
    toggle->set_auto_translate(false);
    toggle->set_toggle_mode(true);
    column->add_new<eng::VBoxContainer>("Boxes")->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* list = row->add_new<eng::VBoxContainer>("LevelList");
    list->set_v_size_flags(eng::Control::SIZE_SHRINK_BEGIN);
    list->set_mouse_filter(eng::Control::MouseFilter::Ignore);

    // The frame rate shows on a layer of its own: test builds show it without the debug interface.
    auto* fps_layer = manager.add_new<eng::CanvasLayer>(FPS_LAYER, OVERLAY_LAYER);
    fps_layer->set_visible(false);
    if (auto counter = eng::load<eng::PackedScene>(FpsCounter::SCENE_PATH)->instantiate_as<FpsCounter>()) {
        counter->set_anchors_preset(eng::Control::LayoutPreset::TopRight);
        counter->set_offset(eng::Control::SIDE_LEFT, -FPS_WIDTH - OVERLAY_MARGIN);
        counter->set_offset(eng::Control::SIDE_RIGHT, -OVERLAY_MARGIN);
        counter->set_offset(eng::Control::SIDE_TOP, OVERLAY_MARGIN);
        fps_layer->add_child(std::move(counter));
    }
}

}  // namespace

eng::Instance<DevManager> DevManager::instance;

DevManager::DevManager() {
    set_name("DevManager");
    // Its shortcuts, debug texts and pages serve the pause menu too.
    set_process_mode(ProcessMode::Always);
    set_mouse_filter(MouseFilter::Ignore);
    build_overlay(*this);
    set_enabled(false);
    if (eng::ResourceLoader::exists(PROMPT_UPDATED))
        starting_prompts.push_back(eng::load<PromptInfo>(PROMPT_UPDATED));
}

DevManager::DevManager(const DevManager& other) : Clones(other) {}

DevManager::~DevManager() = default;

void DevManager::_enter_tree() {
    instance.set(this);
}

void DevManager::_exit_tree() {
    instance.clear(this);
}

void DevManager::_ready() {
    eng::print("[DEV MANAGER] Readying");
}

void DevManager::_process(double /*delta*/) {
    // Read every frame: a test-build profile chosen on the Dev page turns the frame rate on at once.
    if (eng::CanvasLayer* fps = get_fps_layer()) fps->set_visible(get_setting(SETTING_SHOW_FPS));
    take_screenshot_shortcut_pressed();
}

// ---------------------------------------------------------------------------------------------------------
// Initialisation and the master switch

eng::Coro<> DevManager::await_initialize() {
    eng::print("[DEV MANAGER] Initializing");
    SaveManager* saves = SaveManager::instance.get();
    if (!saves) {
        eng::push_warning("[DEV MANAGER] No save manager: the developer tools stay off");
        co_return;
    }
    eng::Weak<DevManager> self(this);
    saves->use_settings([self](GameSave* save) {
        if (DevManager* manager = self.get(); manager && save) manager->_on_settings_ready(save);
    });
    while (!_initialized) co_await eng::next_frame();
}

void DevManager::_on_settings_ready(GameSave* save) {
    if (_initialized) return;
    eng::print("[DEV MANAGER] Initialized");
    _settings_document = save;
    if (Menu::instance.get()) {
        _add_page({"Credits"}, "menu_credits_title", "menu_credits_text", 5, ICON_CREDITS, CREDITS_SCENE);
        _add_page({"Info"}, "menu_game_manual_title", "menu_game_manual_text", 6, ICON_MANUAL, MANUAL_SCENE);
    } else {
        eng::push_warning("[DEV MANAGER] No pause menu: no Credits, Info or Dev page");
    }
    if (tools_enabled())
        enable_developer_tools();
    else
        disable_developer_tools();
    _initialized = true;
}

void DevManager::_add_page(const std::vector<std::string>& path, const char* title, const char* subtitle,
                           int priority, std::string_view icon, std::string_view content) {
    MenuAggregator* page = Menu::instance.get()->get_aggregator(path);
    page->set_info(title, subtitle, priority, icon_at(icon));
    // A page whose content the game does not have yet shows its header alone; the run goes on cleanly.
    if (!eng::ResourceLoader::exists(content)) {
        eng::print(eng::str("[DEV MANAGER] No page content yet at ", content));
        return;
    }
    if (auto control = eng::load<eng::PackedScene>(content)->instantiate_as<eng::Control>())
        page->add_element(std::move(control));
}

bool DevManager::tools_enabled() const {
    const GameSave* save = _settings_document.get();
    if (!save || !save->has_data(SETTING_ENABLED)) return false;
    const eng::Variant stored = save->get_json_parsed_data(SETTING_ENABLED);
    return stored.get_type() == eng::Variant::Type::Bool && stored.as_bool();
}

void DevManager::set_tools_enabled(bool enabled) {
    if (GameSave* save = _settings_document.get())
        save->set_data(SETTING_ENABLED, enabled ? "true" : "false");
    else
        eng::push_warning("[DEV MANAGER] The master switch needs the settings document");
}

void DevManager::toggle_developer_tools() {
    if (tools_enabled())
        disable_developer_tools();
    else
        enable_developer_tools();
}

void DevManager::enable_developer_tools() {
    set_tools_enabled(true);
    if (!_dev_page.get_live()) {
        if (MenuAggregator* menu = Menu::instance.get())
            _build_dev_page(*menu);
        else
            for (const Toggle& toggle : TOGGLES) set_setting(toggle.key, _stored_toggle(toggle));
    }
    _show_status(STATUS_ENABLED);
}

void DevManager::disable_developer_tools() {
    set_tools_enabled(false);
    set_enabled(false);
    for (const char* key : RESET_ON_DISABLE) set_setting(key, false);
    _show_status(STATUS_DISABLED);
}

// ---------------------------------------------------------------------------------------------------------
// The Dev page

void DevManager::_build_dev_page(MenuAggregator& menu) {
    MenuAggregator* page = menu.get_aggregator({"Dev"});
    page->set_info("menu_developer_title", "menu_developer_text", -1, icon_at(ICON_DEV));
    _dev_page = page;

    auto status = std::make_unique<eng::Label>();
    status->set_auto_translate(false);
    status->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    _status_label = static_cast<eng::Label*>(page->add_element(std::move(status)));

    page->create_prompt_button(
        std::vector<std::string>(TEST_EXPORT_FEATURES.begin(), TEST_EXPORT_FEATURES.end()),
        "Select an export feature",
        "This will be used by internal code only so you need to know what you're testing",
        "Test Export Feature", "", _settings_document.get(), SETTING_TEST_EXPORT_FEATURE);
    for (const Toggle& toggle : TOGGLES) _add_toggle(*page, toggle);

    page->add_element(UIFactory::get_button(
        "Clear Saved Settings", eng::Callable<void()>(this, &DevManager::clear_settings, "clear_settings")));
    page->add_element(UIFactory::get_button("Clear All Upgrades Progress", [] {
        if (Kv7MetaManager* meta = Kv7MetaManager::instance.get()) meta->clear_all_upgrades_progress();
    }));

    MenuAggregator* coins = page->get_aggregator({"Coins"});
    coins->set_info("Moedas", "", 0, icon_at(ICON_COIN));
    coins->add_element(UIFactory::get_button("Zerar", [] {
        if (Kv7MetaManager* meta = Kv7MetaManager::instance.get()) meta->set_coins_amount(0);
    }));
    coins->add_element(UIFactory::get_button("+5000", [] {
        if (Kv7MetaManager* meta = Kv7MetaManager::instance.get()) meta->gain_coins(COINS_GIFT);
    }));

    // The debug boxes follow the overlay's button from now on.
    if (eng::Button* toggle = get_boxes_toggle()) {
        set_enabled(toggle->is_pressed());
        toggle->toggled.connect(this, &DevManager::set_enabled);
    }
    _build_screenshot_section(*page);
}

void DevManager::_add_toggle(MenuAggregator& page, const Toggle& toggle) {
    const bool value = _stored_toggle(toggle);
    const std::string key = toggle.key;
    auto made =
        UIFactory::get_check_box(toggle.label,
                                 eng::Callable<void(bool)>::bind(
                                     this, [this, key](bool on) { set_setting(key, on); }, "set_setting"),
                                 value);
    eng::CheckBox* check_box = made.get();
    settings_changed.connect(
        check_box, [this, check_box, toggle] { check_box->set_pressed_no_signal(_stored_toggle(toggle)); });
    page.add_element(std::move(made));
    set_setting(key, value);
}

bool DevManager::_stored_toggle(const Toggle& toggle) const {
    if (const GameSave* save = _settings_document.get(); save && save->has_data(toggle.key))
        return save->get_data(toggle.key) == "TRUE";
    return toggle.default_value;
}

void DevManager::_show_status(const std::string& text) {
    if (eng::Label* label = _status_label.get()) label->set_text(text);
}

// ---------------------------------------------------------------------------------------------------------
// Settings

bool DevManager::get_setting(const std::string& key, bool default_value) {
    if (const DevManager* manager = instance.get()) {
        auto it = manager->_settings.find(key);
        if (it != manager->_settings.end()) return it->second;
    }
    if (key == SETTING_SHOW_FPS && profile_in_force()) return true;
    return default_value;
}

void DevManager::set_setting(const std::string& key, bool value) {
    _settings[key] = value;
    if (key == SETTING_DEBUG_UI_ENABLED) _set_debug_ui(value);
    if (GameSave* save = _settings_document.get()) save->set_data(key, value ? "TRUE" : "FALSE");
    settings_changed.emit();
}

void DevManager::_set_debug_ui(bool shown) {
    if (eng::CanvasLayer* overlay = get_overlay()) overlay->set_visible(shown);
    if (!shown) {
        if (eng::Node* list = _level_list.get_live()) list->queue_free();
        _level_list = nullptr;
        return;
    }
    if (_level_list.get_live()) return;
    if (!eng::ResourceLoader::exists(level_selection_menu)) {
        eng::print("[DEV MANAGER] No developer level list yet at " + level_selection_menu);
        return;
    }
    eng::Node* container = get_node_or_null(LEVEL_LIST);
    if (std::unique_ptr<eng::Node> list = eng::load<eng::PackedScene>(level_selection_menu)->instantiate();
        list && container)
        _level_list = container->add_child(std::move(list));
}

bool DevManager::is_player_imune() {
    const bool imune = get_setting(SETTING_PLAYER_IMUNE);
    if (!get_setting(SETTING_DEV_SHORTCUTS_ENABLED)) return imune;
    return eng::Input::is_key_pressed(eng::Key::I) ? !imune : imune;
}

bool DevManager::get_shortcut_just_pressed(ShortcutCommand command) {
    if (!get_setting(SETTING_DEV_SHORTCUTS_ENABLED)) return false;
    switch (command) {
        case ShortcutCommand::FinishLevel:
            return eng::Input::is_action_just_pressed("dev_finish_current_level");
        case ShortcutCommand::SkipCutscene:
            return eng::Input::is_action_just_pressed("dev_skip_cutscene");
    }
    return false;
}

void DevManager::clear_settings() {
    if (GameSave* save = _settings_document.get())
        save->clear_save();
    else
        eng::push_warning("[DEV MANAGER] No settings document to clear yet");
}

GameSave* DevManager::get_settings_document() const {
    return _settings_document.get();
}

// ---------------------------------------------------------------------------------------------------------
// Test-build profiles

bool DevManager::has_feature(std::string_view feature) {
    if (eng::OS::has_feature(feature)) return true;
    const DevManager* manager = instance.get();
    const GameSave* save = manager ? manager->_settings_document.get() : nullptr;
    if (!save) return false;
    const int chosen = MenuAggregator::read_option_position(save, SETTING_TEST_EXPORT_FEATURE,
                                                            int(TEST_EXPORT_FEATURES.size()))
                           .value_or(0);
    return TEST_EXPORT_FEATURES[std::size_t(chosen)] == feature;
}

std::shared_ptr<TestInfo> DevManager::test_info() {
    const Profile* profile = profile_in_force();
    return profile ? eng::load<TestInfo>(profile->path) : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Debug boxes

eng::CanvasLayer* DevManager::get_overlay() const {
    return dynamic_cast<eng::CanvasLayer*>(get_node_or_null(OVERLAY));
}

eng::CanvasLayer* DevManager::get_fps_layer() const {
    return dynamic_cast<eng::CanvasLayer*>(get_node_or_null(FPS_LAYER));
}

eng::Button* DevManager::get_boxes_toggle() const {
    return dynamic_cast<eng::Button*>(get_node_or_null(BOXES_TOGGLE));
}

eng::Container* DevManager::get_boxes_container() const {
    return dynamic_cast<eng::Container*>(get_node_or_null(BOXES));
}

void DevManager::set_enabled(bool enabled) {
    eng::Container* boxes = get_boxes_container();
    if (!boxes) return;
    boxes->set_visible(enabled);
    boxes->set_process_mode(enabled ? ProcessMode::Inherit : ProcessMode::Disabled);
}

bool DevManager::is_boxes_enabled() const {
    const eng::Container* boxes = get_boxes_container();
    return boxes && boxes->is_visible();
}

void DevManager::add_debug_callback(eng::Callable<std::string()> callback, const std::string& path) {
    std::string key = normalized(path);
    if (key.empty()) {
        eng::push_error("[DEV MANAGER] A debug text needs a path, not \"" + path + "\"");
        return;
    }
    const std::uint64_t serial = ++_next_serial;
    _pending_callbacks[key] = {std::move(callback), serial};
    eng::start(_register_after_a_frame(std::move(key), serial));
}

eng::Coro<> DevManager::_register_after_a_frame(std::string path, std::uint64_t serial) {
    co_await eng::next_frame();
    auto it = _pending_callbacks.find(path);
    // A removal, or a newer registration of the same path, came in the meantime.
    if (it == _pending_callbacks.end() || it->second.serial != serial) co_return;
    eng::Callable<std::string()> callback = std::move(it->second.callback);
    _pending_callbacks.erase(it);
    _register_box(path, std::move(callback));
}

void DevManager::_register_box(const std::string& path, eng::Callable<std::string()> callback) {
    if (DebugCallbackBox* registered = get_debug_box(path)) {
        registered->set_callback(std::move(callback));
        return;
    }
    std::unique_ptr<DebugCallbackBox> box = _make_box(path, std::move(callback));
    // Each parent path without a box gets one, without a callback, until one is found or the top is
    // reached.
    std::string parent = parent_of(path);
    while (!parent.empty()) {
        if (DebugCallbackBox* found = get_debug_box(parent)) {
            found->add_sub_box(std::move(box));
            return;
        }
        std::unique_ptr<DebugCallbackBox> made = _make_box(parent, {});
        made->add_sub_box(std::move(box));
        box = std::move(made);
        parent = parent_of(parent);
    }
    if (eng::Container* top = get_boxes_container()) top->add_child(std::move(box));
}

std::unique_ptr<DebugCallbackBox> DevManager::_make_box(const std::string& path,
                                                        eng::Callable<std::string()> callback) {
    auto box = eng::load<eng::PackedScene>(DebugCallbackBox::SCENE_PATH)->instantiate_as<DebugCallbackBox>();
    box->set_callback(std::move(callback));
    box->set_identifier(identifier_of(path));
    box->set_path_text(path);
    _boxes[path] = box.get();
    return box;
}

void DevManager::remove_debug_callback(const std::string& path) {
    const std::string key = normalized(path);
    _pending_callbacks.erase(key);
    DebugCallbackBox* box = get_debug_box(key);
    // Every box on the way up that is left with nothing to show goes with it.
    while (box) {
        _boxes.erase(box->get_path_text());
        DebugCallbackBox* parent = box->get_parent_box();
        if (parent) parent->forget_sub_box(box);
        box->queue_free();
        box = parent && parent->get_sub_boxes().empty() && !parent->has_callback() ? parent : nullptr;
    }
}

DebugCallbackBox* DevManager::get_debug_box(const std::string& path) const {
    auto it = _boxes.find(normalized(path));
    return it == _boxes.end() ? nullptr : it->second.get_live();
}

std::string DevManager::get_debug_text(const std::string& path) const {
    const DebugCallbackBox* box = get_debug_box(path);
    if (!box || !box->get_callback().is_valid()) return "";
    return box->get_callback().call();
}

std::vector<std::string> DevManager::get_debug_paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, box] : _boxes)
        if (const DebugCallbackBox* live = box.get_live(); live && live->has_callback())
            paths.push_back(path);
    return paths;
}
