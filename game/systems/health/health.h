#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/object.h"
#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/material.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node_3d.h"
#include "game/systems/float_value.h"
#include "game/systems/qor.h"
#include "game/systems/screen/camera_shake_data.h"

/// The hit points of anything that can be hurt, placed below the thing it belongs to. Dealers find it
/// with the static lookups and offer it one `DamageData` record per hit; the health decides, in a fixed
/// order, whether the hit is delayed, refused or lands (see `damage`).
///
/// The immunity window and the settling time are read from the real-time millisecond clock; the damage
/// delay, the death wait and the hit feedback run in game time.
///
/// Hit feedback: a landed hit that takes something and leaves the health alive flashes the meshes found
/// below the `feedback` roots with the damaged material and squashes them, posts the hit sound, and may
/// freeze the frame and shake the camera; a hit that takes nothing posts the invulnerable sound instead.
class Health : public eng::Clones<Health, QOR> {
public:
    /// One hit: the single currency of damage. Records live in a `std::shared_ptr`; dealers make a new one
    /// for every hit.
    class DamageData : public std::enable_shared_from_this<DamageData> {
    public:
        /// A hit of `amount` from `origin`; `scores` and `recover_tap_ammo` as the dealer says.
        explicit DamageData(float amount = 0.0f, eng::Node3D* origin = nullptr, bool scores = false,
                            bool recover_tap_ammo = false)
            : amount(amount), origin(origin), scores(scores), recover_tap_ammo(recover_tap_ammo) {}

        float amount;                         ///< hit points to take; negative adds points
        eng::Weak<eng::Node3D> origin;        ///< the dealer, or none; a delayed hit needs it alive
        bool scores;                          ///< the hit counts for the player
        bool recover_tap_ammo;                ///< a scoring hit refills the player's tap bar
        bool overlap_invulnerablity = false;  ///< ignores the victim's invulnerability
        float immunityTime = 0.05f;           ///< seconds of the immunity window it opens when it lands
        int immunityPriority = 0;             ///< lets it through an open window of lower priority
        bool never_delayed = false;           ///< the victim's damage delay does not hold it back
        float frame_freeze_duration = 0.0f;   ///< seconds of the frame freeze its hit feedback plays
        bool debug = false;                   ///< the victim logs this hit's attempts

        /// Sets both immunity fields.
        void set_immunity(float immunity_time = 0.0f, int immunity_priority = 0);
        /// Sets the freeze of the hit feedback; the record itself, for chaining.
        std::shared_ptr<DamageData> set_frame_freeze(float frame_freeze);
        /// "Damage: <amount from origin>" with the origin's scene owner, else the origin, else "<none>".
        std::string to_string() const;
    };
    /// A record as everyone holds it.
    using DamagePtr = std::shared_ptr<DamageData>;

    /// What the feedback meshes do on a hit.
    enum class Style {
        SCALE_AND_COLOR,  ///< flash and squash together
        SCALE,            ///< squash only
        COLOR,            ///< flash only
        NONE,             ///< no mesh feedback; sound, freeze and shake still play
    };

    /// One mesh found by the feedback scan.
    struct Feedbacker {
        eng::Weak<eng::MeshInstance3D> mesh;          ///< the mesh that flashes and squashes
        std::shared_ptr<eng::Material> old_material;  ///< its material override before its first flash
        bool set_old_material = false;                ///< the material has been remembered
        int deepness = 0;                             ///< its level below its root (the root is 0)
        eng::Vector3 original_scale;                  ///< its scale before its first squash
        bool set_original_scale = false;              ///< the scale has been remembered
        bool has_parent = false;                      ///< another found mesh lies above it on its branch
    };

    /// The material every flash shows.
    static constexpr std::string_view DAMAGED_MATERIAL = "res://systems/health/damaged_material";
    /// The default hit sound, a scene whose root is a 3-D sound emitter.
    static constexpr std::string_view DAMAGED_SOUND_BASIC = "res://systems/health/damaged_sound_basic";
    /// The default invulnerable sound, the same kind of scene.
    static constexpr std::string_view INVULNERABLE_SOUND_BASIC =
        "res://systems/health/invulnerable_sound_basic";

    /// The current hit points: a number whose every write is logged while the health's `debug` is on.
    /// A boss writes it directly, which sends no signal.
    class Amount {
    public:
        explicit Amount(const Health* owner) : _owner(owner) {}
        /// A copy takes the number; its health binds it when it enters the tree.
        Amount(const Amount& other) : _value(other._value) {}
        Amount& operator=(const Amount& other) { return *this = other._value; }
        /// Writes the number; a non-finite one is refused with an error.
        Amount& operator=(float value);
        operator float() const { return _value; }

    private:
        friend class Health;
        float _value = 0.0f;
        const Health* _owner = nullptr;
    };

    Health();

    // Game Design
    float max_amount = 1.0f;             ///< maximum and starting hit points
    float min_amount = 0.0f;             ///< floor; above 0 it keeps the health alive
    bool immortal = false;               ///< always alive: no death, revival or change of life
    float immunity_after_ready = 0.25f;  ///< seconds after ready during which undelayed hits fail
    bool invulnerable = false;           ///< hits land but take nothing
    eng::Weak<eng::VisibleOnScreenNotifier3D>
        invulnerable_if_off_screen;             ///< invulnerable while it reports off screen
    bool intangible = false;                    ///< every hit is refused
    bool intangible_if_dead = true;             ///< a dead health refuses every hit
    float damage_reduction = 0.0f;              ///< every positive amount moves toward 1 by this much
    bool max_life_on_enter_tree = true;         ///< refill on every entry into the tree
    bool max_life_on_ready = false;             ///< refill when it becomes ready
    float wait_until_send_death_signal = 0.0f;  ///< seconds before the death signals, after the frames
    int frames_of_damage_delay = 0;             ///< physics frames a hit with an origin waits to land
    int frames_until_send_death_signal = 0;     ///< physics frames before the death signals
    std::vector<eng::Weak<eng::Node>> to_queue_free_on_death;  ///< freed once the death signals are sent

    // Visual feedback
    std::vector<eng::Weak<eng::Node3D>> feedback;               ///< roots below which meshes are found
    eng::Vector3 feedback_scale_multiplier{0.2f, -0.1f, 0.2f};  ///< share of its scale a squash adds
    std::shared_ptr<FloatValue> frame_freeze_on_death;          ///< seconds of the death freeze, or none
    std::shared_ptr<CameraShakeData> screen_shake_on_damaged;   ///< camera shake of every hit feedback
    std::shared_ptr<CameraShakeData> screen_shake_on_death;     ///< camera shake on death, or none
    Style visual_style = Style::SCALE_AND_COLOR;                ///< what the meshes do
    int feedback_deepness = 4;                                  ///< levels below each root scanned
    std::string feedback_ignore_contains_divided_by_commas;     ///< name parts whose branches are skipped

    // Sound feedback
    bool use_default_sound = true;                    ///< make the default sounds when none is set
    eng::Weak<eng::SoundEmitter3D> hit_sfx;           ///< posted on every hit feedback
    eng::Weak<eng::SoundEmitter3D> invulnerable_sfx;  ///< posted when a hit lands with amount 0

    // Debugging
    bool debug = false;                              ///< logs hit attempts, amount changes and the death
    bool debug_call_stack_of_change_amount = false;  ///< logs the call stack at every change of the amount

    /// The current hit points.
    Amount currentAmount{this};
    /// Whether the health was alive when life last changed.
    bool wasAlive = false;
    /// An immunity mark before every moment of the clock: no window is open, even in its first millisecond.
    static constexpr std::int64_t WINDOW_CLOSED = -1;
    /// Real-time milliseconds until which the immunity window is open.
    std::int64_t immunityMark = WINDOW_CLOSED;
    /// How many hits have pierced the open window.
    int currentImmunityPriority = 0;

    // Signals, in declaration order
    eng::Signal<Health*> healthChange;            ///< a landed hit or a direct set changed the amount
    eng::Signal<DamagePtr, Health*> hit;          ///< a hit landed with a non-zero amount
    eng::Signal<Health*> try_damage;              ///< every offer, before any rule
    eng::Signal<> try_damage_parameterless;       ///< right after `try_damage`
    eng::Signal<Health*> dead;                    ///< first death signal
    eng::Signal<DamagePtr, Health*> dead_damage;  ///< second; the killing record or none after a direct set
    eng::Signal<> hit_parameterless;              ///< right after `hit`
    eng::Signal<> dead_parameterless;             ///< third death signal
    eng::Signal<> revived_parameterless;          ///< a dead health became alive
    eng::Signal<bool> alive_change;               ///< every change between alive and dead

    // ---- Lookups ----------------------------------------------------------------------------------------

    /// The first health below `node` (not `node` itself), children in order; with `inactive_also` false a
    /// health that cannot process ends its level empty-handed. `debug` logs every step.
    static Health* FindHealth(eng::Node* node, bool recursive = true, bool inactive_also = false,
                              bool includeInternal = false, bool debug = false);
    /// Every distinct health at or below `node` (a health is not searched into), appended to `arr`.
    static std::vector<Health*> FindAllUniqueHealths(eng::Node* node, std::vector<Health*> arr = {});
    /// `FindAllUniqueHealths` of every node into one list.
    static std::vector<Health*> FindAllUniqueHealths_Nodes(const std::vector<eng::Node*>& nodes,
                                                           std::vector<Health*> arr = {});
    /// Offers `damage` to the first active health below `target`; false when none is found or it refused.
    static bool Damage(eng::Node* target, const DamagePtr& damage, bool recursive = true,
                       bool includeInternal = false, bool debug = false);

    // ---- Hits -------------------------------------------------------------------------------------------

    /// Offers a hit: true when it landed, or when it went to the delay while the health is tangible.
    bool damage(const DamagePtr& damage);
    /// A hit of the whole current amount that skips the delay, settling time, tangibility and window.
    void damage_kill(eng::Node3D* origin = nullptr, bool scores = false);
    /// Opens an immunity window of that many seconds from now.
    void set_immunity_mark(float secondsSinceNow);

    // ---- Direct changes ---------------------------------------------------------------------------------

    /// Sets the amount, clamped to floor and maximum (no hit); a change is announced.
    void set_health(float amount);
    /// `set_health(0)`: stops at the floor.
    void kill() { set_health(0.0f); }
    /// `set_health` to the maximum.
    void restore() { set_health(max_amount); }
    /// Sets the maximum; with `health_to_max` also refills, announcing it only with `call_events`.
    void set_max_health(float amount, bool health_to_max = true, bool call_events = false);
    /// Sets the floor to 0.
    void release_min_health() { min_amount = 0.0f; }

    // ---- Queries ----------------------------------------------------------------------------------------

    float get_health() const { return currentAmount; }
    float get_max_amount() const { return max_amount; }
    float get_min_amount() const { return min_amount; }
    /// The amount over the maximum; 0 for a maximum of 0.
    float get_health_percentage() const;
    /// `immortal`, or an amount above 0.
    bool is_alive() const;
    /// `intangible`, or dead while `intangible_if_dead`.
    bool is_intangible() const;
    /// False for a record that overlaps invulnerability; else `invulnerable` or off screen.
    bool is_invulnerable(const DamagePtr& damage_data = nullptr) const;
    /// Seconds since the ready preparation last ran, on the real-time clock.
    float time_since_ready() const;
    /// A one-line forecast of a hit, for debug logs (the settling time is not considered).
    std::string debug_try_damage(const DamagePtr& damage) const;
    /// "Owner (current/max HP)".
    std::string to_string() const;

    // ---- Hit feedback -----------------------------------------------------------------------------------

    /// Scans the `feedback` roots for meshes again; call it after replacing `feedback` or its depth.
    void prepare_visual_feedback();
    /// The meshes the last scan found.
    const std::vector<Feedbacker>& get_feedbackers() const { return _feedback->entries; }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    struct State {
        bool initialised = false;
        std::int64_t ready_mark = 0;
        bool delay_pending = false;
    };
    // The running feedback animation of one entry, stepped in game time by the health's process step.
    struct Animation {
        bool flashing = false;
        double flash_left = 0.0;
        std::shared_ptr<eng::Material> restore;
        int feedback_id = 0;
        bool squashing = false;
        double squash_delay = 0.0;
        double squash_time = 0.0;
        double squash_duration = 0.0;
        eng::Vector3 squash_from;
        eng::Vector3 squash_to;
    };
    struct Feedback {
        std::vector<Feedbacker> entries;
        std::vector<Animation> animations;  // one per entry
        int counter = 0;
    };

    void prepare_ready();
    void refill();
    bool offer_now(const DamagePtr& damage, std::int64_t now);
    bool apply_damage(const DamagePtr& damage, std::int64_t now);
    bool life_check(const DamagePtr& damage);
    void log_death();
    std::string owner_name() const;
    void scan_feedback(eng::Node* node, int levels_to_go, bool mesh_above,
                       const std::vector<std::string>& ignore);
    void prepare_default_sounds();
    void play_hit_feedback(const DamagePtr& damage);
    void flash(Feedbacker& entry, Animation& animation, float amount, int feedback_id);
    void squash(Feedbacker& entry, Animation& animation, float amount);
    bool step_animation(Animation& animation, eng::MeshInstance3D* mesh, double delta);
    void end_flash(Animation& animation, eng::MeshInstance3D* mesh);
    void step_squash(Animation& animation, eng::MeshInstance3D* mesh, double delta);
    eng::Coro<> delayed_damage(DamagePtr damage);
    eng::Coro<> death_report(DamagePtr damage);

    eng::RunState<State> _state;
    eng::RunState<Feedback> _feedback;
};
