#pragma once

#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "game/systems/pressable/pressable_button.h"

class LevelInfo;

/// A level's toggle button on the hub's play lane: it shows the level's colours and icon (the locked icon,
/// grey, while the level is locked, or nothing with `hide_if_locked`) and one star mesh per star, won or
/// not, and selects its level in the hub when turned on. It follows the hub's selection, so a locked level
/// that the hub refuses turns off again.
class HUBLevelPressableButton : public eng::Clones<HUBLevelPressableButton, PressableButton> {
public:
    static constexpr std::string_view ICON_LOCKED = "res://elements/icons/icon_locked";

    /// Its first three children are the star meshes.
    eng::Weak<eng::Node3D> stars_info;
    std::shared_ptr<eng::Material> material_star_unlocked;
    std::shared_ptr<eng::Material> material_star_normal;
    /// A locked level's button is hidden and disabled instead of greyed.
    bool hide_if_locked = false;

    const std::shared_ptr<LevelInfo>& get_level_info() const { return _level_info; }
    /// Sets the level and refreshes the graphic.
    void set_level_info(std::shared_ptr<LevelInfo> level_info);
    void update_graphic_with_level_info();
    // See PressableButton::on_graphic_set
    void on_graphic_set() override;
    /// Turns on, without a signal, exactly when `level` is its own.
    void on_hub_level_selected(const std::shared_ptr<LevelInfo>& level);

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
    void show_stars();

    std::shared_ptr<LevelInfo> _level_info;
};
