#pragma once

/// The kill relay that enemy shot scenes carry: clearing the shots asks it to remove its shot. Shots
/// without one are handed back to the object pool instead.
class ProjectileKillable {
public:
    /// Makes the shot remove itself.
    virtual void projectile_kill() = 0;

protected:
    ~ProjectileKillable() = default;
};
