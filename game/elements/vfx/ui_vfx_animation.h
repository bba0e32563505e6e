#pragma once

#include <map>
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/ui/control.h"

/// An interface effect that plays its animation once and frees itself at its end, when the level is
/// cleared or removed, or when a newer effect with the same identifier appears. It shows at a random turn
/// and size.
class UI_VFX_Animation : public eng::Clones<UI_VFX_Animation, eng::Control> {
public:
    /// The live effect holding each identifier (an entry may outlive its effect).
    static std::map<std::string, eng::Weak<UI_VFX_Animation>> ONLY_ONE_INSTANCE_DICTIONARY;

    eng::Weak<eng::AnimationPlayer> _animation;  ///< the player its scene starts
    std::string _allow_only_one_id;              ///< at most one live effect per identifier; "" no limit

protected:
    // See Node::_ready
    void _ready() override;

private:
    void _on_animation_finished();
};
