#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"

namespace eng {
class Texture2D;
}

/// A row of a button and a label. When it enters the tree it takes the last button and the last label
/// among its children; what it lacks it makes for itself, once, after the others (a button it makes
/// tells its presses through `pressed`; a button it found does not).
class ButtonLabelPair : public eng::Clones<ButtonLabelPair, eng::HBoxContainer> {
public:
    ButtonLabelPair() = default;
    /// A copy takes the settings; it finds the copies of the original's button and label.
    ButtonLabelPair(const ButtonLabelPair& other);

    /// The button's icon (none removes it).
    const std::shared_ptr<eng::Texture2D>& get_icon() const { return _icon; }
    void set_icon(std::shared_ptr<eng::Texture2D> icon);
    /// The label's text.
    const std::string& get_label_text() const { return _label_text; }
    void set_label_text(std::string text);
    /// The button's text.
    const std::string& get_button_text() const { return _button_text; }
    void set_button_text(std::string text);
    /// Layout flags given to the button and the label, applied at once.
    void set_button_size_flags_horizontal(int flags);
    void set_button_size_flags_vertical(int flags);
    void set_label_size_flags_horizontal(int flags);
    void set_label_size_flags_vertical(int flags);

    /// The button in use, or null before the pair first entered the tree.
    eng::Button* get_button() const { return _button.get(); }
    /// The label in use, or null before the pair first entered the tree.
    eng::Label* get_label() const { return _label.get(); }

    /// The button that the pair made for itself was pressed.
    eng::Signal<> pressed;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;

private:
    void take_parts();
    void refresh();

    std::shared_ptr<eng::Texture2D> _icon;
    std::string _label_text = "Label Value";
    std::string _button_text = "Button Text";
    int _button_h_flags = SIZE_EXPAND_FILL;
    int _button_v_flags = SIZE_EXPAND_FILL;
    int _label_h_flags = SIZE_EXPAND_FILL;
    int _label_v_flags = SIZE_SHRINK_CENTER;
    eng::Weak<eng::Button> _button;
    eng::Weak<eng::Label> _label;
};
