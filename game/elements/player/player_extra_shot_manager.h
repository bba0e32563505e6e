#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

class Player;
class PlayerToken;
class Projectile_Player_Extra;

/// The orbiting extra shots the player earns in a level. While the player powers a hold (a hold weapon is
/// equipped and a finger is down on open ground) balls appear one by one on the fingers' rings, up to the
/// extra-shot level, and fire straight shots in turn; once the powering stops they go away one by one.
/// Balls are spread over the fingers as they come and go. A child of the player.
class Player_ExtraShotManager : public eng::Clones<Player_ExtraShotManager, eng::Node> {
public:
    double level_up_time_absolute = 1.5;           ///< seconds of powering per new ball
    double level_up_time_per_level = 0.0;          ///< extra seconds per ball already listed
    double level_down_time_absolute = 0.25;        ///< seconds per ball turned off once powering stops
    double level_down_time_per_level = 0.0;        ///< extra seconds per ball listed
    std::shared_ptr<eng::PackedScene> projectile;  ///< the ball
    double time_between_shots_base = 0.35;         ///< base of the volley interval, seconds
    double extra_time_between_shots_per_ball = 0.05;
    double time_between_shots_multiplier_per_ball = 0.85;
    float angle_velocity_base = 105.0f;  ///< ring speed with one ball, degrees per second
    float angle_velocity_multiplier_per_ball = 0.75f;

    /// The balls in order; a ball that went back to the pool leaves the list.
    std::vector<eng::Weak<Projectile_Player_Extra>> shots;
    double power_count = 0.0;
    double shoot_count = 0.0;

    /// The number of listed balls.
    int current_power() const { return int(shots.size()); }
    /// Seconds between volleys with `balls` listed.
    double volley_interval(int balls) const;
    /// The ring speed with `balls` listed, degrees per second.
    float ring_speed(int balls) const;
    /// Whether a hold weapon is equipped and a finger is down pressing nothing.
    bool is_powering() const;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    Player* player() const;
    void power_up(double delta);
    void power_down(double delta);
    Projectile_Player_Extra* create_ball();
    void fire_next(double lateness);
    eng::Node3D* next_free_marker();
    bool is_taken(const eng::Node* marker) const;
    void update_ring_speed();
    void rebalance();
    void on_touch_began();
    void on_touch_released();
    void report_bad_time(const char* what);

    int _last_fired = -1;
    bool _was_powering = false;
    bool _reported_bad_time = false;
};
