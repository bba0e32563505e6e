#pragma once

#include <memory>

#include "engine/render/label_3d.h"
#include "game/systems/kv7_meta/upgrade_info.h"
#include "game/systems/kv7_meta/upgrade_set.h"
#include "game/systems/pressable/pressable_button.h"

/// An upgrade slot on the stars lane: a toggle that shows the upgrade at its index in the hub's selected
/// set (its icon, the stars spent on it and its level) and selects that index in the hub. It empties when
/// another set is selected and fills once the set's button has turned on; an empty slot will not stay on.
class UpgradeInfoPressableButton : public eng::Clones<UpgradeInfoPressableButton, PressableButton> {
public:
    /// Which upgrade of the selected set it shows.
    int index_in_upgrade_set = 0;
    eng::Weak<eng::Label3D> label_allocated_stars;
    /// Optional: the upgrade's level as a numeral.
    eng::Weak<eng::Label3D> label_progress;

    /// The upgrade shown now, or none.
    const std::shared_ptr<UpgradeInfo>& get_upgrade_info() const { return _upgrade_info; }
    /// Another set was selected: the slot empties until the set's button has turned on.
    void on_hub_upgrade_set_selected(const std::shared_ptr<UpgradeSet>& set);
    /// Turns on, without a signal, exactly when `index` is its own.
    void on_hub_upgrade_index_selected(int index);
    /// Fills the slot from the hub's selected set.
    void on_meta_updated() { fill(); }
    void on_hub_upgrade_set_button_connected() { fill(); }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void on_toggled_on();
    void on_toggled_off();
    void fill();
    void show(std::shared_ptr<UpgradeInfo> upgrade);

    std::shared_ptr<UpgradeInfo> _upgrade_info;
};
