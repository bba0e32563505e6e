#pragma once

#include <memory>

#include "engine/render/texture_2d.h"
#include "engine/ui/vbox_container.h"

/// A group of lines of the level-end menu, shown one group at a time. On entering the tree it fills its
/// place, centres its lines and turns fully transparent, so it keeps its place while hidden.
class GameOverLineGroup : public eng::Clones<GameOverLineGroup, eng::VBoxContainer> {
public:
    /// Shown in the menu's group icon while the group is on screen.
    std::shared_ptr<eng::Texture2D> group_icon;

    void show_group() { set_modulate(get_modulate().with_alpha(1.0f)); }
    void hide_group() { set_modulate(get_modulate().with_alpha(0.0f)); }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
};
