#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/qor3d.h"

/// A gun of the dog: fires pooled shots from its own place along its forward axis, turned about the
/// vertical by a random angle within `range_angle`, picking the projectile by weight.
class Boss_Shooter : public eng::Clones<Boss_Shooter, QOR3D> {
public:
    /// The shots it can fire.
    std::vector<std::shared_ptr<eng::PackedScene>> projectiles;
    /// One weight per projectile; weights past the last projectile are ignored.
    std::vector<int> chances;
    /// Full width of the random spread, degrees.
    float range_angle = 0.0f;

    /// Every shot, as it is made.
    eng::Signal<eng::Node3D*> instantiated_projectile;
    eng::Signal<eng::Node3D*, std::shared_ptr<eng::PackedScene>> instantiated_projectile_scene;

    /// The projectile at `intensity`, at a random angle.
    void shoot(int intensity);
    /// The projectile at `intensity`, turned by `angle_rad`.
    void shoot_angle(int intensity, float angle_rad);
    /// A projectile picked by weight, at a random angle.
    void shoot_random();

    /// The index a draw in [0, sum of weights] picks: the first whose running sum exceeds it, and the
    /// first for a draw equal to the sum (so the first weighs one more than its chance).
    static int pick(const std::vector<int>& weights, int draw);
    /// The weights that count: one per projectile, missing ones 0.
    std::vector<int> usable_chances() const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    float random_angle() const;

    float _range_rad = 0.0f;
};
