#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callable.h"
#include "engine/ui/vbox_container.h"

namespace eng {
class Button;
class Container;
class Label;
class RichTextLabel;
}  // namespace eng

/// One live debug text of the developer overlay: a header with an enable toggle and the box's identifier,
/// and a content container holding the text its callback answers and its sub-boxes. While enabled the
/// content shows and, every frame, a box with a callback shows the callback's text and prints it; while
/// disabled the content hides and the box does no per-frame work. A box without a callback (a parent made
/// for a path) clears its text on every change of state, and so does one whose callback's owner is gone.
///
/// Its scene gives it the toggle ("Header/Toggle"), the identifier label ("Header/Id"), the content
/// container ("Content") and the text ("Content/Text"), found by these paths when used.
class DebugCallbackBox : public eng::Clones<DebugCallbackBox, eng::VBoxContainer> {
public:
    /// The scene every box is made from.
    static constexpr std::string_view SCENE_PATH = "res://modules/dev_manager/debug_callback_box";

    DebugCallbackBox() = default;
    /// A copy has no callback, sub-boxes or parent box.
    DebugCallbackBox(const DebugCallbackBox& other);

    /// The text source (may be empty: the box only groups sub-boxes).
    const eng::Callable<std::string()>& get_callback() const { return _callback; }
    void set_callback(eng::Callable<std::string()> callback) { _callback = std::move(callback); }
    /// Whether a callback was given, alive or not.
    bool has_callback() const { return !_callback.is_null(); }
    /// The last part of the box's path, shown in its header.
    const std::string& get_identifier() const { return _identifier; }
    void set_identifier(std::string identifier);
    /// The whole path the box is registered under.
    const std::string& get_path_text() const { return _path; }
    void set_path_text(std::string path) { _path = std::move(path); }

    /// Places `box` in the content container, after the text and the earlier sub-boxes, and records
    /// this box as its parent.
    DebugCallbackBox* add_sub_box(std::unique_ptr<DebugCallbackBox> box);
    /// Forgets `box` as a sub-box at once (it may still be a child until it is freed).
    void forget_sub_box(const DebugCallbackBox* box);
    /// The live sub-boxes, in the order added.
    std::vector<DebugCallbackBox*> get_sub_boxes() const;
    /// The box this one was placed in, or null for a top-level box.
    DebugCallbackBox* get_parent_box() const { return _parent_box.get(); }

    /// Whether the box's toggle is on.
    bool is_box_enabled() const { return _enabled; }
    /// The text shown.
    std::string get_text() const;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Button* toggle() const;
    eng::Control* content() const;
    eng::RichTextLabel* text_label() const;
    void apply_state(bool enabled);
    void show_text(const std::string& text);

    eng::Callable<std::string()> _callback;
    std::string _identifier;
    std::string _path;
    std::vector<eng::Weak<DebugCallbackBox>> _sub_boxes;
    eng::Weak<DebugCallbackBox> _parent_box;
    bool _enabled = false;
};
