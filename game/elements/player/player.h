#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/shape_cast_3d.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/elements/player/player_token.h"
#include "game/systems/condition/condition_player_source.h"
#include "game/systems/health/health.h"

class EmergencyHeal;
class PlayerWeapon;
class PlayerWeaponHold;
class PlayerWeaponTap;

/// The node of a gameplay scene that turns screen touches into fingers in the world, fires the equipped
/// weapons by the tap and hold rules and keeps the player's health and equipment.
///
/// Touches: each touch gets a finger body (`PlayerToken`) that follows it every physics frame to where the
/// level camera's ray meets the world (the finger cast, else the ground plane y = 0). Every frame each touch
/// presses the pressable its body has elected, or else fires the equipped hold weapon. A touch that ends
/// within `tapTime` having pressed nothing is a tap: it fires the current tap weapon when the tap bar holds
/// its cost. On the desktop the left mouse button is finger 0.
///
/// Health: every accepted hit on a finger costs exactly one hit point and takes that finger's body away
/// until the finger touches again; `damage` at 0 or below emits `dead` every time.
///
/// The player sits at the world origin without rotation or scale: the finger bodies are its children and
/// their local positions are world points. Its source is split by side: touches (player.cpp), firing
/// (player_firing.cpp), health and equipment (player_health.cpp).
class Player : public eng::Clones<Player, eng::Node3D>, public ConditionPlayerSource {
public:
    /// One touch, from its press to its release.
    struct TouchData {
        int touchIndex = 0;                   ///< the finger's index from the input system
        eng::Vector2 touchPosition;           ///< latest screen position of the touch
        eng::Vector2 lastFrameTouchPosition;  ///< `touchPosition` at the end of the last frame's finger step
        eng::Weak<PlayerToken> instance;      ///< the finger body
        eng::Weak<Health> health;             ///< the finger body's health, or none
        double timeStamp = 0.0;               ///< real-time clock in milliseconds when the touch began
        bool pressedInLifetime = false;       ///< the finger has pressed something: it never taps
        bool leftInLifetime = false;          ///< the finger has been lifted

        /// Seconds since the touch began, on the real-time clock.
        double time_alive_seconds() const;
        /// A fresh touch: at most 0.15 s old and it has pressed nothing.
        bool is_downwards() const;
        /// Whether the finger has been lifted.
        bool already_left() const { return leftInLifetime; }
        /// "index:token (position)".
        std::string to_string() const;
    };
    /// A touch as everyone holds it.
    using Touch = std::shared_ptr<TouchData>;

    /// The weapon state: levels, hold potential and tap bar.
    struct PlayerState {
        int amountTouches = 0;            ///< live touches, refreshed at the start of every frame's work
        float no_touch_time = 0.0f;       ///< seconds since the last finger left; 0 while one is down
        int hold_level = 0;               ///< the unlocked hold strength, 0 to 5
        int hold_potencial = 0;           ///< the current hold strength, 0 to `hold_level`
        float hold_potencial_bar = 0.0f;  ///< progress toward the next potential step
        int extra_shot_level = 0;         ///< orbiting extra shots allowed
        int emergency_heal_level = 0;     ///< emergency heal unlocked above 0
        int hold_warm_up_level = 0;       ///< warm-up speed level
        int hold_fire_rate_level = 0;     ///< fire-rate level of the hold weapon
        int tap_level = 0;                ///< equipped tap weapons
        float tap_bar_value = 0.0f;       ///< the tap bar, 0 to `tap_bar_max`
        float tap_bar_max = 0.0f;         ///< sum of the equipped tap weapons' costs
        int tap_missile_level = 0;        ///< magic missiles per successful tap
        int revenge_level = 3;            ///< revenge shots when a finger is hit

        PlayerState(int hold_level_start, int tap_level_start)
            : hold_level(hold_level_start), tap_level(tap_level_start) {}
        /// Every field on its own tab-indented line, "name: value".
        std::string to_string() const;
    };

    /// The player scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/player/player";
    /// The player that became ready last; it stays set after that player leaves.
    static eng::Weak<Player> instance;
    /// Highest hold level.
    static constexpr int MAX_HOLD_LEVEL = 5;
    /// Share of a scoring hit that refills the tap bar per tap-speed upgrade level.
    static constexpr float TAP_BAR_RECOVER_PER_DAMAGE = 0.5f;

    // ---- Settings ----
    std::shared_ptr<eng::PackedScene> playerTokenScene;  ///< the finger body made for each touch
    double tapTime = 0.15;                               ///< longest touch that counts as a tap, seconds
    /// Seconds to gain one potential step, sampled at the current potential.
    std::shared_ptr<eng::Curve> hold_warm_up_duration_per_level;
    /// Warm-up speed factor, sampled at the warm-up level.
    std::shared_ptr<eng::Curve> hold_warm_up_multiplier_per_upgrade;
    /// Bar drained per second, sampled at the seconds without a touch.
    std::shared_ptr<eng::Curve> hold_warm_down_speed_per_no_touch_time;
    /// Kept with the others for the weapon scenes; the player does not read it.
    std::shared_ptr<eng::Curve> hold_damage_up_curve_per_upgrade;
    int maxHP = 3;                            ///< hit points at the start, before the health upgrade
    double immunity_time = 0.15;              ///< seconds after a damage in which finger hits are ignored
    eng::Weak<EmergencyHeal> emergency_heal;  ///< the emergency heal, a child of the player

    // ---- State ----
    std::vector<Touch> currentTouches;  ///< the live touches in order of arrival
    Touch lastValidTouch;               ///< the touch removed most recently
    std::shared_ptr<PlayerState> currentState = std::make_shared<PlayerState>(0, 0);
    int hp = 3;                                             ///< current hit points
    double immunity_count = 0.0;                            ///< seconds of immunity left
    eng::Weak<PlayerWeaponHold> equippedHold;               ///< the hold weapon (the player always has one)
    std::vector<eng::Weak<PlayerWeaponTap>> equipped_taps;  ///< equipped tap weapons, oldest first
    eng::Weak<PlayerWeaponTap> equippedTap;  ///< the tap weapon that fires, the newest, or none

    // ---- Touches ----
    /// Whether a finger is down.
    bool is_holding() const { return !currentTouches.empty(); }
    /// Ends every touch and ignores touch input until `unlock_touches`.
    void lock_touches();
    /// Accepts touch input again; touches removed by the lock stay removed.
    void unlock_touches();
    /// Whether touch input is ignored.
    bool are_touches_locked() const { return _touches_locked; }
    /// Ends the body of every touch, one after another, with no release or tap signal.
    void remove_all_touches();
    /// The live touch whose body is `token`, or null.
    Touch find_touch_data_from_token(const PlayerToken* token) const;
    /// The position of the touch with that input index in `currentTouches`, -1 if none.
    int find_index_in_current_touches(int touch_index) const;
    /// The position of the touch whose body has that health, -1 if none.
    int find_health_in_current_touches(const Health* health) const;
    /// The world point of a screen point: the nearest surface the finger cast meets along the level
    /// camera's ray (0.5 beyond it), else the ground plane, else the ray's end 100 units out; none without a
    /// level camera.
    std::optional<eng::Vector3> touch_position_to_world_position(eng::Vector2 screen_point);
    /// Where the level camera's ray through a screen point meets the ground plane (no cast); the ray's end
    /// when it misses; none without a level camera.
    std::optional<eng::Vector3> get_ground_plane_position(eng::Vector2 screen_point) const;
    /// The nearest finger body to `pos`; with `include_latest_valid` and no finger down, the last removed
    /// touch where it now meets the world; `default_position` when nothing qualifies.
    static eng::Vector3 get_closest_position(eng::Vector3 pos, bool include_latest_valid = false,
                                             eng::Vector3 default_position = eng::Vector3());
    /// The flat vector from `pos` to the nearest finger (not normalised); `default_direction` when there is
    /// none.
    static eng::Vector3 get_closest_direction(eng::Vector3 pos, bool include_latest_valid = false,
                                              eng::Vector3 default_direction = eng::Vector3(0, 0, 1));
    /// The mean position of the live finger bodies; zero with none.
    static eng::Vector3 get_medium_position();

    // ---- Firing ----
    float get_tap_bar() const { return currentState->tap_bar_value; }
    float get_tap_bar_max() const { return currentState->tap_bar_max; }
    /// Stores the bar clamped to [0, max]; a change emits `tap_bar_change` and `weapon_any_change`.
    void set_tap_bar(float value);
    /// Adds to the bar.
    void charge_tap_bar(float amount) { set_tap_bar(currentState->tap_bar_value + amount); }
    /// Fills the bar.
    void charge_tap_bar_fully() { set_tap_bar(currentState->tap_bar_max); }
    /// Whether a tap would fire: a tap weapon is equipped and the bar holds its cost.
    bool can_use_tap() const;
    /// The tap weapon that fires, or null.
    PlayerWeaponTap* get_current_tap() const { return equippedTap.get(); }
    /// The levels bought of the tap-speed upgrade.
    int get_tap_recover_level() const;
    int get_hold_level() const { return currentState->hold_level; }
    static constexpr int get_max_hold_level() { return MAX_HOLD_LEVEL; }
    /// Stores the hold level clamped to [0, 5]; a change emits `hold_level_change`, `weapon_any_change`
    /// and `any_equipment_powerup` and leaves the potential as it is.
    void set_hold_level(int level);
    void add_hold_level(int amount) { set_hold_level(currentState->hold_level + amount); }
    /// Stores the potential clamped to [0, hold level]; a change emits `hold_potencial_change` and
    /// `weapon_any_change`.
    void set_hold_potencial(int potencial);
    bool is_in_max_potential_hold_level() const {
        return currentState->hold_potencial == currentState->hold_level;
    }
    /// A health reports a scoring hit that landed and its amount before it: refills the tap bar by it when
    /// the hit recovers tap ammo, then announces it.
    void just_did_damage(const std::shared_ptr<Health::DamageData>& dam, float remaining_hp);

    // ---- Health and equipment ----
    float hp_percentage() const { return maxHP > 0 ? float(hp) / float(maxHP) : 0.0f; }
    /// Takes `amount` hit points with no immunity test of its own, starts the short immunity, drops the
    /// potential, flashes the display's damage effect (at `damage_world_position` when given), clears every
    /// enemy shot and emits `dead` at 0 or below.
    void damage(int amount = 1, std::optional<eng::Vector3> damage_world_position = std::nullopt);
    /// `damage(hp)`.
    void kill() { damage(hp); }
    /// Adds hit points; past the maximum the maximum rises with them when `if_maxed_increase_max_health`.
    void heal(int amount, bool if_maxed_increase_max_health = true);
    /// Equips a hold weapon (unless it is the same one) or adds a tap weapon; the weapon moves under the
    /// player.
    void add_weapon(PlayerWeapon* weapon);
    /// Adds a tap weapon (the oldest goes past the maximum); null drops them all. The bar is filled.
    void add_tap(PlayerWeaponTap* weapon);
    void clear_taps() { add_tap(nullptr); }
    /// One hold level down, and the potential to the new level.
    void downgrade_weapon_hold();
    /// Drops the oldest tap weapon.
    void downgrade_weapon_tap();
    void upgrade_hold_firerate_level();
    void upgrade_hold_warmup_level();
    void downgrade_hold_firerate_level();
    void downgrade_hold_warmup_level();
    /// Adds `amount` extra-shot levels (nothing for 0).
    void add_extra_shot_level(int amount);
    /// Whether two weapons count as one for equipping: equal ids, or both missing.
    static bool is_it_same_weapon(const PlayerWeapon* a, const PlayerWeapon* b);
    int get_tap_level() const { return currentState->tap_level; }
    /// 1 + the levels bought of the tap-max upgrade.
    int get_max_tap_level() const;
    /// A seed from the names of the equipped hold and tap weapons, the same on every run.
    int get_seed_based_on_equipped_items(int arbitrary_sum = 128) const;
    /// The developer debug text of the player's state.
    std::string get_debug_text() const;

    // See ConditionPlayerSource::get_hp
    int get_hp() const override { return hp; }
    // See ConditionPlayerSource::get_levels
    Levels get_levels() const override;
    // See ConditionPlayerSource::get_weapon_any_change
    eng::Signal<>& get_weapon_any_change() override { return weapon_any_change; }

    // ---- Signals of the touches ----
    eng::Signal<Touch> just_holded;     ///< a new touch was created and appended
    eng::Signal<> just_holded_any;      ///< right after every `just_holded`
    eng::Signal<> just_holded_all;      ///< after `just_holded_any` for the first finger down
    eng::Signal<Touch> just_released;   ///< a finger was lifted; its record is still listed
    eng::Signal<> just_released_any;    ///< right after every `just_released`
    eng::Signal<> just_released_all;    ///< after `just_released_any` for the last finger up
    eng::Signal<> just_released_after;  ///< a lifted finger's record has been removed
    eng::Signal<eng::Vector3> just_moved_any_physics_process;  ///< a finger body moved in a physics frame

    // ---- Signals of the firing ----
    eng::Signal<int> hold_level_change;                 ///< `hold_level` changed
    eng::Signal<int> hold_potencial_change;             ///< `hold_potencial` changed
    eng::Signal<float> hold_potencial_progress_change;  ///< every frame, with the potential's bar
    eng::Signal<float> tap_bar_change;                  ///< the tap bar changed
    eng::Signal<> try_tap;                              ///< a touch qualified as a tap
    eng::Signal<PlayerToken*> use_tap;                  ///< a tap is paid and about to fire
    eng::Signal<Touch> just_tapped;                     ///< a tap fired its weapon
    eng::Signal<> just_tapped_any;                      ///< right after every `just_tapped`
    eng::Signal<> failed_tap;                           ///< a tap found no weapon or too little bar
    eng::Signal<int> tap_level_change;                  ///< the number of tap weapons was recomputed
    eng::Signal<> weapon_any_change;                    ///< any weapon, level, potential or bar changed
    eng::Signal<std::shared_ptr<Health::DamageData>> did_damage;  ///< a scoring hit landed
    eng::Signal<> did_any_damage;                                 ///< right after every `did_damage`

    // ---- Signals of health and equipment ----
    eng::Signal<int, eng::Vector3> hp_change;      ///< after every damage and heal (the vector is zero)
    eng::Signal<PlayerToken*> finger_took_damage;  ///< a finger was hit while not immune, before the damage
    eng::Signal<> dead;                            ///< a damage left the hit points at 0 or below
    eng::Signal<> hold_equipped_change;            ///< a different hold weapon was equipped
    eng::Signal<> tap_equipped_change;             ///< the tap weapons were recomputed
    eng::Signal<> equipment_change;                ///< right after each of the two above
    eng::Signal<> any_equipment_powerup;           ///< a weapon, heal or level was given
    eng::Signal<> try_add_equipment;               ///< at the end of every `add_weapon`

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    void press(int touch_index, eng::Vector2 position);
    void release(int touch_index);
    void remove_touch(const Touch& touch);
    void simulate_second_touch();
    void tap_step(const Touch& touch);
    void warm_up(double delta);
    void warm_down(double delta);
    void fire_fingers(double delta);
    void on_finger_hit(const std::shared_ptr<Health::DamageData>& dam, Health* health);
    void equip_hold(PlayerWeaponHold* weapon);
    void recompute_taps();
    void take_under_player(PlayerWeapon* weapon);
    void read_upgrades();
    static int upgrade_progress(std::string_view upgrade_path);

    eng::ShapeCast3D* _finger_cast = nullptr;
    bool _touches_locked = false;
    bool _simulated_touch = false;
    bool _warm_up_duration_reported = false;
};
