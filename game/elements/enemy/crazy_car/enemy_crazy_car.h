#pragma once

#include <functional>
#include <string_view>

#include "engine/math/vector3.h"
#include "engine/physics/area_3d.h"
#include "game/elements/neutral/car/mesh/graphic_car.h"
#include "game/systems/health/health.h"

/// A car that drives down the road by itself with its headlights on and, given a target, steers toward
/// it, hurting what it runs into; it frees itself when it leaves the screen. Its "Model" is the car
/// model of the parked cars; its scene holds a "Health" and a screen notifier.
class Enemy_CrazyCar : public eng::Clones<Enemy_CrazyCar, eng::Area3D> {
public:
    /// The crazy car scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/crazy_car/enemy_crazy_car";

    float speed = 4.0f;                      ///< world units per second along its heading (+z)
    float speed_absolute = 4.0f;             ///< world units per second added along world +z
    float rotation_speed_angle_min = 10.0f;  ///< slowest turn, degrees per second
    float rotation_speed_angle_max = 45.0f;  ///< fastest turn, degrees per second
    float distance_player_min = 3.0f;        ///< target distance at one end of the turn rates
    float distance_player_max = 9.0f;        ///< target distance at the other end

    /// Where to steer, asked every frame; unset: straight on.
    std::function<eng::Vector3()> turn_target_getter;
    /// Turns harder when the target is far (drawn when ready, one car in two); else harder when near.
    bool try_before = false;

    /// Degrees per second it turns with a target `distance` away.
    float get_turn_rate(float distance) const;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void on_body_entered(eng::Node3D* body);
    Graphic_Car* model() const { return _model.get(); }

    eng::Weak<Graphic_Car> _model;
};
