#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/run_state.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "game/systems/qor3d.h"

class Enemy_LaserArea;

/// What the lollipop's lamps and its laser hand share: a laser area fired either for a fixed time
/// (warning, beam, rest) or held on until stopped, and the rule by which the beam turns toward its target.
///
/// Every timed laser takes a token above the one before, so a newer laser or an interruption silences an
/// older routine at its next check; every waiting step also stops once the user has left the scene.
class Boss_Pirulito_Laser_User : public QOR3D {
public:
    /// The unique node "Laser".
    eng::Weak<Enemy_LaserArea> laser;
    /// Largest turn of the beam, degrees a second, while the laser warns or fires, and otherwise.
    float rotation_velocity_active = 7.0f;
    float rotation_velocity_inactive = 20.0f;

    /// A timed laser: warning for `pre_time`, beam for `active_time`, rest for `post_time`.
    void use_laser(double pre_time = 2.0, double active_time = 1.0, double post_time = 1.0);
    /// A warning of `pre_time`, then a beam that stays until `stop_laser_constant`.
    void start_laser_constant(double pre_time = 2.0);
    void stop_laser_constant();
    /// Stops the beam and cancels a running timed laser.
    void interrupt_laser();
    /// From the start of a warning to the end of the rest, or to the stop.
    bool is_using_laser() const { return _run->using_laser; }
    /// The laser area warns or fires.
    bool is_laser_active() const;
    /// The token of the latest timed laser; 0 after an interruption.
    std::int64_t get_laser_token() const { return _run->laser_token; }

    /// The turn, in radians, that brings `forward` toward `target_direction` this frame: the signed flat
    /// angle clamped to the largest turn, times `delta`.
    float turn_toward(eng::Vector3 forward, eng::Vector3 target_direction, double delta) const;

protected:
    /// Reports a missing laser once; true when there is one.
    bool has_laser() const;

private:
    eng::Coro<> timed_laser(double pre_time, double active_time, double post_time, std::int64_t token);
    eng::Coro<> constant_laser(double pre_time);
    bool still_current(std::int64_t token) const;

    struct Run {
        bool using_laser = false;
        std::int64_t laser_token = 0;
        mutable bool reported = false;
    };
    eng::RunState<Run> _run;
};
