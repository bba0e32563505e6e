#pragma once

#include <string>

#include "engine/anim/animation_player.h"
#include "engine/core/object.h"
#include "game/systems/switch.h"

/// A switch that plays a turning animation and then a steady one on a separate animation player.
class AnimationSwitch : public eng::Clones<AnimationSwitch, Switch> {
public:
    // Animations
    eng::Weak<eng::AnimationPlayer> animPlayer;  ///< the player that plays them
    std::string onAnimation;                     ///< steady animation while on
    std::string oningAnimation;                  ///< turning-on animation (empty: none)
    std::string offAnimation;                    ///< steady animation while off
    std::string offingAnimation;                 ///< turning-off animation (empty: none)

protected:
    // See Switch::_set_switch
    eng::Coro<> _set_switch(bool set) override;
};
