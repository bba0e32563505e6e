#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/resource.h"

namespace eng {

class BaseButton;

/// Toggle buttons of which at most one is pressed: pressing one releases the others. Without
/// `allow_unpress` a press on the pressed button keeps it pressed.
class ButtonGroup : public ResourceClones<ButtonGroup> {
public:
    ButtonGroup() = default;
    /// A copy has no members: buttons join a group themselves.
    ButtonGroup(const ButtonGroup& other) : ResourceClones(other), _allow_unpress(other._allow_unpress) {}

    /// Whether the pressed button can be released by pressing it again (leaving none pressed).
    bool is_allow_unpress() const { return _allow_unpress; }
    void set_allow_unpress(bool allow) { _allow_unpress = allow; }
    /// The pressed member, or null.
    BaseButton* get_pressed_button() const;
    /// The members that still exist, in the order they joined.
    std::vector<BaseButton*> get_buttons() const;

    /// Emitted when a member is pressed.
    Signal<BaseButton*> pressed;

private:
    friend class BaseButton;

    void add(BaseButton* button);
    void remove(BaseButton* button);

    std::vector<Weak<BaseButton>> _buttons;
    bool _allow_unpress = false;
};

}  // namespace eng
