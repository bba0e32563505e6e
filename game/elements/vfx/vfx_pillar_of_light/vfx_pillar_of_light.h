#pragma once

#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/coro/coro.h"
#include "game/systems/pooling/poolable.h"

/// A pillar of light that rises ("appearing"), shines ("on") for 15 s and hands its instance back. It is
/// the marker directly under the scene's 3-D root, which it hands back, and it plays on every entry.
class VFX_PillarOfLight : public eng::Clones<VFX_PillarOfLight, Poolable> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/vfx/vfx_pillar_of_light/vfx_pillar_of_light";
    /// Seconds the pillar shines once it has appeared.
    static constexpr double ON_SECONDS = 15.0;

    eng::Weak<eng::AnimationPlayer> anim;  ///< holds "appearing" and "on"

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Poolable::_exit_tree
    void _exit_tree() override;

private:
    eng::Coro<> play();

    eng::CoroRef _playing;
};
