#pragma once

#include "engine/render/animated_sprite_3d.h"

/// Adao riding the train: he stands idle, cowers while the train lies open and falls when it dies.
class Boss_Trem_AdaoOnTrain : public eng::Clones<Boss_Trem_AdaoOnTrain, eng::AnimatedSprite3D> {
public:
    /// Plays "idle".
    void set_idle();
    /// Plays "vulnerable".
    void vulnerable();
    /// Plays "idle" again.
    void finish_vulnerable();
    /// Plays "death".
    void death();
};
