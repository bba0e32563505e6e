#pragma once

#include "engine/math/vector3.h"

/// The timer lengths and sizes of the road's robots, in one place so that their scenes stay in tune with
/// each other. Times in seconds, sizes and distances in world units.
namespace road_robots_tuning {

/// The bomb: hops of `hop` toward its landing point, `hops` of them, then a warning of `time_to_explode`.
struct Bomb {
    float radius;
    eng::Vector3 hop;
    int hops;
    float hop_seconds;
    float hop_height;
    float rest_between_hops;
    float time_to_explode;
    float health;
};
inline constexpr Bomb BOMB{0.55f, {0.0f, 0.0f, 2.5f}, 3, 0.55f, 1.6f, 0.35f, 1.6f, 2.0f};

/// The brawny: its five timers, its fall and its body.
struct Brawny {
    double fall_time;
    double return_time;
    double idle_time;
    double warning_laser_time;
    double laser_time;
    float height_fall;
    eng::Vector3 body;
    float arm_length;
    float health;
    float arm_health;
};
inline constexpr Brawny BRAWNY{0.8, 1.0, 1.6, 1.4, 2.2, 30.0f, {2.6f, 2.4f, 1.6f}, 1.6f, 30.0f, 6.0f};

/// The laser roboto: its three timers, its walk and its body.
struct LaserRoboto {
    double timer_after;
    double timer_warning;
    double timer_laser;
    float angle_max;
    float walk_speed;
    float walk_distance;
    eng::Vector3 body;
    float health;
};
inline constexpr LaserRoboto LASER_ROBOTO{1.2, 1.0, 2.4, 90.0f, 3.0f, 6.0f, {1.4f, 1.3f, 1.2f}, 8.0f};

/// The pizza robots: their walk, their body and their lifetime before they are seen.
struct Pizza {
    float walk_speed;
    float radius;
    float health;
    float rusty_health;
    float never_seen_seconds;
};
inline constexpr Pizza PIZZA{2.2f, 0.6f, 1.0f, 3.0f, 20.0f};

/// The copter: its speed along its path, its body and the lift when something comes near.
struct Copter {
    float velocity;
    float radius;
    float evade_height;
    double evade_seconds;
    float evade_radius;
    float health;
};
inline constexpr Copter COPTER{4.0f, 0.5f, 1.1f, 0.2, 1.2f, 1.0f};

}  // namespace road_robots_tuning
