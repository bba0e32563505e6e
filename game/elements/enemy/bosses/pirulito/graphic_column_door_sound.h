#pragma once

#include "engine/anim/animation_player.h"
#include "engine/scene/node_3d.h"

/// A door in one of the lollipop boss's columns: it opens ("opening", then "open") or shuts ("closed"); the
/// shotgun of its column fires from its "sound/aim Position".
class Graphic_Column_Door_Sound : public eng::Clones<Graphic_Column_Door_Sound, eng::Node3D> {
public:
    eng::Weak<eng::AnimationPlayer> animation_player;

    void set_open(bool on);
    /// The node "sound/aim Position", or the door itself without one.
    eng::Node3D* get_aim_position();
};
