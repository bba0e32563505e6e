/*
 * Builds a level row from named child nodes and keeps its fold-out box in step with its toggle.
 * The constructor creates the parts, _connect_scene() wires their signals, and _enter_tree() sets
 * the first visibility from the child rows present. The methods find the parts by path on each
 * call and skip whatever is missing.
 */
#include "game/elements/ui/menus/level_selection_menu/level_set_viewer.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/hbox_container.h"

namespace {

// Node paths of the viewer's parts.
constexpr std::string_view SELECTION = "Header/Selection";
// These paths repeat the node names given in the constructor; change both together or the getters
// return null.
constexpr std::string_view FOLDOUT = "Header/Foldout";
constexpr std::string_view SETBOX = "SetBox";
constexpr std::string_view CHILDREN = "SetBox/Children";

}  // namespace

LevelSetViewer::LevelSetViewer() {
    set_mouse_filter(MouseFilter::Ignore);
    auto* header = add_new<eng::HBoxContainer>("Header");
    header->set_mouse_filter(MouseFilter::Ignore);
    auto* selection = header->add_new<eng::Button>("Selection", "");
    selection->set_auto_translate(false);
    selection->set_h_size_flags(SIZE_EXPAND_FILL);
    selection->set_text_overrun_behavior(eng::OverrunBehavior::TrimEllipsis);
    selection->set_mouse_filter(MouseFilter::Pass);
    // Stays disabled until set_level_selection_callback() receives a valid callable.
    selection->set_disabled(true);
    auto* foldout = header->add_new<eng::Button>("Foldout", "+");
    foldout->set_auto_translate(false);
    foldout->set_toggle_mode(true);
    foldout->set_mouse_filter(MouseFilter::Pass);
    auto* box = add_new<eng::HBoxContainer>("SetBox");
    box->set_mouse_filter(MouseFilter::Ignore);
    box->add_new<eng::VBoxContainer>("Children")->set_mouse_filter(MouseFilter::Ignore);
}

void LevelSetViewer::_connect_scene() {
    if (eng::Button* selection = get_level_selection_button())
        selection->pressed.connect(this, &LevelSetViewer::_on_selection_pressed);
    if (eng::Button* foldout = get_set_foldout_button())
        foldout->toggled.connect(this, [this](bool open) {
            if (eng::Control* box = get_setbox()) box->set_visible(open);
        });
}

// Needs all three parts, else visibility stays as it is. With child rows the box takes the
// toggle's current state, so a toggle pressed before entry opens the row here.
void LevelSetViewer::_enter_tree() {
    eng::Button* foldout = get_set_foldout_button();
    eng::Control* box = get_setbox();
    eng::VBoxContainer* children = get_child_container();
    if (!foldout || !box || !children) return;
    const bool empty = children->get_child_count() == 0;
    foldout->set_visible(!empty);
    box->set_visible(!empty && foldout->is_pressed());
}

void LevelSetViewer::set_text(const std::string& text) {
    if (eng::Button* selection = get_level_selection_button()) selection->set_text(text);
}

// The callback is stored first because the button's state is read from it; passing an invalid
// callable later disables the button again.
void LevelSetViewer::set_level_selection_callback(eng::Callable<void()> callback) {
    _callback = std::move(callback);
    if (eng::Button* selection = get_level_selection_button()) selection->set_disabled(!_callback.is_valid());
}

void LevelSetViewer::_on_selection_pressed() {
    if (_callback.is_valid()) _callback.call();
}

// Adding a row leaves the box's visibility alone: under an unpressed toggle the new row stays
// folded away. Without a child container, `child` is destroyed on return.
void LevelSetViewer::add_set_child(std::unique_ptr<eng::Control> child) {
    if (eng::Button* foldout = get_set_foldout_button()) foldout->set_visible(true);
    if (eng::VBoxContainer* children = get_child_container()) children->add_child(std::move(child));
}

void LevelSetViewer::set_open() {
    if (eng::Button* foldout = get_set_foldout_button()) foldout->set_pressed(true);
}

// Null when the node is missing or of another type, as with the getters below.
eng::Button* LevelSetViewer::get_level_selection_button() const {
    return dynamic_cast<eng::Button*>(get_node_or_null(SELECTION));
}

eng::Button* LevelSetViewer::get_set_foldout_button() const {
    return dynamic_cast<eng::Button*>(get_node_or_null(FOLDOUT));
}

eng::VBoxContainer* LevelSetViewer::get_child_container() const {
    return dynamic_cast<eng::VBoxContainer*>(get_node_or_null(CHILDREN));
}

eng::Control* LevelSetViewer::get_setbox() const {
    return dynamic_cast<eng::Control*>(get_node_or_null(SETBOX));
}
