#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/coro/coro.h"
#include "engine/events/key.h"
#include "engine/math/vector3.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

class Boss_Ivo_DeactivatedRobot;
class Boss_Ivo_Graphic;
class Esteira;
class FinalLaser;
class Health;
class Projectile_IvoSpirit;

/// Ivo, the final boss: he lies in his coffin and attacks the fingers with an aimed or squiggling laser,
/// spirits that leave the coffin's doors to revive switched-off robots or turn into shots, robots that
/// the conveyor brings in switched off, double rings of shots and lines of copters.
///
/// Parts, found by name when it becomes ready: "BossHealth", "FinalLaser", "CameraFollow" with "IvoBody"
/// (the coffin "caixao_ivo" and the shot sound "SFX_Shoot" somewhere below it), "Esteira" and
/// "DeactivatedRobot", and Zur as "Zur1" (the lab), "Zur2" (the chase) and "Zur3" (the crash and the end).
/// An attack whose part is missing does nothing.
///
/// Every frame, while `follow_camera`, the camera-following frame travels with the camera rig; Zur1 and
/// Zur2 face the middle of the road (mirrored right of it); and while `key_to_damage_cheat` is held Ivo
/// takes 1 % of his maximum health.
class Boss_Final : public eng::Clones<Boss_Final, eng::Node3D> {
public:
    /// The final boss scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/ivo/ai_boss_final_ivo";
    /// The copter of the copter lines.
    static constexpr std::string_view COPTER = "res://elements/enemy/copter/enemy_roboto_copter";
    // The robots that the conveyor brings in.
    static constexpr std::string_view PIZZA_SHOOTER = "res://elements/enemy/pizza/enemy_pizza_roboto_shooter";
    static constexpr std::string_view SUPER_PIZZA_SHOOTER =
        "res://elements/enemy/pizza/enemy_pizza_shooter_super";
    static constexpr std::string_view LASER_ROBOT = "res://elements/enemy/laser/enemy_laser_roboto";
    static constexpr std::string_view JACARE = "res://elements/enemy/roboto_jacare/enemy_jacare";
    static constexpr std::string_view BRAWNY = "res://elements/enemy/brawny/enemy_brawny";
    static constexpr std::string_view RUSTY_CANNON =
        "res://elements/enemy/pizza/enemy_pizza_roboto_rusty_cannon";
    /// The object group of the copter lines.
    static constexpr std::string_view COPTER_GROUP = "copter";

    // Parts
    eng::Weak<Health> boss_health;
    eng::Weak<FinalLaser> final_laser;
    eng::Weak<eng::Node3D> camera_follow;
    eng::Weak<eng::Node3D> body;
    eng::Weak<Boss_Ivo_Graphic> graphic;
    eng::Weak<Esteira> esteira;
    eng::Weak<Boss_Ivo_DeactivatedRobot> deactivated_robot;
    eng::Weak<eng::SoundEmitter3D> sfx_shoot;
    eng::Weak<eng::AnimatedSprite3D> zur_1;
    eng::Weak<eng::AnimatedSprite3D> zur_2;
    eng::Weak<eng::AnimatedSprite3D> zur_3;

    // Settings
    float percentage_level_2 = 0.65f;                            ///< health fraction that ends the lab
    float percentage_level_3 = 0.25f;                            ///< health fraction that ends the chase
    std::vector<eng::Weak<eng::CPUParticles3D>> spawn_vfx_up;    ///< fired as a spirit leaves the upper door
    std::vector<eng::Weak<eng::CPUParticles3D>> spawn_vfx_down;  ///< and the lower one
    std::shared_ptr<eng::PackedScene> spirit_scene;
    std::shared_ptr<eng::PackedScene> spirit_scene_shot;  ///< what an attacking spirit becomes
    float spirit_radius = 2.5f;                           ///< of the half circle a new spirit drifts into
    float spirit_height = 1.0f;                           ///< that it rises while it drifts
    /// One node per phase index (0 the lab, 1 the chase, 2 the crash); only the current one shows.
    std::vector<eng::Weak<eng::Node3D>> zur_phases;
    /// The developer key that drains Ivo while held; none by default.
    eng::Key key_to_damage_cheat = eng::Key::None;

    /// The camera-following frame travels with the camera rig.
    bool follow_camera = false;

    /// The robot scenes of the bags still to hand out, drawn from the back once shuffled.
    std::vector<std::vector<std::string_view>> enemies;
    /// The bag in use; -1 before the first robot.
    int current_array = -1;

    Boss_Final();
    /// A copy has the settings and fresh bags; it finds its parts when it becomes ready.
    Boss_Final(const Boss_Final& other);

    /// One laser cycle: charge for `pre_time`, fire for `on_time` (turning toward the nearest finger at
    /// `laser_angle_velocity` degrees a second when `direct_to_player`), then off and `off_time` of rest.
    Level::CmdRef cmd_laser(double pre_time, double on_time, double off_time, float laser_angle_velocity,
                            bool direct_to_player);
    /// Turns the laser about the world's vertical toward `direction`, by at most delta × `velocity_angle`
    /// degrees times a factor drawn from -0.25 to 2.25, never past it.
    void direct_laser_to(double delta, eng::Vector3 direction, float velocity_angle);
    /// `direct_laser_to` the nearest finger (the last touch without one; +Z when there was never one).
    void direct_laser_to_player(double delta, float velocity_angle);

    /// A spirit leaves a door drawn at random, drifts out, grows and then revives a switched-off robot or
    /// attacks the nearest finger.
    Projectile_IvoSpirit* make_spirit();
    /// The next robot onto the conveyor.
    void make_stone_enemy();
    /// The next robot scene: the bags in turn, each shuffled once, then rusty cannons for ever.
    std::shared_ptr<eng::PackedScene> get_next_enemy();

    /// A constellation of `amount_shots` shots over `angle` radians centred on +Z, growing at `speed` and
    /// turning `speed_angle` radians a second, at Ivo's body at height 0.5.
    eng::Node3D* make_shot_circle(int amount_shots, float angle, float speed, float speed_angle);
    /// Two half rings that turn opposite ways, denser and slower as the health runs out.
    void shoot_circle();
    /// Shots of the first ring of a double ring at `health_fraction` (the second has half, rounded up).
    int ring_shots(float health_fraction) const;
    /// Their speed, units a second.
    float ring_speed(float health_fraction) const;
    /// Five copters from a side of the camera, heading across and then away along drawn legs.
    void make_copter_line(Level* lvl);

    /// The health's fraction of its maximum; 0 without a health.
    float health_fraction() const;
    /// A command that finishes in the first frame the health fraction is at most `percentage`.
    Level::CmdRef cmd_wait_for_percentage(float percentage);

    /// Shows phase node `phase` alone and puts the environment in that phase's look, the lab's onward.
    void set_phase(int phase);
    /// Plays `anim` on `where` until it loops or finishes, then `idle` if `anim` still plays. A sprite
    /// without `anim` is a warning and ends the wait at once.
    eng::Coro<> play_animation(eng::AnimatedSprite3D* where, std::string anim, std::string idle);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void show_phase(int phase);
    void find_parts();
    void spirit_created(Projectile_IvoSpirit* spirit, const std::shared_ptr<eng::Vector3>& attack_direction);
    eng::Vector3 attack_direction_from(const eng::Node3D* from) const;
};
