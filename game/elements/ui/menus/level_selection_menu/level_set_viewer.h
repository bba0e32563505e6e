#pragma once

#include <memory>
#include <string>

#include "engine/core/callable.h"
#include "engine/ui/vbox_container.h"

namespace eng {
class Button;
class Control;
class VBoxContainer;
}  // namespace eng

/// A row that starts a level and folds out the rows of its sub-levels: a selection button, a fold-out
/// toggle and, below them, the box that holds the child rows. A viewer without child rows hides its
/// fold-out toggle and its box when it enters the tree; otherwise the box follows the toggle.
class LevelSetViewer : public eng::Clones<LevelSetViewer, eng::VBoxContainer> {
public:
    /// A row with its parts and an empty box.
    LevelSetViewer();

    /// The selection button's text.
    void set_text(const std::string& text);
    /// A valid callable is called on every press of the selection button; an invalid one disables it.
    void set_level_selection_callback(eng::Callable<void()> callback);
    /// Shows the fold-out toggle and adds `child` to the child rows.
    void add_set_child(std::unique_ptr<eng::Control> child);
    /// Presses the fold-out toggle, which shows the box.
    void set_open();

    /// The parts, by name.
    eng::Button* get_level_selection_button() const;
    eng::Button* get_set_foldout_button() const;
    eng::VBoxContainer* get_child_container() const;
    eng::Control* get_setbox() const;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_connect_scene
    void _connect_scene() override;

private:
    void _on_selection_pressed();

    eng::Callable<void()> _callback;
};
