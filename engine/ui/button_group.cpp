/*
 * Tracks its buttons through weak references, so a destroyed button drops out of the lookups, and
 * dead entries are swept out when a button is added or removed.
 */
#include "engine/ui/button_group.h"

#include <algorithm>

#include "engine/ui/base_button.h"

namespace eng {

BaseButton* ButtonGroup::get_pressed_button() const {
    for (const auto& w : _buttons)
        if (BaseButton* b = w.get(); b && b->is_pressed()) return b;
    return nullptr;
}

std::vector<BaseButton*> ButtonGroup::get_buttons() const {
    std::vector<BaseButton*> out;
    for (const auto& w : _buttons)
        if (BaseButton* b = w.get()) out.push_back(b);
    return out;
}

// A button should be added once, as a second add would list it twice.
void ButtonGroup::add(BaseButton* button) {
    std::erase_if(_buttons, [](const Weak<BaseButton>& w) { return w.get() == nullptr; });
    _buttons.emplace_back(button);
}

void ButtonGroup::remove(BaseButton* button) {
    std::erase_if(_buttons, [button](const Weak<BaseButton>& w) { return !w.get() || w.get() == button; });
}

}  // namespace eng
