#pragma once

#include <memory>
#include <string>

#include "engine/core/run_state.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_rect.h"

/// A button with an on/off picture beside it: a press flips the pair. It uses the last button and the last
/// picture among its children, and makes each that is missing as an internal child after the others.
class ToggleButtonPair : public eng::Clones<ToggleButtonPair, eng::BoxContainer> {
public:
    /// Flips the pair, or sets it: the view follows.
    void set_is_toggled(bool toggled);
    bool is_toggled() const { return _is_toggled; }
    /// The button's text.
    void set_text(std::string text);
    /// The pictures shown while on and while off.
    void set_toggle_on(std::shared_ptr<eng::Texture2D> texture);
    void set_toggle_off(std::shared_ptr<eng::Texture2D> texture);
    /// How the picture asks for room and fills it; applied to the picture in use.
    void set_toggle_expand_mode(eng::TextureRect::ExpandMode mode);
    void set_toggle_stretch_mode(eng::TextureRect::StretchMode mode);

    /// The button and the picture in use (valid once the pair has entered the tree).
    eng::Button* get_button() const { return _button.get(); }
    eng::TextureRect* get_toggle_rect() const { return _toggle_rect.get(); }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;

private:
    void toggle() { set_is_toggled(!_is_toggled); }
    void refresh();

    bool _is_toggled = false;
    std::string _text = "Toggle Button Pair";
    std::shared_ptr<eng::Texture2D> _toggle_on;
    std::shared_ptr<eng::Texture2D> _toggle_off;
    eng::TextureRect::ExpandMode _toggle_expand_mode = eng::TextureRect::ExpandMode::FitWidthProportional;
    eng::TextureRect::StretchMode _toggle_stretch_mode = eng::TextureRect::StretchMode::KeepAspectCentered;
    eng::Weak<eng::Button> _button;
    eng::Weak<eng::TextureRect> _toggle_rect;
    eng::RunState<bool> _connected;
};
