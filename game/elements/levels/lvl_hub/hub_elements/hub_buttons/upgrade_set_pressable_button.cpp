/*
 * Ties one upgrade set's toggle to the hub's selection and repaints it from the set when the meta
 * progress changes. A press is passed to the hub, and the hub's selection signal then aligns the
 * toggle silently. When the graphic reports that it has turned on, the hub's
 * upgrade_set_button_connected signal is emitted, which is the cue for the slots to fill.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/upgrade_set_pressable_button.h"

#include "engine/core/str.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"

void UpgradeSetPressableButton::_ready() {
    toggle_mode = true;
    set_toggle_no_signal(false);
    PressableButton::_ready();
    toggled_on.connect(this, &UpgradeSetPressableButton::on_toggled_on);
    toggled_off.connect(this, &UpgradeSetPressableButton::on_toggled_off);
    if (HUBLevel* hub = HUBLevel::instance.get())
        hub->upgrade_set_selected.connect(this, &UpgradeSetPressableButton::on_hub_upgrade_set_selected);
    if (PressableButtonGraphic* graphic = get_graphic())
        graphic->graphic_turned_on.connect(this, [] {
            // The hub is looked up when the graphic reports, not captured, so a hub that has gone
            // by then is skipped.
            if (HUBLevel* hub = HUBLevel::instance.get()) hub->upgrade_set_button_connected.emit();
        });
    // Nothing watches upgrade_set, so whoever assigns it after this point has to call
    // update_graphics again.
    update_graphics();
}

void UpgradeSetPressableButton::_enter_tree() {
    PressableButton::_enter_tree();
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get())
        meta->meta_updated.connect(this, &UpgradeSetPressableButton::update_graphics);
}

void UpgradeSetPressableButton::_exit_tree() {
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get()) meta->meta_updated.disconnect_all(this);
    PressableButton::_exit_tree();
}

void UpgradeSetPressableButton::update_graphics() {
    PressableButtonGraphic* graphic = get_graphic();
    if (!graphic) return;
    eng::Label3D* stars = label_allocated_stars.get();
    if (stars) stars->set_visible(upgrade_set != nullptr);
    if (!upgrade_set) {
        graphic->set_look(KV7Colors::GREY_DARK, KV7Colors::GREY, nullptr, KV7Colors::GREY_LIGHT);
        return;
    }
    if (stars) stars->set_text(eng::str(upgrade_set->get_allocated_summed_stars()));
    graphic->set_look(upgrade_set->color, upgrade_set->color_highlight, upgrade_set->icon);
}

void UpgradeSetPressableButton::on_hub_upgrade_set_selected(const std::shared_ptr<UpgradeSet>& set) {
    // Without this check a button that has no set would equal a null selection and turn on.
    if (upgrade_set) set_toggle_no_signal(set == upgrade_set);
}

void UpgradeSetPressableButton::on_toggled_on() {
    if (!upgrade_set) return;
    if (HUBLevel* hub = HUBLevel::instance.get()) hub->select_upgrade_set(upgrade_set);
}

void UpgradeSetPressableButton::on_toggled_off() {
    // A button without a set must not clear a selection that belongs to another button.
    if (!upgrade_set) return;
    if (HUBLevel* hub = HUBLevel::instance.get()) hub->deselect_upgrade_set();
}
