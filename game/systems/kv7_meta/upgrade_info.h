#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"

/// One upgrade bought level by level with stars; contact damage areas name one as their damage bonus. The
/// resource holds the design values; the levels bought are stored per save slot by the meta manager under
/// `get_upgrade_id`.
class UpgradeInfo : public eng::ResourceClones<UpgradeInfo> {
public:
    /// The game's nine upgrades, which the player reads by path.
    static constexpr std::string_view TAP_SPEED = "res://systems/kv7_meta/upgrades/upgrade_tap_speed";
    static constexpr std::string_view TAP_MAX = "res://systems/kv7_meta/upgrades/upgrade_tap_max";
    static constexpr std::string_view TAP_PROJECTILES =
        "res://systems/kv7_meta/upgrades/upgrade_tap_projectiles";
    static constexpr std::string_view HOLD_START = "res://systems/kv7_meta/upgrades/upgrade_hold_start";
    static constexpr std::string_view HOLD_SPEED = "res://systems/kv7_meta/upgrades/upgrade_hold_speed";
    static constexpr std::string_view HOLD_FIRERATE = "res://systems/kv7_meta/upgrades/upgrade_hold_firerate";
    static constexpr std::string_view HEALTH_INITIAL =
        "res://systems/kv7_meta/upgrades/upgrade_health_initial";
    static constexpr std::string_view HEALTH_REVENGE =
        "res://systems/kv7_meta/upgrades/upgrade_health_revenge";
    static constexpr std::string_view HEALTH_HEAL = "res://systems/kv7_meta/upgrades/upgrade_health_heal";

    /// Icon on hub buttons and panels.
    std::shared_ptr<eng::Texture2D> upgrade_icon;
    /// Element i is the price in stars of level i + 1; the length is the number of levels.
    std::vector<int> stars_per_progress{3};
    /// For designers: which of the two values below the game uses and how. Never read by the game.
    std::string upgrade_developer_instruction =
        "Say here whether the game reads float_val or float_val_array, and how.";
    /// A design value for the upgrade's effect.
    float float_val = 0.0f;
    /// A design value per level.
    std::vector<float> float_val_array;

    /// The identifier of its progress: the one set, else the resource's file name.
    std::string get_upgrade_id() const;
    /// Sets the identifier; an empty one gives the file name again.
    void set_upgrade_id(std::string upgrade_id) { _upgrade_id = std::move(upgrade_id); }
    /// The dialogue key spoken when the upgrade is selected: the one set, else the identifier followed by
    /// "_description".
    std::string get_upgrade_description() const;
    /// Sets the description key; an empty one gives the default again.
    void set_upgrade_description(std::string key) { _upgrade_description = std::move(key); }

    /// The levels bought in the active slot (0 without a meta manager).
    int get_progress() const;
    /// The number of levels.
    int get_max_progress() const { return int(stars_per_progress.size()); }
    /// The price of the level after `progress` (-1: the current progress): 0 past the last level and for
    /// any other negative progress.
    int get_required_stars(int progress = -1) const;
    /// The stars spent on the levels bought. A stored progress past the last level is corrected and
    /// written back first.
    int get_allocated_stars() const;
    /// The roman numeral of `progress` (-1: the current progress), I to X; "-" for anything else.
    std::string get_progress_text(int progress = -1) const;
    /// Stores the progress, clamped to 0 .. the number of levels.
    void set_progress(int progress) const;
    /// Buys the next level when the unused stars pay for it (or `ignore_stars`), reporting the star-use
    /// achievement; at the last level the price is 0, so it succeeds and keeps the progress.
    bool set_progress_upgrade(bool ignore_stars = false) const;
    /// Gives back the last level bought; false at 0.
    bool set_progress_downgrade() const;

    /// I to X for 1 to 10; "-" for any other number.
    static std::string roman_numeral(int number);

private:
    std::string _upgrade_id;
    std::string _upgrade_description;
};
