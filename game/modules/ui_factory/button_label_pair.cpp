/*
 * Keeps a button and a label in step with settings stored in the pair. The setters store their
 * value first and then pass it on if the part exists, so they can be called before the pair enters
 * the tree. On entry `take_parts` finds or makes the two parts, and `refresh` writes the stored
 * texts and icon into them. Parts made here are recognised later by their names, so renaming such
 * a child makes it count as a found one.
 */
#include "game/modules/ui_factory/button_label_pair.h"

#include <string_view>

#include "game/modules/ui_factory/ui_factory.h"

namespace {

// Names of the parts the pair makes for itself, which its search for a found button or label skips.
constexpr std::string_view MADE_BUTTON = "PairButton";
constexpr std::string_view MADE_LABEL = "PairLabel";

}  // namespace

// `_button` and `_label` are left out and start empty, which makes `take_parts` search the copy's
// own children; copied pointers would lead to the original's. `pressed` starts with no listeners,
// so those of the original have to be connected anew.
ButtonLabelPair::ButtonLabelPair(const ButtonLabelPair& other)
    : Clones(other),
      pressed(),
      _icon(other._icon),
      _label_text(other._label_text),
      _button_text(other._button_text),
      _button_h_flags(other._button_h_flags),
      _button_v_flags(other._button_v_flags),
      _label_h_flags(other._label_h_flags),
      _label_v_flags(other._label_v_flags) {}

void ButtonLabelPair::set_icon(std::shared_ptr<eng::Texture2D> icon) {
    _icon = std::move(icon);
    refresh();
}

void ButtonLabelPair::set_label_text(std::string text) {
    _label_text = std::move(text);
    refresh();
}

void ButtonLabelPair::set_button_text(std::string text) {
    _button_text = std::move(text);
    refresh();
}

// The stored value is used on entry for a button the pair makes. A found button keeps its own
// flags until this is called while it is in use.
void ButtonLabelPair::set_button_size_flags_horizontal(int flags) {
    _button_h_flags = flags;
    if (eng::Button* button = _button.get()) button->set_h_size_flags(flags);
}

void ButtonLabelPair::set_button_size_flags_vertical(int flags) {
    _button_v_flags = flags;
    if (eng::Button* button = _button.get()) button->set_v_size_flags(flags);
}

void ButtonLabelPair::set_label_size_flags_horizontal(int flags) {
    _label_h_flags = flags;
    if (eng::Label* label = _label.get()) label->set_h_size_flags(flags);
}

void ButtonLabelPair::set_label_size_flags_vertical(int flags) {
    _label_v_flags = flags;
    if (eng::Label* label = _label.get()) label->set_v_size_flags(flags);
}

void ButtonLabelPair::_enter_tree() {
    HBoxContainer::_enter_tree();
    // The parts must be taken first, because `refresh` writes through their pointers. It
    // overwrites the text and icon of a found button too, with the defaults if nothing was set.
    take_parts();
    refresh();
}

void ButtonLabelPair::take_parts() {
    eng::Button* made_button = nullptr;
    eng::Label* made_label = nullptr;
    eng::Button* found_button = nullptr;
    eng::Label* found_label = nullptr;
    for (eng::Node* child : get_children()) {
        const bool made = child->get_name() == MADE_BUTTON || child->get_name() == MADE_LABEL;
        // Each match overwrites the one before, so the last button and the last label win,
        // separately for made and found parts.
        if (auto* button = dynamic_cast<eng::Button*>(child)) (made ? made_button : found_button) = button;
        if (auto* label = dynamic_cast<eng::Label*>(child)) (made ? made_label : found_label) = label;
    }
    // When the pair enters the tree again with its button still alive, this block is skipped;
    // running it again would connect the button twice and emit `pressed` twice per press.
    if (!_button.get()) {
        if (found_button) {
            _button = found_button;
        } else {
            // A copy can already hold a button made for the original, which is reused here instead
            // of adding a second one.
            if (!made_button) {
                std::unique_ptr<ExtendedButton> button = UIFactory::get_button(_button_text);
                button->set_name(std::string(MADE_BUTTON));
                button->set_text_alignment(eng::HorizontalAlignment::Left);
                made_button = add_child(std::move(button));
            }
            made_button->set_h_size_flags(_button_h_flags);
            made_button->set_v_size_flags(_button_v_flags);
            // Done for a reused button as well: the handler must emit this pair's signal, not that
            // of the pair it was copied from.
            made_button->pressed.connect(this, [this] { pressed.emit(); });
            _button = made_button;
        }
    }
    if (!_label.get()) {
        if (found_label) {
            _label = found_label;
        } else {
            if (!made_label) {
                std::unique_ptr<ExtendedLabel> label = UIFactory::get_label(_label_text);
                label->set_name(std::string(MADE_LABEL));
                label->set_autowrap_mode(eng::AutowrapMode::WordSmart);
                label->set_horizontal_alignment(eng::HorizontalAlignment::Center);
                made_label = add_child(std::move(label));
            }
            made_label->set_h_size_flags(_label_h_flags);
            made_label->set_v_size_flags(_label_v_flags);
            _label = made_label;
        }
    }
}

void ButtonLabelPair::refresh() {
    if (eng::Button* button = _button.get()) {
        button->set_text(_button_text);
        button->set_icon(_icon);
    }
    if (eng::Label* label = _label.get()) label->set_text(_label_text);
}
