// The save-slot screen's level scene: a plain level whose interface holds the slot panels in a column
// under the title, and which plays the main-menu music.
#include "game/elements/levels/lvl_load/lvl_load.h"

#include <memory>
#include <string>

#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/vbox_container.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/levels/lvl_load/slot_panel_button.h"
#include "game/elements/ui/themes/menu_themes.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_commands.h"

namespace {

constexpr int MARGIN = 40;
constexpr int SEPARATION = 28;
constexpr int TITLE_FONT_SIZE = 44;

void add_panel(eng::Node& column, const char* slot_id, bool debug_only) {
    std::unique_ptr<eng::Node> made = eng::load<eng::PackedScene>(SlotPanelButton::SCENE_PATH)->instantiate();
    auto* panel = static_cast<SlotPanelButton*>(made.get());
    panel->set_name(slot_id);
    panel->slot_id = slot_id;
    panel->debug_only = debug_only;
    column.add_child(std::move(made));
}

std::unique_ptr<eng::Node> build_screen() {
    auto level = std::make_unique<Level>();
    level->set_name("LvlLoad");
    // A top level queues its commands before its first step.
    level->cmd(cmd_music_event(ZK::EVENTS::MUSIC_MAINMENU_START));
    auto* interface = level->add_new<eng::MarginContainer>("Interface");
    interface->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    interface->set_theme(MenuThemes::theme_for(false));
    for (const char* side : {"margin_left", "margin_right", "margin_top", "margin_bottom"})
        interface->add_theme_constant_override(side, MARGIN);
    // Three filled slots are taller than a phone: the column scrolls under a finger.
    auto* scroll = interface->add_new<eng::ScrollContainer>("Scroll");
    scroll->set_horizontal_scroll_mode(eng::ScrollContainer::ScrollMode::Disabled);
    auto* column = scroll->add_new<eng::VBoxContainer>("Slots");
    column->add_theme_constant_override("separation", SEPARATION);
    column->set_alignment(eng::BoxContainer::Alignment::Center);
    auto* title = column->add_child(UIFactory::get_label("menu_files_title"));
    title->add_theme_font_size_override("font_size", TITLE_FONT_SIZE);
    for (const char* slot : lvl_load::SLOTS) add_panel(*column, slot, false);
    add_panel(*column, lvl_load::DEBUG_SLOT, true);
    return level;
}

}  // namespace

const eng::SceneRegistration lvl_load_registration{lvl_load::SCENE_PATH, build_screen};
