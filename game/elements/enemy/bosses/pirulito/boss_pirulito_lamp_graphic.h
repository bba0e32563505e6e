#pragma once

#include "engine/anim/animation_player.h"
#include "engine/scene/node_3d.h"

/// A lamp of the lollipop boss's columns: it lights up ("emission", then "on") or goes dark ("off") on its
/// animation player "anim_emission".
class Boss_Pirulito_Lamp_Graphic : public eng::Clones<Boss_Pirulito_Lamp_Graphic, eng::Node3D> {
public:
    eng::Weak<eng::AnimationPlayer> anim_emission;

    void set_on(bool on);
};
