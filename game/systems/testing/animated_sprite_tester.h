#pragma once

#include "engine/events/key.h"
#include "engine/render/animated_sprite_3d.h"

/// An animated sprite that plays its next animation at each press of a key, for looking through a sprite
/// sheet in a test scene: the first press plays the second animation, and the count wraps around.
class AnimatedSpriteTester : public eng::Clones<AnimatedSpriteTester, eng::AnimatedSprite3D> {
public:
    /// The key that changes the animation.
    eng::Key key_code = eng::Key::A;

    /// Plays the animation after the one of the last press; a warning, and nothing played, without sprite
    /// frames or animations.
    void change_animation();

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    bool _was_down = false;
    int _counter = 0;
};
