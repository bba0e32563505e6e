#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "game/systems/level/level.h"

namespace eng {
class AnimatedSprite3D;
class CharacterBody3D;
class PackedScene;
}  // namespace eng
class Boss_Goleiro_Ball;
class Boss_Goleiro_Hand;
class Boss_Goleiro_Placar;
class Health;
class TextFlowBubbleSpeaker;
class TextFlowPlayerBubbles;

/// Ju, the goalkeeper of the second story level, on her rolling ball-shaped body in front of her goal.
///
/// The body springs sideways after its target (the ball in play) within `limit_distance` of where it
/// stood 0.1 s after it became ready; hitting a side limit at `velocity_to_lock` or faster locks it for a
/// while, stuck, and every limit hit bounces it back at half speed. A ball that comes into its sensor is
/// kicked back when the cooldown is over and Ju plays no special animation. Each hand fires single heavy
/// shots or bursts, one attack of a hand after the other. After a player's goal the scene hits Ju on the
/// head, which turns her `Vulnerable`; `Normal` keeps a small damage reduction.
///
/// Ju's sprite plays "move" or "idle" by the body's speed unless a special animation is current; special
/// animations stack (speech, stuck, vulnerable) and the top of the stack plays. While K is held every
/// physics frame deals 20 damage.
///
/// Parts: "GoleiroBody" with "Node3DShaker/BossGraphic", "LeftShotOrigin", "RightShotOrigin", "ShootSpawn"
/// ("Center", "R1", "L1", "R2", "L2") and "SpawnArea"; under the graphic "Boss Hand Aim" (the hands
/// "bossGoleiro_hand_L"/"_R", "IdleL"/"IdleR"), "Stuck Pose" ("PoseL"/"PoseR"), the sprite "JuMagenta"
/// with "Bubble Pos", the high-contrast object and "SFX/DeathSFX", "SFX/GoalPlayerSFX",
/// "SFX/GoalAgainstSFX"; unique "boss03_popo" (child "popo"), "BossHealth", "PlacarScore"; the
/// "AnimationPlayer" with "hit_head" and "RESET". A missing part is reported once when she is ready.
class Boss_Goleiro : public eng::Clones<Boss_Goleiro, eng::Node3D> {
public:
    enum class State { Normal, Vulnerable };

    /// The goalkeeper scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/goleiro/ai_boss_goleiro";

    float velocity_depreciation = 1.0f;                ///< braking with a target, units per second per second
    float velocity_depreciation_targetless = 5.0f;     ///< braking without one
    float velocity_add = 3.0f;                         ///< spring stiffness toward the followed offset
    float limit_distance = 4.0f;                       ///< side limit of the offset, units
    float ball_attack_velocity = 20.0f;                ///< speed of the kick
    double ball_attack_cooldown = 4.0;                 ///< seconds between kicks
    float damage_per_head_hit = 60.0f;                 ///< damage of one head hit
    float velocity_to_lock = 2.0f;                     ///< limit hits at this speed or more lock the body
    double lock_time = 1.25;                           ///< base lock, seconds
    double extra_lock_time_per_extra_velocity = 0.25;  ///< seconds added per unit over `velocity_to_lock`
    float normal_damage_reduction = 0.05f;             ///< damage reduction while `Normal`
    float vulnerable_damage_reduction = 0.0f;          ///< damage reduction while `Vulnerable`
    float velocity_ball_multiplier = 1.0f;             ///< radians "popo" turns per unit of speed
    eng::Weak<eng::Node3D> hand_shoot_origin_l;        ///< where the left hand's shots leave
    eng::Weak<eng::Node3D> hand_shoot_origin_r;        ///< where the right hand's shots leave
    eng::Weak<TextFlowPlayerBubbles> flow;             ///< the player of Ju's lines
    std::string speaker_id = "Ju";                     ///< her id in that player

    std::string speech_intro_before = "dial_lvl2_boss_before_intro";
    std::string speech_intro = "dial_lvl2_boss_intro";
    std::string speech_idle = "dial_lvl2_boss_idle";
    std::string speech_goal_player = "dial_lvl2_boss_goal_player";
    std::string speech_goal_enemy = "dial_lvl2_boss_goal_ju";
    std::string speech_end = "dial_lvl2_boss_end";

    /// The root's local and world position 0.1 s after ready, when `readied` turns true.
    eng::Vector3 origin;
    eng::Vector3 origin_global;
    bool readied = false;
    float curr_distance = 0.0f;  ///< the offset along x
    float curr_velocity = 0.0f;  ///< its speed
    bool locked = false;
    bool dead = false;
    double attack_cooldown = 0.0;

    /// A lock began (true) or ended (false).
    eng::Signal<bool> change_locked;
    /// One of Ju's bubbles finished, or a line she was given showed none.
    eng::Signal<> speech_finished;

    // ---- Following ----
    void set_target(eng::Node3D* target);
    eng::Node3D* get_target() const { return _target.get(); }
    /// (speed, 0, 0), zero while locked.
    eng::Vector3 get_current_velocity() const;
    /// The spring's step with the physics step `dt`.
    void follow(float dt);

    // ---- States ----
    State get_state() const { return _state; }
    /// Applies the state's effects, also when it is the state already.
    void set_state(State state);
    void set_vulnerable(bool vulnerable = true) { set_state(vulnerable ? State::Vulnerable : State::Normal); }
    /// The high-contrast object joins the colour group "enemy".
    void show_high_contrast();
    eng::Coro<> lock(double extra_time);
    eng::Coro<> hit_in_the_head();
    eng::Coro<> die();

    // ---- Talk ----
    void speak(const std::string& id, bool loops = false);
    /// Speaks `id` once and waits for Ju's next finished bubble.
    Level::CmdRef cmd_speak_wait(const std::string& id);

    // ---- Attacks ----
    eng::Coro<> left_hand_attack() { return hand_attack(0, 1, 0.0, true); }
    eng::Coro<> right_hand_attack() { return hand_attack(1, 1, 0.0, true); }
    eng::Coro<> left_hand_machine_gun(int amount, double interval) {
        return hand_attack(0, amount, interval, false);
    }
    eng::Coro<> right_hand_machine_gun(int amount, double interval) {
        return hand_attack(1, amount, interval, false);
    }
    /// The body's own attacks in turn: three arrows, then a heavy shot.
    void shoot();
    eng::Coro<> shoot_arrow();
    /// The body jiggles after a touch of the ball.
    void bumped_ball();
    eng::Coro<> start_stuck_pose(bool inverted);
    eng::Coro<> end_stuck_pose();
    /// The kick of the captured ball.
    eng::Coro<> attack();

    // ---- Reactions ----
    void on_goal_allied();
    void on_goal_enemy();
    void on_sensor_entered(eng::Node3D* body);
    void on_sensor_exited(eng::Node3D* body);
    void on_change_locked(bool is_locked);

    // ---- Ju's sprite ----
    /// The special animation now, empty for none.
    const std::string& get_special_animation() const { return _special; }
    const std::vector<std::string>& get_animation_stack() const { return _stack; }
    /// Plays a special animation; a non-looping one is waited for one cycle, then `hold` seconds.
    eng::Coro<> play_special(std::string name, bool loop, double hold = 0.0);
    eng::Coro<> push_animation(std::string name, bool loop);
    void remove_animation(const std::string& name);

    Health* health() const { return _health.get(); }
    eng::CharacterBody3D* body() const { return _body.get(); }
    eng::AnimatedSprite3D* sprite() const { return _sprite.get(); }
    Boss_Goleiro_Placar* placar() const { return _placar.get(); }
    Boss_Goleiro_Hand* hand(int side) const { return _hands[std::size_t(side)].get(); }
    Boss_Goleiro_Ball* get_captured_ball() const { return _captured.get(); }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    eng::Coro<> record_origin();
    eng::Coro<> hand_attack(int side, int amount, double interval, bool single);
    eng::Coro<> ju_stuck();
    eng::Coro<> ju_vulnerable();
    eng::Coro<> wait_cycle();
    eng::Coro<> finish_speech_next_frame();
    eng::Coro<> head_animation();
    void update_sprite();
    void set_shake(bool on);
    void post(std::string_view sound) const;
    void fire(const std::shared_ptr<eng::PackedScene>& scene, eng::Node3D* origin, float turn_degrees);
    void report_missing_parts() const;
    void on_bubble_started();
    void on_bubble_finished();

    State _state = State::Normal;
    eng::Weak<eng::Node3D> _target;
    std::string _special;
    std::uint64_t _special_serial = 0;
    std::vector<std::string> _stack;
    int _next_shot = 0;
    std::array<bool, 2> _hand_busy{false, false};
    std::array<std::shared_ptr<eng::Tween>, 2> _hand_tweens;
    std::shared_ptr<eng::Tween> _pose_tween;
    std::shared_ptr<eng::Tween> _bump_tween;
    std::shared_ptr<eng::Tween> _popo_tween;
    std::shared_ptr<TextFlowBubbleSpeaker> _speaker;
    std::shared_ptr<eng::PackedScene> _super_shot;
    std::shared_ptr<eng::PackedScene> _basic_shot;
    eng::Weak<Boss_Goleiro_Ball> _captured;
    eng::Weak<eng::CharacterBody3D> _body;
    eng::Weak<eng::Node3D> _graphic;
    eng::Weak<eng::Node3D> _hand_aim;
    eng::Weak<eng::Node3D> _stuck_pose;
    eng::Weak<eng::Node3D> _popo_body;
    eng::Weak<eng::Node3D> _popo;
    eng::Weak<eng::AnimatedSprite3D> _sprite;
    eng::Weak<Health> _health;
    eng::Weak<Boss_Goleiro_Placar> _placar;
    std::array<eng::Weak<Boss_Goleiro_Hand>, 2> _hands;
};
