#pragma once

#include <memory>

#include "engine/math/vector3.h"
#include "game/systems/qor3d.h"

namespace eng {
class AnimationPlayer;
class Skeleton3D;
}  // namespace eng

/// The laser roboto's model: a block on a belt with a neck that carries the laser cannon. Its skeleton's
/// neck bone "LaserCannon" aims the cannon, whose point "CannonAttachment/Laser Pivot" holds the beam; the
/// belt player rolls "laserRobotoBelt" and the shooting player plays the phases of a sweep.
class Graphic_LaserRoboto : public eng::Clones<Graphic_LaserRoboto, QOR3D> {
public:
    /// The phases of a sweep and their animations.
    enum class ShootPhase { Pre, Shoot, Post, Idle };

    float velocityMultiplier = 1.0f;  ///< belt speed per unit of walking speed

    /// The animation of a phase.
    static const char* animation_of(ShootPhase phase);
    /// The model, sized for the road.
    static std::unique_ptr<Graphic_LaserRoboto> make();

    /// Turns the neck so that the model's forward axis (-Z) points along `dir`.
    void direct_neck(eng::Vector3 dir);
    /// The point the beam hangs from.
    eng::Node3D* get_cannon_point() const;
    /// Rolls the belt at `velocity` (0 stops it).
    void set_walking(float velocity);
    /// Plays the animation of `phase`.
    void set_shooting(ShootPhase phase);
    /// The neck's pose rotation.
    eng::Quaternion get_neck_rotation() const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Weak<eng::Skeleton3D> _skeleton;
    eng::Weak<eng::AnimationPlayer> _belt;
    eng::Weak<eng::AnimationPlayer> _shooting;
    int _neck = -1;
};
