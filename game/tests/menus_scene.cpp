/*
 * Fills the game's pause menu with sample prompts, rows and sections, and logs what is chosen. The
 * menu is not part of this scene; it is reached through Menu::instance, and the scene itself
 * builds just a pause button. _ready adds what can be shown at once and then starts a coroutine
 * for the rows that need a save document. The N key adds further sections while the menu is in
 * use.
 */
#include "game/tests/menus_scene.h"

#include "engine/access/accessibility.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/events/input_event.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/hbox_container.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/menu_system/pause_button.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/tests/test_scene_services.h"

namespace {

constexpr float MARGIN = 24.0f;
const std::vector<eng::Color> PALETTE = {eng::Color(1, 0.3f, 0.3f),    eng::Color(1, 0.8f, 0.2f),
                                         eng::Color(0.3f, 0.9f, 0.4f), eng::Color(0.3f, 0.6f, 1),
                                         eng::Color(0.7f, 0.4f, 1),    eng::Color(1, 1, 1)};

// The result callback of the prompts: choosing id 2 in the simple prompt logs "[MENUS] simple: 2".
void log_choice(const std::string& what, int id) {
    eng::print(eng::str("[MENUS] ", what, ": ", id));
}

}  // namespace

std::unique_ptr<eng::Node> MenusScene::build() {
    auto root = std::make_unique<MenusScene>();
    root->set_name("Menus");
    auto* layer = root->add_new<eng::CanvasLayer>("Layer", 1);
    auto* pause = layer->add_new<PauseButton>("PauseButton", "Pause");
    pause->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::BottomRight, int(MARGIN));
    return root;
}

// Entering the tree comes before _ready, which already reads the accessibility settings for its
// check box.
void MenusScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
}

void MenusScene::_ready() {
    // Without a menu the scene stops here, and the rows are not started either.
    PauseMenu* menu = Menu::instance.get();
    if (!menu) {
        eng::push_error("[MENUS] No pause menu");
        return;
    }
    menu->show();
    menu->show_save_number();
    // The list is a path of ids through the menu. build_rows uses the same first id, so both pages
    // sit under "General".
    MenuAggregator* prompts = menu->get_aggregator({"General", "Prompts"});
    prompts->set_info("Prompts", "", 3);
    // The prompt is built on each press, not here. The callbacks in this file capture nothing, so
    // elements in the menu do not depend on this scene staying alive.
    prompts->add_element(UIFactory::get_button("Simple prompt", [] {
        PromptWindow::new_prompt("Simple", "A [b]simple[/b] prompt.",
                                 [](int id) { log_choice("simple", id); }, {"menu_confirm", "menu_cancel"});
    }));
    prompts->add_element(UIFactory::get_button("Advanced prompt", [] {
        using Style = PromptEntry::EntryStyle;
        // The entries are laid out in order: One and Two stand side by side between HBoxBegin and
        // its BoxEnd, and Give up comes below the separator. There are two callbacks, and the
        // words "advanced" and "checked" in the log show which one reported an id.
        PromptWindow::new_prompt_advanced(
            "Advanced", "Boxes, checks and a bad button.", [](int id) { log_choice("advanced", id); },
            {PromptEntry(Style::HBoxBegin), PromptEntry::CreateButton("One", 1, false, true),
             PromptEntry::CreateButton("Two", 2, false, true), PromptEntry(Style::BoxEnd),
             PromptEntry(Style::Separator), PromptEntry::CreateButton("Give up", 3, true)},
            true, [](int id) { log_choice("checked", id); });
    }));
    // The second getter and the setter work on the live highlight colour, so a pick changes the
    // running game's accessibility setting.
    prompts->add_element(UIFactory::get_button_color_selector(
        "Colour prompt", "Colour", "Pick a colour.", PALETTE, [] { return eng::Color(1, 1, 1); },
        [] { return eng::Accessibility::get().get_font_color_highlight(); },
        [](eng::Color colour) { eng::Accessibility::get().set_font_color_highlight(colour); }));
    // The box takes its state from the setting once, when it is built; after that it only writes.
    prompts->add_element(UIFactory::get_check_box(
        "High contrast", [](bool on) { eng::Accessibility::get().set_high_contrast_enabled(on); },
        eng::Accessibility::get().get_high_contrast_enabled()));
    eng::start(build_rows());
}

eng::Coro<> MenusScene::build_rows() {
    SaveManager* saves = SaveManager::instance.get();
    if (!saves) co_return;
    // May suspend, so the page with these rows can appear later than the prompts. Without a
    // document no rows are added.
    GameSave* save = co_await saves->get_save_by_name(DOCUMENT);
    if (!save) co_return;
    // Fetched again after the wait, because the menu seen by _ready may be gone by now.
    PauseMenu* menu = Menu::instance.get();
    if (!menu) co_return;
    MenuAggregator* rows = menu->get_aggregator({"General", "Rows"});
    rows->set_info("Rows", "Kept in a test document", 4);
    // The factory returns several parts, and the page takes the parent that holds them. The slider
    // only logs its value; it does not touch the volume.
    rows->add_element(UIFactory::get_slider_combo(
                          "menu_volume_sfx",
                          [](double value) { eng::print(eng::str("[MENUS] slider: ", value)); },
                          eng::load<eng::Texture2D>(AudioManager::ICON_SFX))
                          .PARENT);
    // The choice is tied to the document under its own key. Each row needs a different key, or two
    // rows would share one value.
    rows->create_prompt_button({"Low", "Mid", "High"}, "Quality", "Choose one.", "Quality", "", save,
                               "MENUS.QUALITY", [](int id) { log_choice("quality", id); });
    // The second argument of the callback tells the first report of the stored state from a toggle
    // by the user.
    rows->create_toggle_option(
        "Toggle", false,
        [](bool on, bool initial) {
            eng::print(eng::str("[MENUS] toggle: ", on, initial ? " (initial)" : ""));
        },
        save, "MENUS.TOGGLE");
}

void MenusScene::add_section() {
    PauseMenu* menu = Menu::instance.get();
    if (!menu) return;
    // Counted after the menu check, so a press without a menu uses up no number. The number makes
    // the id unique ("Added1", "Added2"); a repeated id would ask for the earlier section again.
    ++_added_sections;
    const std::string id = eng::str("Added", _added_sections);
    MenuAggregator* section = menu->get_aggregator({id});
    section->set_info(id, "A section added at run time", -_added_sections,
                      eng::load<eng::Texture2D>(PromptWindow::ICON_COLOR_PALETTE));
    section->add_element(UIFactory::get_label(eng::str("Section ", _added_sections)));
}

void MenusScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    // Skipping echoes makes one press of N add one section, however long the key is held.
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::N) add_section();
}

const eng::SceneRegistration registration{MenusScene::SCENE_PATH, MenusScene::build};
