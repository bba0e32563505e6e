#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"
#include "game/systems/qor3d.h"

class ChildLine3D;
class Enemy_Statue_Ivo_Zur_Sidekick;
class Graphic_Statue_Ivo;
class Health;
class Pressable;

/// The statue of Ivo, the boss of the first level's challenge. It stands at the far end of the arena and
/// fires big follower shots from its eye, each pumped by Zur, while robots march at the player in three
/// columns; at half health it falls, rises again with Zur circling above it and dances toward the player
/// firing fans that widen as it weakens, until it dies, spins and explodes. `cmd_boss` builds the whole
/// fight as one command tree for a level to run.
///
/// The dance (the statue's own position on an ellipse about where it stood a frame after it became
/// ready, the dancer leaning into it) and Zur's circling run every frame of its life. While K is held
/// every frame deals it 10 damage.
///
/// Parts: the dancer with "Shoot Origin" ("ShootSFX", "Shoot_MultipleSFX") and the model
/// "graphic_ivo_estatua" ("FirstPhaseSFX", "SecondPhaseSFX", "AccessibilityHighContrastObject"); Zur
/// "Enemy_StatueIvo_ZurSidekick" with "ChargeSFX". A part the fight needs and the scene lacks is
/// reported once when the fight is built, and the steps that need it are left out.
class Enemy_Statue_Ivo : public eng::Clones<Enemy_Statue_Ivo, QOR3D> {
public:
    /// The statue boss scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/estatua/enemy_boss_estatua";
    /// Its death effect.
    static constexpr std::string_view DEATH_VFX_PATH =
        "res://elements/enemy/bosses/estatua/vfx_enemy_boss_estatua_death";
    /// Object groups of the three columns, at stage grid x -4, 2 and 4.
    static constexpr std::string_view COLUMNS[] = {"stl1", "stl3", "stl4"};
    static constexpr float COLUMN_X[] = {-4.0f, 2.0f, 4.0f};
    /// The scene-tree group of the laser and bomb robots: one of them at a time.
    static constexpr std::string_view DIFFERENT_GROUP = "different";

    eng::Weak<Enemy_Statue_Ivo_Zur_Sidekick> zur;
    eng::Weak<eng::Node3D> zur_end_position;
    std::vector<eng::Weak<eng::Node3D>> zur_pre_end_positions;
    std::shared_ptr<eng::PackedScene> shotScene;
    std::shared_ptr<eng::PackedScene> vfxScene;
    eng::Weak<eng::AnimationPlayer> _animation_player;
    eng::Weak<eng::VisibleOnScreenNotifier3D> _bounding_box;  ///< its box is the explosion region
    int num_pizzas = 8;
    int num_lasers = 4;
    int num_bombs = 6;
    eng::Weak<ChildLine3D> copter_line1;
    eng::Weak<ChildLine3D> copter_line2;
    float tier1_1_hp_percentage = 1.0f;
    float tier1_2_hp_percentage = 0.9f;
    float tier1_3_hp_percentage = 0.65f;
    float tier1_4_hp_percentage = 0.5f;
    eng::Weak<Health> _health;
    eng::Weak<Graphic_Statue_Ivo> graphic;
    eng::Weak<Pressable> pressable;
    eng::Weak<eng::Node3D> death_dancer;
    eng::Vector3 death_dance_base_final{0.0f, 0.0f, -2.0f};
    eng::Vector2 death_dance_amplitude_final{3.0f, 2.0f};

    /// "rotate" ended with the statue alive.
    eng::Signal<> finished_rotating;
    /// "rise" ended with the statue alive.
    eng::Signal<> rose;

    Enemy_Statue_Ivo() = default;
    /// A copy has the scene's settings and parts and none of the fight's state.
    Enemy_Statue_Ivo(const Enemy_Statue_Ivo& other);

    /// The whole fight.
    Level::CmdRef cmd_boss(Level* level);
    /// Plays the rotation and waits for `finished_rotating`.
    Level::CmdRef cmd_state_rotate();
    /// Makes `amount` copters on a copy of `line`, the i-th 2 i units further back along it.
    Level::CmdRef cmd_copters(Level* level, int amount, ChildLine3D* line);

    /// Zur pumps, then the statue shoots with the latest request's arguments; without Zur it shoots at once.
    void pump_then_shoot(eng::Vector3 direction, double duration, int amount = 1,
                         float angle_between_shots = 30.0f);
    /// `amount` shots `angle_between_shots` degrees apart around `direction`, unless a finger holds it.
    void shoot(eng::Vector3 direction, double duration, int amount = 1, float angle_between_shots = 30.0f);
    /// A shot of phase 1, pumped: toward the player, up to 31.5 degrees to a random side.
    void shoot_phase1();
    /// A fan of phase 2 at the nearest finger, widening as the health drops.
    void shoot_phase2();

    void state_rotate();
    void state_rise();
    void state_fall();
    void state_fall_immediate();
    void state_back();
    void destroy_face_immediately();

    // Exported for the scene's animations.
    float get_wave_shake() const { return _wave_shake; }
    void set_wave_shake(float value);
    float get_wave_shake_force() const { return _wave_shake_force; }
    void set_wave_shake_force(float value);
    float get_eyes_force() const { return _eyes_force; }
    void set_eyes_force(float value);
    float get_zur_height01() const { return _zur_height01; }
    void set_zur_height01(float value);
    float zur_rotating_vel = 0.0f;

    // The dance and the circling.
    float death_dance_force = 0.0f;
    eng::Vector2 death_dance_frequency{1.0f, 2.0f};
    float death_dance_velocity = 0.5f;
    eng::Vector2 death_dance_amplitude;
    bool death_dance_rotation_lock = false;
    float zur_circle_position = 3.14159265f;
    float zur_circle_min_radius = 0.0f;
    bool zur_locked = true;

    /// Whether "rise" has ended since the statue last fell.
    bool has_risen() const { return _has_risen; }
    /// Shots asked of Zur's pump and not yet answered.
    int get_pending_pumped_shots() const { return _pending_shots; }
    /// The columns' free one, searched from a random start; -1 when all three hold enemies.
    int find_free_column() const;

    /// One attempt of a batch in a free column (nothing without one): two pizza robots and a pizza
    /// shooter; a laser robot while nothing is in "different"; a bomb robot; two rusty pizza robots and
    /// two rusty cannons. The first three use up one of their count.
    void attempt_pizzas();
    void attempt_lasers();
    void attempt_bombs();
    void attempt_rusty();
    /// The spawner loops of phase 1: batches of their own while their count is above 0, else rusty ones.
    Level::CmdRef cmd_pizzas();
    Level::CmdRef cmd_lasers();
    Level::CmdRef cmd_bombs();
    /// Waits until "rise" has ended since the statue last began to rise, also when that was before the wait.
    Level::CmdRef cmd_wait_rose();

    void on_health_hit();
    void on_health_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    struct ShotRequest {
        eng::Vector3 direction;
        double duration = 0.0;
        int amount = 1;
        float angle = 30.0f;
    };

    bool report_missing_parts() const;
    eng::Coro<> store_dance_centre();
    eng::Coro<> rise_next_frame();
    void on_animation_finished(const std::string& name);
    void on_pumped(bool canceled);
    void fire_one(eng::Vector3 direction);
    void dance(double delta);
    void circle_zur(double delta);
    void play(std::string_view animation);
    void post(std::string_view sound) const;
    Health* health() const { return _health.get(); }
    float health_fraction() const;

    // The steps of the fight.
    Level::CmdRef cmd_intro(Level* level);
    Level::CmdRef cmd_phase1();
    Level::CmdRef cmd_spawner(int* count, Level::CmdRef own_batch, Level::CmdRef rusty_batch);
    Level::CmdRef cmd_batch(eng::Callable<void()> attempt, double wait);
    Level::CmdRef cmd_rusty();
    Level::CmdRef cmd_phase2();
    void open_fight();
    void fall();
    void start_circling();
    void die();
    void spin_and_send_zur_off();
    void break_and_leave();
    eng::Node3D* spawn(std::string_view scene, int column, float grid_z);

    eng::Weak<Level> _level;
    float _wave_shake = 0.0f;
    float _wave_shake_force = 0.0f;
    float _eyes_force = 0.0f;
    float _zur_height01 = 0.0f;
    bool _sneezed_big = false;
    bool _has_risen = false;
    int _pending_shots = 0;
    ShotRequest _latest;
    bool _dance_ready = false;
    eng::Vector3 _centre;
    float _dance_count = 0.0f;
    eng::Vector3 _lean;
    eng::Vector3 _facing{0.0f, 0.0f, 1.0f};
    eng::Vector3 _last_swing;
};
