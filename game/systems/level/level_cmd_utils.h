#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

class LevelWave;

/// Ready-made level commands that several levels and snippets need: rows of powerup altars that walk
/// across the screen carrying items, lines of walk-and-do enemies and the wave strip; and the table of
/// powerup scenes that levels and bosses hand to altars. Everything but the walk-and-do lines is static;
/// those are called on an instance.
///
/// Positions are in world units; the world's forward is −Z, so a positive Z offset from the camera lies
/// toward the bottom of the screen.
class Level_Cmd_Utils : public eng::Clones<Level_Cmd_Utils, eng::Node> {
public:
    // Powerup scenes, loaded on use.
    static constexpr std::string_view ALTAR = "res://elements/powerups/altar/powerup_altar";
    static constexpr std::string_view HOLD_BLUE =
        "res://elements/powerups/button/powerup_weapon_button_hold_blue";
    static constexpr std::string_view HOLD_GREEN =
        "res://elements/powerups/button/powerup_weapon_button_hold_green";
    static constexpr std::string_view HOLD_RED =
        "res://elements/powerups/button/powerup_weapon_button_hold_red";
    static constexpr std::string_view HOLD_YELLOW =
        "res://elements/powerups/button/powerup_weapon_button_hold_yellow";
    static constexpr std::string_view TAP_BLUE =
        "res://elements/powerups/button/powerup_weapon_button_tap_blue";
    static constexpr std::string_view TAP_GREEN =
        "res://elements/powerups/button/powerup_weapon_button_tap_green";
    static constexpr std::string_view TAP_RED =
        "res://elements/powerups/button/powerup_weapon_button_tap_red";
    static constexpr std::string_view TAP_YELLOW =
        "res://elements/powerups/button/powerup_weapon_button_tap_yellow";
    static constexpr std::string_view HOLD_FIRE_RATE =
        "res://elements/powerups/button/holdable_button_fire_rate";
    static constexpr std::string_view HOLD_WARMUP = "res://elements/powerups/button/holdable_button_warmup";
    static constexpr std::string_view HOLD_LVLUP = "res://elements/powerups/button/holdable_button_holdlvlup";
    /// Sacrifices: the tap weapon, a hold level, every hold buff.
    static constexpr std::string_view SACRIFICE_TAP =
        "res://elements/powerups/button/holdable_button_sacrifice_tap";
    static constexpr std::string_view SACRIFICE_HOLD =
        "res://elements/powerups/button/holdable_button_sacrifice_hold";
    static constexpr std::string_view SACRIFICE_BUFFS =
        "res://elements/powerups/button/holdable_button_sacrifice_buffs";

    /// What an altar carries: a scene instanced for it through the objects controller (no group, at the
    /// origin), a callable called when the altar is made whose result it carries, a node in the tree carried
    /// as it is, or nothing.
    using CarriedThing = std::variant<std::monostate, std::shared_ptr<eng::PackedScene>,
                                      eng::Callable<eng::Node*()>, eng::Weak<eng::Node>>;
    /// A choice between two things: the object unless the condition is set and answers false. The node of
    /// the side not taken is freed.
    struct CarriedChoice {
        eng::Callable<bool()> condition;  ///< none: the object is taken
        CarriedThing object;              ///< carried when the condition holds
        CarriedThing fallback;            ///< carried otherwise
    };
    /// One entry of a row, one per altar.
    using CarriedItem = std::variant<CarriedThing, CarriedChoice>;
    using CarriedItems = std::vector<CarriedItem>;

    // ---------------------------------------------------------------- altar rows

    /// Makes the row at once: for each entry, in order, an altar of `altar_scene` in `group` at the running
    /// position (from `pos_first`, `distance_between` further each time), carrying the entry's thing; walking
    /// altars walk along `speed`. A place whose altar is not made is skipped (a node it would carry is
    /// freed) and the row goes on.
    static void create_multiple_altars(const std::shared_ptr<eng::PackedScene>& altar_scene,
                                       const CarriedItems& objects_in_altars, Level* level,
                                       const std::string& group, eng::Vector3 pos_first,
                                       eng::Vector3 distance_between, eng::Vector3 speed);
    /// Makes the row with its first altar at the stage grid point `pos_first_grid` when it runs, then waits
    /// until `group` is empty.
    static Level::CmdRef cmd_multiple_altars(std::shared_ptr<eng::PackedScene> altar_scene,
                                             CarriedItems objects_in_altars, Level* level, std::string group,
                                             eng::Vector2 pos_first_grid, eng::Vector3 distance_between,
                                             eng::Vector3 speed);
    /// Makes the row with its first altar at the camera position plus the stage grid distance of
    /// `pos_first_grid` when it runs; it does not wait.
    static Level::CmdRef cmd_multiple_altars_in_camera(std::shared_ptr<eng::PackedScene> altar_scene,
                                                       CarriedItems objects_in_altars, Level* level,
                                                       std::string group, eng::Vector2 pos_first_grid,
                                                       eng::Vector3 distance_between, eng::Vector3 speed);
    /// After 0.5 s, a row entering from the lower right and walking mostly leftwards: the first altar at the
    /// camera position plus (7.5, 0, 22) plus `offset`, each next one (2, 0, −5) further.
    static Level::CmdRef cmd_multiple_altars_right_to_left(std::shared_ptr<eng::PackedScene> altar_scene,
                                                           CarriedItems objects_in_altars, Level* level,
                                                           std::string group = "", eng::Vector3 offset = {});
    /// After 1 s, the mirrored row entering from the lower left and walking mostly rightwards.
    static Level::CmdRef cmd_multiple_altars_left_to_right(std::shared_ptr<eng::PackedScene> altar_scene,
                                                           CarriedItems objects_in_altars, Level* level,
                                                           std::string group = "");

    // ---------------------------------------------------------------- walk-and-do lines

    /// Makes `quantity` walkers at once, each `interval` times `dir` behind the one before (a distance here),
    /// their walking velocity turned along `dir` at its own speed times `vel_multiplier`; `each` hears each.
    void make_enemy_wad_line_instant(Level* level, const std::shared_ptr<eng::PackedScene>& walk_and_do_scene,
                                     eng::Vector3 where, eng::Vector3 dir, int quantity,
                                     const std::string& group = "", float interval = 1.0f,
                                     float vel_multiplier = 1.0f, const Level::EachCallback& each = {});
    /// A command that makes that line when it runs.
    Level::CmdRef cmd_enemy_wad_line_instant(Level* level,
                                             std::shared_ptr<eng::PackedScene> walk_and_do_scene,
                                             eng::Vector3 where, eng::Vector3 dir, int quantity,
                                             std::string group = "", float interval = 1.0f,
                                             float vel_multiplier = 1.0f, Level::EachCallback each = {});
    /// A sequence that makes the walkers one by one at `where`, `interval` seconds apart (a time here).
    Level::CmdRef cmd_enemy_wad_line_timed(Level* level, std::shared_ptr<eng::PackedScene> walk_and_do_scene,
                                           eng::Vector3 where, eng::Vector3 dir, int quantity,
                                           std::string group = "", float interval = 1.0f,
                                           float vel_multiplier = 1.0f, Level::EachCallback each = {});

    // ---------------------------------------------------------------- hold-to-start semaphore

    /// The hold-to-start semaphore. When it starts, a new display of `semaphor_scene` showing `text` goes
    /// under the heads-up display. The player arms it by keeping `condition_on` true for `onDurationNeeded`
    /// seconds of game time without a break (a break starts again from 0; 0 or less arms on the first step
    /// it holds); then `if_ends_then_semaphor_success` runs while the condition is watched every step, the
    /// watch stepped first: a step without it fails, the body's end succeeds (also in that same step). The
    /// display is freed and `success_cmd` or `fail_cmd` runs.
    static Level::CmdRef cmd_show_semaphor(std::shared_ptr<eng::PackedScene> semaphor_scene, Level* level,
                                           std::string text, eng::Callable<bool()> condition_on,
                                           Level::CmdRef if_ends_then_semaphor_success,
                                           Level::CmdRef success_cmd, Level::CmdRef fail_cmd,
                                           double onDurationNeeded = 1.0);

    // ---------------------------------------------------------------- wave strip

    /// The wave strip: when it runs it lays the waves end to end ahead of the stage grid point (0, 0), fills
    /// the road under them (and `safety_distance` units more) with random pieces of `stage_pieces`, sweeps
    /// the camera linearly along the strip at `camera_velocity_per_distance` seconds per unit, and puts at
    /// the front of the queue a wait as long as the sweep and then a wait until `group` is empty.
    static Level::CmdRef cmd_level_waves(Level* level, std::string group, std::vector<LevelWave*> level_waves,
                                         Level::SceneList stage_pieces,
                                         float camera_velocity_per_distance = 0.75f,
                                         float safety_distance = 12.0f);

private:
    static void make_walker(Level* level, const std::shared_ptr<eng::PackedScene>& scene, eng::Vector3 at,
                            eng::Vector3 dir, const std::string& group, float vel_multiplier,
                            const Level::EachCallback& each);
};
