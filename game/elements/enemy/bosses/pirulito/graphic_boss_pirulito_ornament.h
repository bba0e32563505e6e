#pragma once

#include "engine/anim/animation_player.h"
#include "game/systems/qor3d.h"

/// The ornament on the lollipop boss's base, over the machine gun: it opens once ("opening", then
/// "opened") and stays open.
class Graphic_Boss_Pirulito_Ornament : public eng::Clones<Graphic_Boss_Pirulito_Ornament, QOR3D> {
public:
    eng::Weak<eng::AnimationPlayer> animation_player;

    /// Opens the first time; later calls do nothing.
    void set_open();
    bool is_open() const { return _open; }

private:
    bool _open = false;
};
