/*
 * Keeps one upgrade slot in step with the hub. Selecting a set empties the slot, while the set
 * button's turned-on report or a meta update refills it through fill(); both routes end in show(),
 * which stores the upgrade and repaints the graphic. Presses travel the other way, through the
 * toggle signals to the hub, and the hub's index signal then sets the toggle silently so that a
 * selection does not echo back.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/upgrade_info_pressable_button.h"

#include "engine/core/str.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"

void UpgradeInfoPressableButton::_ready() {
    toggle_mode = true;
    set_toggle_no_signal(false);
    PressableButton::_ready();
    toggled_on.connect(this, &UpgradeInfoPressableButton::on_toggled_on);
    toggled_off.connect(this, &UpgradeInfoPressableButton::on_toggled_off);
    if (HUBLevel* hub = HUBLevel::instance.get()) {
        hub->upgrade_set_selected.connect(this, &UpgradeInfoPressableButton::on_hub_upgrade_set_selected);
        hub->upgrade_index_selected.connect(this, &UpgradeInfoPressableButton::on_hub_upgrade_index_selected);
        hub->upgrade_set_button_connected.connect(
            this, &UpgradeInfoPressableButton::on_hub_upgrade_set_button_connected);
    }
    // The slot starts empty whatever the hub has selected; a later signal fills it.
    show(nullptr);
}

void UpgradeInfoPressableButton::_enter_tree() {
    PressableButton::_enter_tree();
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get())
        meta->meta_updated.connect(this, &UpgradeInfoPressableButton::on_meta_updated);
}

void UpgradeInfoPressableButton::_exit_tree() {
    // Pairs with the connection made in _enter_tree, so a slot that leaves the tree and comes back
    // is not connected twice.
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get()) meta->meta_updated.disconnect_all(this);
    PressableButton::_exit_tree();
}

void UpgradeInfoPressableButton::on_hub_upgrade_set_selected(const std::shared_ptr<UpgradeSet>&) {
    show(nullptr);
}

void UpgradeInfoPressableButton::on_hub_upgrade_index_selected(int index) {
    // With slots 0 to 2, an index of 1 turns slot 1 on and the other two off; an index that
    // matches no slot turns them all off.
    set_toggle_no_signal(index == index_in_upgrade_set);
}

void UpgradeInfoPressableButton::fill() {
    const HUBLevel* hub = HUBLevel::instance.get();
    const std::shared_ptr<UpgradeSet> set = hub ? hub->get_selected_upgrade_set() : nullptr;
    show(set ? set->get_upgrade(index_in_upgrade_set) : nullptr);
}

void UpgradeInfoPressableButton::show(std::shared_ptr<UpgradeInfo> upgrade) {
    PressableButtonGraphic* graphic = get_graphic();
    if (!graphic) return;
    _upgrade_info = std::move(upgrade);
    eng::Label3D* stars = label_allocated_stars.get();
    eng::Label3D* progress = label_progress.get();
    if (stars) stars->set_visible(_upgrade_info != nullptr);
    if (progress) progress->set_visible(_upgrade_info != nullptr);
    const HUBLevel* hub = HUBLevel::instance.get();
    const std::shared_ptr<UpgradeSet> set = hub ? hub->get_selected_upgrade_set() : nullptr;
    // Both are needed: the icon comes from the upgrade but the colours come from the set.
    if (!_upgrade_info || !set) {
        graphic->set_look(KV7Colors::GREY_DARK, KV7Colors::GREY, nullptr, KV7Colors::GREY_LIGHT);
        return;
    }
    if (stars) stars->set_text(eng::str(_upgrade_info->get_allocated_stars()));
    if (progress) progress->set_text(_upgrade_info->get_progress_text());
    graphic->set_look(set->color, set->color_highlight, _upgrade_info->upgrade_icon);
}

// The refusal of an empty slot is silent, because a toggled_off signal would run on_toggled_off
// and clear whatever index the hub has selected.
void UpgradeInfoPressableButton::on_toggled_on() {
    if (!_upgrade_info) {
        // An empty slot has nothing to select.
        set_toggle_no_signal(false);
        return;
    }
    if (HUBLevel* hub = HUBLevel::instance.get()) hub->select_upgrade_index(index_in_upgrade_set);
}

void UpgradeInfoPressableButton::on_toggled_off() {
    if (HUBLevel* hub = HUBLevel::instance.get()) hub->deselect_upgrade_index();
}
