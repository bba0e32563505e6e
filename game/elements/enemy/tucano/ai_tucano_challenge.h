#pragma once

#include <string_view>

#include "game/elements/enemy/tucano/ai_tucano.h"

/// The challenge toucan: it hovers in front of the camera and, once its challenge starts, creeps away from
/// it faster and faster; hits push it back. Past `position_lose` the challenge is lost: `lost` comes once
/// and it flies away faster from then on. Before the challenge it moves only as a level drives
/// `tween_added_position` and, when locked, with the camera; its health's floor keeps it alive until the
/// challenge starts.
class AI_Tucano_Challenge : public eng::Clones<AI_Tucano_Challenge, AI_Tucano> {
public:
    /// The challenge toucan scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/tucano/enemy_tucano_challenge";

    float pos_increase_ps_base = 0.5f;          ///< units per second it moves away
    float pos_increase_ps_accel = 0.1f;         ///< extra units per second per second since set back
    float pos_damage = 0.5f;                    ///< push-back per point of damage
    float pos_damage_based_on_position = 0.1f;  ///< extra push-back per point and unit of distance
    float accel_damage = 0.1f;                  ///< seconds of acceleration taken per point of damage
    float max_accel_count_damage = 1.25f;       ///< cap of the acceleration time after a hit
    float position_lose = 9.5f;                 ///< beyond it the challenge is lost
    float position_min = -4.0f;                 ///< closest it can be pushed
    float increase_speed_on_lose = 10.0f;       ///< added to the base rate when lost
    eng::Vector3 tween_added_position;          ///< a position a level may tween; its changes move it

    /// The challenge is lost.
    eng::Signal<> lost;
    /// It was killed.
    eng::Signal<> killed;

    // See AI_Tucano::get_current_speed
    float get_current_speed() const override { return 0.0f; }
    /// It moves with the camera from now on.
    void lock_in_camera() { _locked = true; }
    /// Starts creeping away; from now on it can be killed.
    void start_challenge();
    /// Loses the challenge: faster from now on, and `lost`.
    void stop_challenge();
    /// A hit of its health: in the challenge it pushes it back.
    void on_hit(const Health::DamagePtr& damage);
    // See AI_Tucano::on_health_dead
    void on_health_dead() override;

    bool is_in_challenge() const { return _in_challenge; }
    float get_distance() const { return _distance; }
    void set_distance(float distance) { _distance = distance; }
    float get_accel_time() const { return _accel_time; }
    void set_accel_time(float seconds) { _accel_time = seconds; }

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    bool _in_challenge = false;
    bool _lost = false;
    bool _locked = false;
    eng::Vector3 _offset;
    float _distance = 0.0f;
    float _accel_time = 0.0f;
    eng::Vector3 _last_added;
};
