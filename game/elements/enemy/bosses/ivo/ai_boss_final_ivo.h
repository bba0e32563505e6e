#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/events/key.h"
#include "engine/math/vector3.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

class Boss_Final_Ivo_Scenery;
class Boss_Ivo_DeactivatedRobot;
class Boss_Ivo_Graphic;
class CameraShakeData;
class EndingSequence;
class Esteira;
class FinalLaser;
class Health;
class Projectile_IvoSpirit;
class QuickDialogue;
class SineMovement;
class SpawnArea;
class ZkEvent3DLoop;

/// Ivo, the final boss: he lies in his coffin and attacks the fingers with an aimed or squiggling laser,
/// spirits that leave the coffin's doors to revive switched-off robots or turn into shots, robots that
/// the conveyor brings in switched off, double rings of shots and lines of copters.
///
/// Parts, found by name when it becomes ready: "BossHealth", "FinalLaser", "CameraFollow" with "IvoBody"
/// (the coffin "caixao_ivo" and the shot sound "SFX_Shoot" somewhere below it), "Esteira" and
/// "DeactivatedRobot", and Zur as "Zur1" (the lab), "Zur2" (the chase) and "Zur3" (the crash and the end).
/// An attack whose part is missing does nothing.
///
/// The fight (`cmd_boss`) is an intro, the lab, the chase, the desperate phase after the car's crash and
/// the end: Zur's defeat, pillars of light, a white-out and the ending.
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
    eng::Weak<eng::Node3D> ivo_target;  ///< where the body is dragged when it is hooked to the car
    eng::Weak<eng::Node3D> zur_car;
    eng::Weak<eng::CPUParticles3D> smoke_particles;
    eng::Weak<eng::CPUParticles3D> stone_particles;
    eng::Weak<EndingSequence> ending_sequence;
    eng::Weak<SpawnArea> pillars_of_light;  ///< the region of the end's pillars of light
    eng::Weak<ZkEvent3DLoop> sfx_appear;
    eng::Weak<ZkEvent3DLoop> sfx_cry;
    eng::Weak<ZkEvent3DLoop> sfx_drag;
    eng::Weak<eng::SoundEmitter3D> sfx_death;
    // The fight's dialogues, each found by its own name.
    eng::Weak<QuickDialogue> dial_intro;
    eng::Weak<QuickDialogue> dial_idle;
    eng::Weak<QuickDialogue> dial_chase_idle;
    eng::Weak<QuickDialogue> dial_crash;
    eng::Weak<QuickDialogue> dial_crash_idle;
    eng::Weak<QuickDialogue> dial_end_prepare;
    eng::Weak<QuickDialogue> dial_end_jump;
    eng::Weak<QuickDialogue> dial_end;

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
    eng::Weak<eng::Node3D> initial_zur_position;  ///< where Zur1 waits until the intro brings her in
    std::shared_ptr<CameraShakeData> opening_shake;
    std::vector<eng::Weak<SineMovement>> zur_1_sine_movement;  ///< Zur1's bobbing in the lab
    std::shared_ptr<CameraShakeData> end_camera_shake;
    std::shared_ptr<CameraShakeData> crash_screen_shake;
    double end_duration = 4.0;             ///< seconds of Zur's defeat flight
    double end_duration_after_jump = 4.5;  ///< seconds of the white-out after it
    std::shared_ptr<eng::PackedScene> scene_rock_fall;
    std::vector<eng::Weak<eng::CPUParticles3D>> explode_vfx;  ///< fired as the lab is revealed

    /// Zur1's place in the scene, taken when the boss becomes ready.
    eng::Vector3 initial_zur1_position;
    /// The lab handed to `cmd_boss`.
    eng::Weak<Boss_Final_Ivo_Scenery> scenery;

    /// The camera-following frame travels with the camera rig.
    bool follow_camera = false;

    /// The robot scenes of the bags still to hand out, drawn from the back once shuffled.
    std::vector<std::vector<std::string_view>> enemies;
    /// The bag in use; -1 before the first robot.
    int current_array = -1;

    /// Zur's defeat flight has ended.
    eng::Signal<> ended_animation;

    Boss_Final();
    /// A copy has the settings and fresh bags; it finds its parts when it becomes ready.
    Boss_Final(const Boss_Final& other);

    /// The whole fight, ending when the ending sequence returns.
    Level::CmdRef cmd_boss(Level* lvl, Boss_Final_Ivo_Scenery* scenery_from_lvl);
    // The parts of the fight, in order.
    Level::CmdRef intro(Level* lvl);
    Level::CmdRef static_mode(Level* lvl);
    Level::CmdRef chase_transition(Level* lvl);
    Level::CmdRef chase_mode(Level* lvl);
    Level::CmdRef desperate_transition(Level* lvl);
    Level::CmdRef desperate_mode(Level* lvl);
    Level::CmdRef end_transition(Level* lvl);

    /// One laser cycle: charge for `pre_time`, fire for `on_time` (turning toward the nearest finger at
    /// `laser_angle_velocity` degrees a second when `direct_to_player`), then off and `off_time` of rest.
    Level::CmdRef cmd_laser(double pre_time, double on_time, double off_time, float laser_angle_velocity,
                            bool direct_to_player);
    /// Switches the laser's squiggle on or off over `time`.
    Level::CmdRef cmd_laser_squiggly(bool on, double time);
    /// A squiggle treatment of the laser, then a wait of `time`.
    Level::CmdRef cmd_laser_squiggly_treat(float intensity01, double time, float percentage_in);
    /// Spreads `amount` pillars of light over `duration` in the "PillarsOfLight" region; not waited for.
    Level::CmdRef cmd_make_pillars_of_light(int amount, double duration);
    /// The pillar in sight farthest ahead falls across the road over `duration`.
    void make_pillar_fall(double duration);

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
    struct Chase;
    Level::CmdRef call(eng::Callable<void()> callable);
    Level::CmdRef laser_mode(int mode);
    Level::CmdRef wait_health_below(float threshold);
    Level::CmdRef wait_random(float from, float to);
    Level::CmdRef dialogue(const eng::Weak<QuickDialogue>& which, bool wait);
    Level::CmdRef stop_dialogue(const eng::Weak<QuickDialogue>& which);
    eng::Coro<> chase_hook();
    eng::Coro<> crash(Level* lvl);
    eng::Coro<> pre_defeat();
    eng::Coro<> defeat_flight();
    eng::Coro<> zur_after_defeat();
    eng::Coro<> play_ending();
    void begin_fight();
    void reveal_lab();
    void end_of_intro();
    void weave(double delta, Chase& chase);
    void death();
    void show_phase(int phase);
    void find_parts();
    void spirit_created(Projectile_IvoSpirit* spirit, const std::shared_ptr<eng::Vector3>& attack_direction);
    eng::Vector3 attack_direction_from(const eng::Node3D* from) const;
};
