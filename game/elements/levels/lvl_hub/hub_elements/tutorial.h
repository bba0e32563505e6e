#pragma once

#include "engine/scene/node_3d.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The pointer that shows a new player where to press: switched on over a target, it follows the target
/// every frame until it has faded out.
class Tutorial : public eng::Clones<Tutorial, eng::Node3D> {
public:
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _animation;  ///< shows and hides the pointer
    eng::Weak<eng::Node3D> _tutorial_node;                      ///< put on the target
    eng::Weak<eng::Node3D> _rotation_node;                      ///< turned in the screen plane

    /// Points at `target` at the uniform `scale`, turned by `rotation` degrees.
    void play_tutorial_target(eng::Node3D* target, float scale = 1.0f, float rotation = 0.0f);
    /// Hides the pointer.
    void stop_tutorial();
    /// The target pointed at last, or null.
    eng::Node3D* get_target() const { return _target.get(); }
    /// Whether the pointer is on or turning on.
    bool is_pointing() const;

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    void follow();

    eng::Weak<eng::Node3D> _target;
};
