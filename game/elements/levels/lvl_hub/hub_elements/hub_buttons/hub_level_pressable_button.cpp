/*
 * Keeps a level's toggle button in step with the level's state and with the hub's selection.
 * Turning the button on or off asks the hub to select its level or nothing, and the hub's
 * level_selected signal comes back to set the toggle silently. The look is redrawn whenever the
 * level, the graphic or the meta data changes, so these may arrive in any order.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_level_pressable_button.h"

#include "engine/core/log.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_info.h"

namespace {

constexpr std::size_t STAR_MESHES = 3;

}  // namespace

void HUBLevelPressableButton::_ready() {
    toggle_mode = true;
    // The initial off state is set silently and before the toggle signals are connected, so
    // setting up a button does not clear the hub's selection.
    set_toggle_no_signal(false);
    PressableButton::_ready();
    toggled_on.connect(this, &HUBLevelPressableButton::on_toggled_on);
    toggled_off.connect(this, &HUBLevelPressableButton::on_toggled_off);
    if (HUBLevel* hub = HUBLevel::instance.get())
        hub->level_selected.connect(this, &HUBLevelPressableButton::on_hub_level_selected);
    update_graphic_with_level_info();
}

void HUBLevelPressableButton::_enter_tree() {
    PressableButton::_enter_tree();
    // Connected on entering the tree and dropped on leaving it, so a button that is taken out and
    // put back does not collect duplicate connections.
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get())
        meta->meta_updated.connect(this, &HUBLevelPressableButton::update_graphic_with_level_info);
}

void HUBLevelPressableButton::_exit_tree() {
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get()) meta->meta_updated.disconnect_all(this);
    PressableButton::_exit_tree();
}

void HUBLevelPressableButton::set_level_info(std::shared_ptr<LevelInfo> level_info) {
    _level_info = std::move(level_info);
    update_graphic_with_level_info();
}

void HUBLevelPressableButton::on_graphic_set() {
    update_graphic_with_level_info();
}

void HUBLevelPressableButton::update_graphic_with_level_info() {
    eng::print_line("Updating graphics!");
    PressableButtonGraphic* graphic = get_graphic();
    // The level may be set before the graphic exists; on_graphic_set then runs this again.
    if (!graphic) return;
    if (_level_info && _level_info->is_unlocked()) {
        set_visible(true);
        set_disabled(false);
        graphic->set_look(_level_info->lvl_color, _level_info->lvl_color_highlight, _level_info->lvl_icon);
        if (_level_info->is_complete()) show_stars();
    } else if (hide_if_locked) {
        set_visible(false);
        set_disabled(true);
    } else {
        show_stars();
        graphic->set_look(KV7Colors::GREY_DARK, KV7Colors::GREY, eng::load<eng::Texture2D>(ICON_LOCKED),
                          KV7Colors::GREY_LIGHT);
    }
}

// Pairs the first three children with the level's stars by index. For a complete level with two
// stars, meshes 0 and 1 are shown and mesh 2 is hidden, as is the mesh of a null entry. Otherwise
// each mesh only gets the normal material and its visibility is left alone.
void HUBLevelPressableButton::show_stars() {
    eng::Node3D* stars = stars_info.get();
    if (!stars) return;
    const std::vector<eng::Node*> meshes = stars->get_children();
    // A complete level shows its stars, won or not; a locked one (or none) shows three stars not won.
    const bool complete = _level_info && _level_info->is_unlocked() && _level_info->is_complete();
    for (std::size_t i = 0; i < meshes.size() && i < STAR_MESHES; ++i) {
        auto* mesh = dynamic_cast<eng::MeshInstance3D*>(meshes[i]);
        if (!mesh) continue;
        if (!complete) {
            mesh->set_material_override(material_star_normal);
            continue;
        }
        const bool shown = i < _level_info->star_list.size() && _level_info->star_list[i];
        mesh->set_visible(shown);
        if (shown)
            mesh->set_material_override(_level_info->star_list[i]->is_unlocked() ? material_star_unlocked
                                                                                 : material_star_normal);
    }
}

void HUBLevelPressableButton::on_hub_level_selected(const std::shared_ptr<LevelInfo>& level) {
    // Silent, because a signal here would call select_level again: a button switched off by
    // another level's selection would clear that selection. The null check keeps a button without
    // a level off when the hub selects nothing.
    set_toggle_no_signal(_level_info && level == _level_info);
}

void HUBLevelPressableButton::on_toggled_on() {
    if (HUBLevel* hub = HUBLevel::instance.get()) hub->select_level(_level_info);
}

void HUBLevelPressableButton::on_toggled_off() {
    if (HUBLevel* hub = HUBLevel::instance.get()) hub->select_level(nullptr);
}
