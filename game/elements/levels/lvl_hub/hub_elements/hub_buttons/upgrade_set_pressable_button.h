#pragma once

#include <memory>

#include "engine/render/label_3d.h"
#include "game/systems/kv7_meta/upgrade_set.h"
#include "game/systems/pressable/pressable_button.h"

/// An upgrade set's toggle on the stars lane: it shows the set's icon, colours and the stars spent in it,
/// selects the set in the hub (a second press clears the selection) and, once its pressed look has turned
/// on, tells the hub so that the slots fill themselves from the set.
class UpgradeSetPressableButton : public eng::Clones<UpgradeSetPressableButton, PressableButton> {
public:
    std::shared_ptr<UpgradeSet> upgrade_set;
    eng::Weak<eng::Label3D> label_allocated_stars;

    void update_graphics();
    /// Turns on, without a signal, exactly when `set` is its own.
    void on_hub_upgrade_set_selected(const std::shared_ptr<UpgradeSet>& set);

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
};
