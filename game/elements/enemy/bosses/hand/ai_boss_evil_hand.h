#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/coro/coro.h"
#include "engine/events/key.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"
#include "game/systems/qor3d.h"

class BossHandAnimationTree;
class CameraShakeData;
class Health;
class Node3DShaker;
class QuickDialogue;
class ZkEvent3DLoop;
namespace eng {
class AnimatedSprite3D;
class CharacterBody3D;
class SoundEmitter3D;
class VisibleOnScreenNotifier3D;
}  // namespace eng

/// The evil hand, the mid boss of the last story level: a giant hand that rises, strikes Zur into her car
/// and fights over an arena, firing rings and aimed fans of shots, moving about and tapping the ground
/// (every tap opens a ground crack). Weakened, it raises two fingers, fires double rings and punches
/// across the screen. `cmd_boss` is the whole fight: intro, phase 1 until the health fraction is below
/// `boss_phase_percentage`, a transition, phase 2 until death, and the end, which hides the bar and stops
/// the music with the level timer running, and frees the hand once the boss flash has peaked.
///
/// Motions of the body (moves, tap attacks, punches, and the stages' own moves) never overlap: a tap attack
/// or a punch (`cant_attack`) silences rings and fans and holds moves back, a move (`cant_sub_attack`)
/// holds specials back. A motion begun while another still runs takes the body over; only the motion
/// that owns the body clears the flags when it ends. While K is held the hand takes 5% of its health a
/// frame; S held during the intro skips the rest of it.
class Boss_EvilHand : public eng::Clones<Boss_EvilHand, QOR3D> {
public:
    /// The hand's scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/hand/ai_boss_evil_hand";
    /// Its boss record.
    static constexpr std::string_view BOSS_INFO = "res://systems/boss/boss_5_a";
    /// The copters of its intro.
    static constexpr std::string_view COPTER = "res://elements/enemy/copter/enemy_roboto_copter";
    /// Its dialogues, by key (the node names).
    static constexpr std::string_view DIAL_INTRO_1 = "dial_lvl4_mid_boss_intro_1";
    static constexpr std::string_view DIAL_INTRO_2 = "dial_lvl4_mid_boss_intro_2";
    static constexpr std::string_view DIAL_INTRO_3 = "dial_lvl4_mid_boss_intro_3";
    static constexpr std::string_view DIAL_MONOLOGUE_1 = "dial_lvl4_mid_boss_monologue_1";
    static constexpr std::string_view DIAL_MONOLOGUE_2 = "dial_lvl4_mid_boss_monologue_2";
    static constexpr std::string_view DIAL_MONOLOGUE_ATTACK = "dial_lvl4_mid_boss_monologue_attack";
    static constexpr std::string_view DIAL_IDLE = "dial_lvl4_mid_boss_idle";
    static constexpr std::string_view DIAL_END = "dial_lvl4_mid_boss_end";

    // Parts, found by path when the hand is made.
    eng::Weak<eng::CharacterBody3D> body;
    eng::Weak<Health> health;
    eng::Weak<Node3DShaker> shaker;
    eng::Weak<BossHandAnimationTree> tree;
    eng::Weak<eng::Node3D> death_marker;
    eng::Weak<eng::VisibleOnScreenNotifier3D> death_aabb;
    eng::Weak<eng::Node3D> zur_car;
    eng::Weak<eng::AnimatedSprite3D> zur_outside;
    eng::Weak<eng::AnimatedSprite3D> zur_common;
    eng::Weak<eng::Node3D> zur_car_dest;

    // Settings.
    std::shared_ptr<eng::PackedScene> shot;
    std::shared_ptr<eng::PackedScene> tap_shot;
    std::shared_ptr<CameraShakeData> shake_on_tap;
    std::shared_ptr<CameraShakeData> shake_on_punch;
    float punch_height = -1.0f;
    eng::Weak<eng::Node3D> primary_shot_origin;
    eng::Weak<eng::Node3D> secondary_shot_origin;
    eng::Key key_kill = eng::Key::K;
    float boss_phase_percentage = 0.4f;
    // To be decided in level design.
    eng::Weak<eng::VisibleOnScreenNotifier3D> aabb_movement;
    eng::Weak<eng::VisibleOnScreenNotifier3D> aabb_taps;
    eng::Weak<eng::Node3D> boss_death_pos;
    eng::Vector3 backaway_distance{0.0f, 5.0f, 10.0f};
    eng::Vector3 first_punch_distance{0.0f, 15.0f, -2.0f};
    eng::Weak<eng::Node3D> center_position;

    // The fight's state.
    /// The body's local position when the hand became ready; moves and taps keep its height.
    eng::Vector3 original_position;
    /// A tap attack or a punch runs.
    bool cant_attack = false;
    /// A move runs.
    bool cant_sub_attack = false;

    Boss_EvilHand() = default;
    /// A copy has the scene's settings and none of the fight's state.
    Boss_EvilHand(const Boss_EvilHand& other);

    // ---------------------------------------------------------------- the fight
    /// The whole fight; `arena_on` is called once near the end of the intro.
    Level::CmdRef cmd_boss(Level* lvl, eng::Callable<void()> arena_on);
    Level::CmdRef cmd_intro(Level* lvl, eng::Callable<void()> arena_on);
    Level::CmdRef cmd_phase_1();
    Level::CmdRef cmd_phase_transition();
    Level::CmdRef cmd_phase_2();
    Level::CmdRef cmd_boss_end();

    // ---------------------------------------------------------------- command builders
    /// Ends when both the dialogue (to its end) and `while_cmd` have finished.
    Level::CmdRef cmd_talk_while(QuickDialogue* dial, Level::CmdRef while_cmd);
    /// One ring, or with two fingers raised a pair of rings turning apart, and their pauses.
    Level::CmdRef cmd_normal_shooting();
    /// An aimed fan from `origin`, then `delay_after` seconds.
    Level::CmdRef cmd_shoot_to_player(eng::Node3D* origin, double delay_after);
    /// A move from the arena centre along `direction`.
    Level::CmdRef cmd_move(eng::Vector3 direction, float speed = 2.0f);
    /// The two-finger blend to `value`.
    Level::CmdRef cmd_turn_two_fingers(float value);
    Level::CmdRef cmd_wait_until_can_sub_attack();
    Level::CmdRef cmd_punch();
    Level::CmdRef cmd_tap_attack(double think_time, int amount_taps);
    /// Up by `height`, a hang, `callable_when_going_down`, and down again, each over a random time.
    Level::CmdRef cmd_jump(float height, double time_up_min, double time_up_max, double time_hang_min,
                           double time_hang_max, double time_down_min, double time_down_max,
                           eng::Callable<void()> callable_when_going_down = {});

    // ---------------------------------------------------------------- actions
    /// A shot along `direction_speed` 0.5 above `origin`, its speed multiplied by `multiplier`.
    void shoot_once(eng::Node3D* origin, eng::Vector3 direction_speed, float multiplier);
    /// A crack on the ground under the body, and the tap's shake.
    void shoot_tap_shot();
    /// A ring of 14 shots over half a circle from `where_from`, turning `vel_angle` degrees a second.
    void shoot_costellation(eng::Node3D* where_from, float vel_angle);
    /// An aimed fan of three shots from `origin` toward the nearest finger.
    void shoot_fan(eng::Node3D* origin);
    /// `d` turned about the vertical by a random angle within 15 degrees.
    static eng::Vector3 get_direction(eng::Vector3 d);
    /// Where a move along `direction` goes: the centre plus `direction` × `distance`, clamped into the
    /// movement box, at the body's own height (the body parent's axes).
    eng::Vector3 move_target(eng::Vector3 direction, float distance) const;
    /// Where a tap after one at `previous` lands, for a drawn point `drawn`: at least 2 away from it.
    static eng::Vector3 tap_point_after(eng::Vector3 previous, eng::Vector3 drawn);

    /// The health's fraction of its maximum, 0 without one.
    float health_fraction() const;
    QuickDialogue* dialogue(std::string_view key) const;

    /// Connected to the health's `dead_parameterless`.
    void _on_health_dead_parameterless();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> start_up();
    void report_missing_parts() const;
    void post(const char* sound) const;
    eng::Vector3 local_of(eng::Vector3 world) const;
    eng::Vector3 world_point_in(const eng::VisibleOnScreenNotifier3D* box, eng::Vector3 world) const;
    eng::Vector3 random_tap_point() const;
    /// A new motion of the body: the tween of the one under way stops; returns its number.
    std::shared_ptr<eng::Tween> begin_motion(int& number);
    bool owns_body(int number) const { return number == _motion; }
    eng::Coro<> await_tween(std::shared_ptr<eng::Tween> tween);
    Level::CmdRef cmd_async(eng::Coro<> (Boss_EvilHand::*step)(), const char* name);

    eng::Coro<> move(eng::Vector3 direction, float speed);
    eng::Coro<> tap_attack(double think_time, int amount_taps);
    eng::Coro<> punch();
    eng::Coro<> turn_two_fingers(float value);
    eng::Coro<> jump(float height, double up, double hang, double down, eng::Callable<void()> when_down);
    eng::Coro<> lift();
    eng::Coro<> first_punch();
    eng::Coro<> to_centre_and_show_life();
    eng::Coro<> end();
    eng::Coro<> zur_leaves();
    void hand_over_blasts();

    std::shared_ptr<eng::Tween> _body_tween;
    int _motion = 0;
};
