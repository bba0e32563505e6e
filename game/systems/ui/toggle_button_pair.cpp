/*
 * Finds or makes the button and picture when the pair enters the tree, then keeps them in line
 * with the stored state. The text, texture and toggle setters store the value first and then call
 * refresh, which skips a view that does not exist yet, so they may be called before the pair is in
 * the tree. A press runs toggle, which goes through set_is_toggled and so updates the picture too.
 */
#include "game/systems/ui/toggle_button_pair.h"

#include <vector>

namespace {

// Matches derived classes as well, and returns null when no child fits. The loop has no early
// exit, so a later match replaces an earlier one.
template <class T>
T* last_child_of_type(const eng::Node& parent) {
    T* found = nullptr;
    for (eng::Node* child : parent.get_children(true))
        if (auto* typed = dynamic_cast<T*>(child)) found = typed;
    return found;
}

}  // namespace

void ToggleButtonPair::_enter_tree() {
    eng::Button* button = last_child_of_type<eng::Button>(*this);
    if (!button) {
        auto made = std::make_unique<eng::Button>();
        made->set_name("Button");
        made->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
        made->set_v_size_flags(eng::Control::SIZE_EXPAND_FILL);
        button = add_child(std::move(made), InternalMode::Back);
    }
    eng::TextureRect* picture = last_child_of_type<eng::TextureRect>(*this);
    if (!picture) {
        auto made = std::make_unique<eng::TextureRect>();
        made->set_name("Toggle");
        made->set_expand_mode(_toggle_expand_mode);
        made->set_stretch_mode(_toggle_stretch_mode);
        made->set_v_size_flags(eng::Control::SIZE_EXPAND_FILL);
        picture = add_child(std::move(made), InternalMode::Back);
    }
    _button = button;
    _toggle_rect = picture;
    // Entering the tree can happen more than once. A second connection would flip the state twice
    // for one press and leave it unchanged.
    if (!*_connected) {
        *_connected = true;
        button->pressed.connect(this, &ToggleButtonPair::toggle);
    }
    refresh();
}

void ToggleButtonPair::refresh() {
    if (eng::Button* button = _button.get()) button->set_text(_text);
    if (eng::TextureRect* picture = _toggle_rect.get())
        picture->set_texture(_is_toggled ? _toggle_on : _toggle_off);
}

void ToggleButtonPair::set_is_toggled(bool toggled) {
    _is_toggled = toggled;
    refresh();
}

void ToggleButtonPair::set_text(std::string text) {
    _text = std::move(text);
    refresh();
}

void ToggleButtonPair::set_toggle_on(std::shared_ptr<eng::Texture2D> texture) {
    _toggle_on = std::move(texture);
    refresh();
}

void ToggleButtonPair::set_toggle_off(std::shared_ptr<eng::Texture2D> texture) {
    _toggle_off = std::move(texture);
    refresh();
}

// Stored for a picture made later, and applied at once to one already in use.
void ToggleButtonPair::set_toggle_expand_mode(eng::TextureRect::ExpandMode mode) {
    _toggle_expand_mode = mode;
    if (eng::TextureRect* picture = _toggle_rect.get()) picture->set_expand_mode(mode);
}

void ToggleButtonPair::set_toggle_stretch_mode(eng::TextureRect::StretchMode mode) {
    _toggle_stretch_mode = mode;
    if (eng::TextureRect* picture = _toggle_rect.get()) picture->set_stretch_mode(mode);
}
