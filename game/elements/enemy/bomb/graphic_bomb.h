#pragma once

#include <memory>

#include "engine/coro/coro.h"
#include "game/systems/qor3d.h"

namespace eng {
class AnimationPlayer;
}  // namespace eng

/// The bomb's model: a round body on two feet with a fuse, whose animation player hops it ("jump_pre",
/// "jump", then "jump_LOOP" in the air), lands it ("land") and lets it rest ("idle").
class Graphic_Bomb : public eng::Clones<Graphic_Bomb, QOR3D> {
public:
    /// The model of a bomb of `radius`.
    static std::unique_ptr<Graphic_Bomb> make(float radius);

    /// Plays "land" and returns at its end.
    eng::Coro<> land();
    /// Plays "jump_pre" and returns at its end.
    eng::Coro<> pre_jump();
    /// Plays "jump", then loops "jump_LOOP".
    void jump();
    /// Plays "idle".
    void idle();

private:
    eng::AnimationPlayer* player() const;
    eng::Coro<> play_to_end(const char* animation);
};
