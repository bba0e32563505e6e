#pragma once

#include <functional>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/math/vector3.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_laser_user.h"

class Boss_Pirulito_Lamp_Graphic;
class ScaledMeshLine;

/// A front lamp of the lollipop boss, on top of one of its columns: it flies out to one side (or, blended
/// in, a little toward the player) and hovers there bobbing and circling, and fires its laser at a target
/// it turns toward at a limited rate. A thunder line joins it to its column.
///
/// Parts: the unique "Laser" (`Enemy_LaserArea`), "Laser Pivot_no" with "Laser Rotation" (turned to aim),
/// "lamp_graphic" with "ThunderPoint".
class Boss_Pirulito_Lamp : public eng::Clones<Boss_Pirulito_Lamp, Boss_Pirulito_Laser_User> {
public:
    /// Shapes the flight height over the flight value's size, 0 to 1.
    std::function<float(float)> height_curve;
    eng::Weak<ScaledMeshLine> scaled_mesh_line;
    eng::Weak<eng::Node3D> laser_pivot;
    eng::Weak<eng::Node3D> laser_rotation;
    eng::Weak<Boss_Pirulito_Lamp_Graphic> lamp_graphic;
    eng::Weak<eng::Node3D> thunder_point;

    /// Flies out (to -x when `negative`) or back to rest, over 2 s.
    void set_flight(bool on, bool negative);
    /// Blends the alternate pose (above its column, toward the player) in or out over 1 s.
    void set_flight_alternate(bool on);
    /// The world point the laser turns toward.
    void point_laser_to(eng::Vector3 target);
    /// The thunder line runs from "ThunderPoint" to `target`.
    void set_thunder_target(eng::Node3D* target);
    /// Switches the lamp graphic.
    void set_light(bool on);

    float get_flight_value() const { return _run->flight_value; }
    float get_flight_ab() const { return _run->flight_ab; }
    eng::Vector3 get_laser_target() const { return _run->target; }

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    void aim(double delta);
    void fly(double delta);

    struct Run {
        float flight_value = 0.0f;
        float flight_ab = 0.0f;
        eng::Vector3 origin;
        bool origin_recorded = false;
        float count = 0.0f;
        eng::Vector3 target;
        bool aimed = false;
        bool first_aim = false;
        std::shared_ptr<eng::Tween> flight;
        std::shared_ptr<eng::Tween> alternate;
    };
    eng::RunState<Run> _run;
};
