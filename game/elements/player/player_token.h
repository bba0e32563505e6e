#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/character_body_3d.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/vibration/vibration_process.h"

class Pressable;
class ChildrenInCircleMoving;

/// The body of one finger in the world: a character body that the player moves every physics frame to
/// where its touch meets the world, and ends when the finger lifts.
///
/// Every frame it measures its motion (displacement, velocity and a decaying motion energy, also without
/// the camera's motion), finds the terrain under it, leaves pooled trail marks on it and drives its drag
/// sound and vibration. It keeps a stack of the pressables whose areas it touches, one entry per
/// `add_presseable`, and presses the one it elects: the highest `pressable_priority`, the latest entry among
/// equals. Every change of the stack elects again; a change of choice ends the old press before it starts
/// the new one. Its feeler area marks its touch as having pressed the first time it meets any area. It
/// carries the ring of anchor points for extra shots.
///
/// Its scene names its parts: "Player Mesh", "Player Collision", "Hold Loop", "Player Shadow", "Extra
/// Projectile Positions" and the emitters named below; a part left out is simply not driven.
class PlayerToken : public eng::Clones<PlayerToken, eng::CharacterBody3D> {
public:
    /// Which motion vector `get_energy` answers.
    enum class EnergyType { RawTranslation, Energy, ScreenEnergy };
    /// What the finger stands on.
    enum class TerrainType { Ground, Unknown, Water, Cloud };

    /// The finger body scene the player makes for each touch.
    static constexpr std::string_view SCENE_PATH = "res://elements/player/player_token";
    /// The group of every finger body: the player's own shots pass through them.
    static constexpr std::string_view FINGER_GROUP = "player_finger";
    /// The collision layer (1 to 32) of surfaces whose name tells the terrain.
    static constexpr int TERRAIN_LAYER = 9;
    /// The collision layer (1 to 32) that only finger bodies are on, besides the first: enemies that must
    /// meet nothing but fingers look for this one.
    static constexpr int FINGER_LAYER = 10;

    // ---- Settings ----
    eng::Vector3 instantiateOffset{0.0f, 0.5f, 0.0f};  ///< where weapons spawn shots, from the body
    std::shared_ptr<eng::PackedScene> extra_projectile_target_scene;  ///< an anchor for one extra shot
    std::shared_ptr<VibrationProcess> vibration_profile;  ///< vibration driven by the body's motion
    float teleport_height = 0.5f;      ///< a frame rising or falling more than this counts as no motion
    float energy_addition = 2.0f;      ///< gain of the motion energy
    float energy_dissipation = 0.25f;  ///< energy removed per second
    float energy_max = 1.0f;           ///< longest energy vector
    std::shared_ptr<eng::PackedScene> trail_vfx_ground;  ///< trail mark on the ground
    std::shared_ptr<eng::PackedScene> trail_vfx_water;   ///< trail mark on water
    std::shared_ptr<eng::PackedScene> trail_vfx_cloud;   ///< trail mark on clouds
    float trail_every_second = 4.0f;                     ///< trail marks per second of existence
    float trail_every_meter = 3.0f;                      ///< trail marks per unit moved
    float trail_randomness = 0.25f;                      ///< base width of a mark's random sideways offset
    bool debug_pressables = false;                       ///< log the changes of the pressable stack
    bool debug_pressables_stack = false;                 ///< with them, the call stack

    // ---- State ----
    eng::Weak<Pressable> currentPresseable;  ///< the pressable this finger presses, or none
    double holdValue = 0.0;                  ///< the hold weapon's accumulator, seconds
    double timeExisting = 0.0;               ///< seconds in play
    eng::Vector3 last_frame_displacement;    ///< the last frame's movement; a jump in height counts as none

    /// True until the finger has lifted.
    bool is_in_game() const { return !_ending; }
    /// Ends the body: every press ends first, then it takes no further part in play, fades and frees itself.
    void end_token();

    // ---- Motion ----
    /// The velocity, the motion energy or the screen energy.
    eng::Vector3 get_energy(EnergyType type = EnergyType::ScreenEnergy) const;
    eng::Vector3 get_token_velocity() const { return _velocity; }
    /// The physics-frame or frame displacement, less the camera rig's movement over the same step when
    /// `camera_independent`.
    eng::Vector3 get_last_frame_displacement(bool physics = true, bool camera_independent = true) const;
    TerrainType get_current_terrain_type() const { return _terrain; }
    /// "Ground", "Unknown", "Water" or "Cloud".
    std::string get_current_terrain_type_name() const;
    /// The terrain of a surface by name: on the terrain layer a name holding "cloud", "ground" or "water"
    /// (tested in that order, case ignored); none otherwise.
    static std::optional<TerrainType> terrain_of(const eng::CollisionObject3D& surface);
    /// The finger's shadow scale.
    float get_shadow() const { return _shadow; }
    /// Scales the shadow mesh uniformly.
    void set_shadow(float value);

    // ---- Feedback ----
    /// The tap-attempt sound and a small camera shake.
    void tap_feedback();

    // ---- Pressables ----
    /// Whether the finger presses a pressable that still exists.
    bool has_presseable() const { return currentPresseable.get() != nullptr; }
    /// Pushes one entry of `pressable` and elects again; the entries go when it leaves the tree.
    void add_presseable(Pressable* pressable);
    /// Takes one entry of `pressable` off the stack (nothing when it has none) and elects again.
    void remove_presseable(Pressable* pressable);
    /// The stack, oldest entry first (entries of freed pressables read null).
    std::vector<Pressable*> get_presseables() const;
    /// The feeler met an area: the touch has pressed in its life.
    void on_feeler_area_entered(eng::Area3D* area);

    // ---- Extra-shot ring ----
    /// The ring of anchors, or none.
    ChildrenInCircleMoving* get_extra_projectile_positions() const;
    /// A new anchor on the ring (not pooled), or none.
    eng::Node3D* add_extra_projectile_target();
    /// Frees the ring's last anchor at the end of the frame.
    void remove_extra_projectile_target();
    /// The number of anchors on the ring.
    int current_extra_projectile_target_amount() const;
    /// Turns the ring at `degrees_per_second`.
    void set_extra_shot_speed(float degrees_per_second);

    // ---- Signals of the motion, every frame in this order ----
    eng::Signal<eng::Vector3> energy_process;                ///< the motion energy
    eng::Signal<eng::Vector3> energy_screen_process;         ///< the screen energy
    eng::Signal<eng::Vector3> velocity_process;              ///< the velocity
    eng::Signal<eng::Vector3> translation_process;           ///< the displacement
    eng::Signal<eng::Vector3> translation_uncamera_process;  ///< the displacement less the camera's

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    struct Entry {
        eng::Weak<Pressable> pressable;
        std::uint64_t leaving = 0;  // the connection that takes the entry off when it leaves the tree
    };

    void elect();
    void drop_leaving(Pressable* pressable);
    void log_stack(const char* change, const Pressable* pressable) const;
    void update_terrain();
    void motion_step(eng::Vector3 displacement, double delta);
    void spawn_trail_marks(eng::Vector3 displacement, double delta);
    void on_hurt();
    eng::Coro<> fade_and_free();

    std::vector<Entry> _stack;
    bool _feeler_marked = false;
    bool _electing = false;
    bool _elect_again = false;
    bool _ending = false;
    bool _first_frame = true;
    TerrainType _terrain = TerrainType::Ground;
    std::shared_ptr<eng::PackedScene> _trail;
    float _trail_counter = 0.0f;
    eng::Vector3 _energy;
    eng::Vector3 _screen_energy;
    eng::Vector3 _velocity;
    eng::Vector3 _physics_displacement;
    eng::Vector3 _previous_position;
    eng::Vector3 _previous_physics_position;
    float _shadow = 1.0f;
    // The scene's parts, found when it becomes ready.
    eng::Weak<eng::Node3D> _shadow_mesh;
    eng::Weak<eng::Node3D> _hold_loop;
    eng::Weak<ChildrenInCircleMoving> _ring;
    eng::Weak<eng::SoundEmitter3D> _sfx_tap_attempt;
    eng::Weak<eng::SoundEmitter3D> _sfx_hurt;
    eng::Weak<eng::CPUParticles3D> _movement_particles;
    eng::Weak<eng::CPUParticles3D> _wind_particles;
    eng::Weak<eng::CPUParticles3D> _trail_particles[3];  // ground, water, cloud
};
