/*
 * Shows one save slot as a panel with four pages (empty, summary, edit, loading) and turns its
 * buttons into actions on that slot. The scene builder at the end creates the nodes and stores
 * them in the panel's fields; _ready then asks SaveManager for the save, and on_save_ready keeps
 * it and follows its loading signals. update_tab redraws from the save whenever it has loaded or
 * been cleared. The button handlers look the save up again on each press, since it is held weakly,
 * and starting a game makes it the current save before changing to the hub.
 */
#include "game/elements/levels/lvl_load/slot_panel_button.h"

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/text/translation_server.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/vbox_container.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/story_levels.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"

namespace {

constexpr float ICON_SIZE = 56.0f;
constexpr int DETAIL_FONT_SIZE = 22;
constexpr int NAME_FONT_SIZE = 30;
constexpr float RENAME_WIDTH = 160.0f;
// The delete prompt's buttons, in order.
constexpr int DELETE_CONFIRM = 0;

// A label that was not assigned or no longer exists is skipped, so a scene may omit some of the
// value labels.
void set_label(const eng::Weak<eng::Label>& label, const std::string& text) {
    if (eng::Label* shown = label.get()) shown->set_text(text);
}

// A level's icon in its slot colours: the highlight once complete, grey while only unlocked.
void show_level(eng::TextureRect& rect, const LevelInfo& level, const std::set<std::string>& completed) {
    rect.set_texture(level.lvl_icon);
    rect.set_modulate(completed.contains(level.lvl_id) ? level.lvl_color_highlight : KV7Colors::GREY_LIGHT);
}

}  // namespace

// Reads slot_id and debug_only, so both must be set before the panel enters the tree. Missing
// level infos are only reported, and the panel still loads its save.
void SlotPanelButton::_ready() {
    // The name is the player's text, whatever the scene asked of its label.
    if (eng::Label* name = label_slot_name.get()) name->set_auto_translate(false);
    show_tab(TAB_LOADING);
    log(" - Set Tab Loading");
    if (level_infos.empty()) eng::push_error("[SlotButton] " + slot_id + " - no story levels to show");
    if (!arcade_info) eng::push_error("[SlotButton] " + slot_id + " - no arcade level to show");
    log(" - Will Ready");
    if (SaveManager* saves = SaveManager::instance.get()) {
        // The callback may run after the panel is gone, so it holds a weak reference and does
        // nothing when that is empty.
        eng::Weak<SlotPanelButton> self(this);
        saves->use_save_by_name(slot_id, [self](GameSave* save) {
            if (SlotPanelButton* panel = self.get()) panel->on_save_ready(save);
        });
    }
    if (debug_only) {
        if (DevManager* dev = DevManager::instance.get())
            dev->settings_changed.connect(this, &SlotPanelButton::update_debug_visibility);
        // The signal reports later changes only, so the current setting is applied once by hand.
        update_debug_visibility();
    }
}

// Connects the loading signals first and then draws once directly, because a save that has already
// finished loading would not emit loading_finished for this panel.
void SlotPanelButton::on_save_ready(GameSave* save) {
    log(" - Save is Ready");
    _save = save;
    save->loading_started.connect(this, [this] { show_tab(TAB_LOADING); });
    save->loading_finished.connect(this, &SlotPanelButton::update_tab);
    update_tab();
}

void SlotPanelButton::update_debug_visibility() {
    set_visible(DevManager::get_setting(DevManager::SETTING_DEBUG_UI_ENABLED));
}

// Leaves the current page up while the save is missing or its data is not ready, which keeps
// Loading visible until loading_finished calls back. An empty save returns early, so the summary
// labels keep their old text behind the Empty page.
void SlotPanelButton::update_tab() {
    log(" - Updating Tab");
    GameSave* save = _save.get();
    if (!save || !save->is_data_ready()) return;
    if (save->is_empty()) {
        show_tab(TAB_EMPTY);
        return;
    }
    show_tab(TAB_SUMMARY);
    // The peek functions take the save as an argument, so a summary can be drawn without this
    // panel making its slot the current one.
    set_label(label_slot_name, Kv7MetaManager::peek_slot_name(save));
    set_label(label_slot_number,
              eng::TranslationServer::format_number(std::to_string(Kv7MetaManager::peek_slot_number(save))));
    set_label(label_slot_creation, Kv7MetaManager::peek_creation_date(save));
    set_label(label_last_played, Kv7MetaManager::peek_last_played_date(save));
    set_label(label_playtime, Kv7MetaManager::peek_playtime_text(save, false));
    set_label(label_playtime_full, Kv7MetaManager::peek_playtime_text(save, true));
    set_label(label_star_count, std::to_string(Kv7MetaManager::peek_unlocked_stars_count(save)));
    set_label(label_coins_amount, std::to_string(Kv7MetaManager::peek_coins_amount(save)));
    show_level_icons(*save);
    show_arcade_icon(*save);
}

// Matches the number of icons to level_infos, then draws icon i for level i. With one icon and
// five levels, four copies are added; on the next refresh the counts already agree and neither
// loop runs.
void SlotPanelButton::show_level_icons(GameSave& save) {
    eng::Control* container = level_info_container.get();
    if (!container) return;
    std::vector<eng::TextureRect*> rects = container->find_children_of_type<eng::TextureRect>(false);
    while (rects.size() > level_infos.size()) {
        eng::TextureRect* extra = rects.back();
        rects.pop_back();
        container->remove_child(extra);
    }
    // Copies are made from the first icon, so at least one must exist before the growing loop
    // calls front().
    if (rects.empty() && !level_infos.empty()) {
        eng::push_error("[SlotButton] " + slot_id + " - no icon to copy in " + container->get_name());
        return;
    }
    while (rects.size() < level_infos.size())
        rects.push_back(container->add_child(std::unique_ptr<eng::TextureRect>(
            static_cast<eng::TextureRect*>(rects.front()->duplicate().release()))));
    const std::set<std::string> unlocked = Kv7MetaManager::peek_unlocked_levels(&save);
    const std::set<std::string> completed = Kv7MetaManager::peek_completed_levels(&save);
    const std::shared_ptr<eng::Texture2D> locked = eng::load<eng::Texture2D>(ICON_LOCKED);
    for (std::size_t i = 0; i < level_infos.size(); ++i) {
        const LevelInfo* level = level_infos[i].get();
        // A null entry is drawn as locked, which keeps the later icons lined up with their levels.
        if (level && unlocked.contains(level->lvl_id)) {
            show_level(*rects[i], *level, completed);
        } else {
            rects[i]->set_texture(locked);
            // White removes the tint left by an earlier draw, for example when a level that was
            // unlocked is locked after the save is cleared.
            rects[i]->set_modulate(eng::Color(1.0f, 1.0f, 1.0f));
        }
    }
}

// Unlike story levels, a locked arcade level is hidden instead of getting the locked icon.
void SlotPanelButton::show_arcade_icon(GameSave& save) {
    eng::TextureRect* rect = arcade_icon_texture_rect.get();
    if (!rect) return;
    // The null test comes first, so shown also guarantees that arcade_info can be dereferenced
    // below.
    const bool shown =
        arcade_info && Kv7MetaManager::peek_unlocked_levels(&save).contains(arcade_info->lvl_id);
    rect->set_visible(shown);
    if (shown) show_level(*rect, *arcade_info, Kv7MetaManager::peek_completed_levels(&save));
}

// The Tab value is used directly as the page index, so the enum must follow the order in which
// build_panel adds the pages.
void SlotPanelButton::show_tab(Tab tab) {
    if (eng::TabContainer* tabs = tab_container.get()) tabs->set_current_tab(tab);
}

// Serves both the new game and continue buttons. It needs a loaded save and both managers,
// otherwise the press is ignored.
void SlotPanelButton::_on_button_pressed() {
    GameSave* save = _save.get();
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    LevelManager* manager = LevelManager::instance.get();
    if (!save || !save->is_data_ready() || !meta || !manager) return;
    // A second press while the first change runs would switch the slot under the hub being opened.
    if (manager->is_transitioning || manager->is_changing_level()) return;
    // The slot becomes current before the level change starts, so the hub opens on this save.
    meta->set_current_save(save);
    if (AudioManager* audio = AudioManager::instance.get())
        audio->post_one_shot_event(ZK::EVENTS::PLAY_TITLESCREENSTART);
    eng::start(manager->change_with_transition(eng::load<eng::PackedScene>(TRANSITION),
                                               eng::load<LevelInfo>(LVL_INFO_HUB)));
}

// Nothing is cleared here; the work happens in the prompt's callback once the player has chosen.
void SlotPanelButton::_on_clear_save_button_pressed() {
    GameSave* save = _save.get();
    if (!save || !save->is_data_ready()) return;
    eng::Weak<SlotPanelButton> self(this);
    PromptWindow* prompt =
        PromptWindow::new_prompt(Kv7MetaManager::peek_slot_name(save), "menu_files_delete_warning",
                                 [self](int choice) {
                                     // The panel and its save are looked up again because either
                                     // may have gone while the prompt was open. Choices count from
                                     // 0 in the order of the button list, so confirm is 0 and
                                     // cancel, 1, leaves the save alone.
                                     SlotPanelButton* panel = self.get();
                                     GameSave* doc = panel ? panel->_save.get() : nullptr;
                                     if (choice != DELETE_CONFIRM || !doc) return;
                                     doc->clear_save();
                                     // Redraws at once, which moves the panel to the Empty page if
                                     // the cleared save reports itself empty.
                                     panel->update_tab();
                                 },
                                 {"menu_files_delete_confirm", "menu_cancel"});
    // The title is the slot's name as the player typed it.
    if (eng::Label* title = prompt ? prompt->label_title.get() : nullptr) title->set_auto_translate(false);
}

// Fills the field with the stored name each time, so text left from an earlier edit does not
// reappear.
void SlotPanelButton::_on_start_edit_button_pressed() {
    if (eng::LineEdit* edit = line_edit_slot_name.get(); edit && _save.get())
        edit->set_text(Kv7MetaManager::peek_slot_name(_save.get()));
    show_tab(TAB_EDIT);
}

// Returns to the summary first, so the player leaves the edit page even when the save is not ready
// and the name is not stored.
void SlotPanelButton::_on_exit_edits_button_pressed() {
    show_tab(TAB_SUMMARY);
    GameSave* save = _save.get();
    if (!save || !save->is_data_ready()) return;
    const eng::LineEdit* edit = line_edit_slot_name.get();
    Kv7MetaManager::set_save_slot_name(save, edit ? edit->get_text() : "");
    // Reads the name back from the save instead of reusing the typed text, so the label shows what
    // was actually stored.
    set_label(label_slot_name, Kv7MetaManager::peek_slot_name(save));
}

// Callers start their text with a separator, giving lines such as "[SlotButton] slot_1 - Save is
// Ready".
void SlotPanelButton::log(std::string_view what) const {
    eng::print("[SlotButton] " + slot_id + std::string(what));
}

// ---------------------------------------------------------------------------------------------------------
// The panel's scene

namespace {

// Adds a title and a value cell and returns the value label for the panel to keep. The title is a
// translation key, while the value is data and must not be translated.
eng::Label* detail(eng::GridContainer& grid, const char* title_key) {
    auto* title = grid.add_new<eng::Label>(std::string(title_key) + "Title", title_key);
    title->add_theme_font_size_override("font_size", DETAIL_FONT_SIZE);
    auto* value = grid.add_new<eng::Label>(std::string(title_key) + "Value", "");
    value->set_auto_translate(false);
    value->add_theme_font_size_override("font_size", DETAIL_FONT_SIZE);
    value->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    return value;
}

// The texture's own size is ignored, so icons of different sizes all fit the same 56 by 56 minimum
// without being distorted.
eng::TextureRect* icon_rect(eng::Node& parent, const char* name) {
    auto* rect = parent.add_new<eng::TextureRect>(name);
    rect->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    rect->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    rect->set_custom_minimum_size(eng::Vector2(ICON_SIZE, ICON_SIZE));
    return rect;
}

// Page must be a box container, since the alignment call relies on it.
template <class Page>
Page* page(eng::TabContainer& tabs, const char* name) {
    auto* made = tabs.add_new<Page>(name);
    made->set_alignment(eng::BoxContainer::Alignment::Center);
    return made;
}

void build_empty_page(SlotPanelButton& panel, eng::TabContainer& tabs) {
    auto* empty = page<eng::VBoxContainer>(tabs, "Empty");
    empty->add_child(UIFactory::get_label("menu_files_empty", false));
    empty->add_child(
        UIFactory::get_button("menu_files_new_game", {&panel, &SlotPanelButton::_on_button_pressed}));
}

void build_summary_page(SlotPanelButton& panel, eng::TabContainer& tabs) {
    auto* summary = page<eng::VBoxContainer>(tabs, "Summary");
    auto* heading = summary->add_new<eng::HBoxContainer>("Heading");
    panel.label_slot_number = heading->add_new<eng::Label>("Number", "");
    panel.label_slot_number.get()->set_auto_translate(false);
    panel.label_slot_number.get()->add_theme_font_size_override("font_size", NAME_FONT_SIZE);
    panel.label_slot_name = heading->add_new<eng::Label>("Name", "");
    panel.label_slot_name.get()->add_theme_font_size_override("font_size", NAME_FONT_SIZE);
    panel.label_slot_name.get()->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    auto* rename = heading->add_child(UIFactory::get_button(
        "menu_files_rename", {&panel, &SlotPanelButton::_on_start_edit_button_pressed}));
    rename->set_h_size_flags(eng::Control::SIZE_FILL);
    rename->set_custom_minimum_size(eng::Vector2(RENAME_WIDTH, 0.0f));
    auto* icons = summary->add_new<eng::HBoxContainer>("Icons");
    icons->set_alignment(eng::BoxContainer::Alignment::Center);
    auto* levels = icons->add_new<eng::HBoxContainer>("Levels");
    // A single icon is enough here: show_level_icons copies it until there is one per story level.
    icon_rect(*levels, "Level");
    panel.level_info_container = levels;
    panel.arcade_icon_texture_rect = icon_rect(*icons, "Arcade");
    auto* grid = summary->add_new<eng::GridContainer>("Details");
    // Four columns hold two title and value pairs per row, so the six details below fill three
    // rows.
    grid->set_columns(4);
    panel.label_star_count = detail(*grid, "menu_files_stars");
    panel.label_coins_amount = detail(*grid, "menu_files_coins");
    panel.label_playtime = detail(*grid, "menu_files_playtime");
    panel.label_playtime_full = detail(*grid, "menu_files_playtime_full");
    panel.label_slot_creation = detail(*grid, "menu_files_created");
    panel.label_last_played = detail(*grid, "menu_files_last_played");
    auto* actions = summary->add_new<eng::HBoxContainer>("Actions");
    actions->add_child(
        UIFactory::get_button("menu_files_continue", {&panel, &SlotPanelButton::_on_button_pressed}));
    actions->add_child(UIFactory::get_button(
        "menu_files_delete", {&panel, &SlotPanelButton::_on_clear_save_button_pressed}, true));
}

void build_edit_page(SlotPanelButton& panel, eng::TabContainer& tabs) {
    auto* edit = page<eng::VBoxContainer>(tabs, "Edit");
    edit->add_child(UIFactory::get_label("menu_files_rename", false));
    auto* line = edit->add_new<eng::LineEdit>("SlotName");
    line->set_max_length(24);
    panel.line_edit_slot_name = line;
    edit->add_child(
        UIFactory::get_button("menu_confirm", {&panel, &SlotPanelButton::_on_exit_edits_button_pressed}));
}

// The node names and page order matter to the code above: Empty, Summary, Edit, Loading must keep
// matching the Tab values.
std::unique_ptr<eng::Node> build_panel() {
    auto panel = std::make_unique<SlotPanelButton>();
    panel->set_name("SlotPanelButton");
    panel->level_infos = story_levels::load_story_levels();
    panel->arcade_info = story_levels::load_arcade_level();
    auto* tabs = panel->add_new<eng::TabContainer>("Tabs");
    // With the tab bar hidden the player cannot switch pages directly; changes go through
    // show_tab.
    tabs->set_tabs_visible(false);
    panel->tab_container = tabs;
    build_empty_page(*panel, *tabs);
    build_summary_page(*panel, *tabs);
    build_edit_page(*panel, *tabs);
    page<eng::VBoxContainer>(*tabs, "Loading")->add_child(UIFactory::get_label("menu_files_loading", false));
    return panel;
}

}  // namespace

// Code that instantiates this path casts the root node to SlotPanelButton, so build_panel must
// keep returning that type.
const eng::SceneRegistration slot_panel_registration{SlotPanelButton::SCENE_PATH, build_panel};
