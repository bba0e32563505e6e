#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"
#include "game/systems/kv7_meta/upgrade_info.h"

/// A group of upgrades shown together in the hub's upgrade lanes.
class UpgradeSet : public eng::ResourceClones<UpgradeSet> {
public:
    /// The game's three sets, in the meta manager's order.
    static constexpr std::string_view HOLD = "res://systems/kv7_meta/upgrades/upgradeset_hold";
    static constexpr std::string_view TAP = "res://systems/kv7_meta/upgrades/upgradeset_tap";
    static constexpr std::string_view HEALTH = "res://systems/kv7_meta/upgrades/upgradeset_health";

    std::shared_ptr<eng::Texture2D> icon;
    /// Colours of the hub's buttons and panel for the set.
    eng::Color color;
    eng::Color color_highlight;
    /// The set's upgrades in display order.
    std::vector<std::shared_ptr<UpgradeInfo>> upgrades_list;

    /// Identifier and title key: the one set, else the resource's file name.
    std::string get_set_id() const;
    /// Sets the identifier; an empty one gives the file name again.
    void set_set_id(std::string set_id) { _set_id = std::move(set_id); }
    /// The description key: the one set, else the identifier followed by "_description".
    std::string get_set_description() const;
    /// Sets the description key; an empty one gives the default again.
    void set_set_description(std::string key) { _set_description = std::move(key); }

    /// The upgrade at `index`, or null outside the list.
    std::shared_ptr<UpgradeInfo> get_upgrade(int index) const;
    /// The upgrades in display order.
    const std::vector<std::shared_ptr<UpgradeInfo>>& get_upgrades_list() const { return upgrades_list; }
    /// The stars spent on all its upgrades.
    int get_allocated_summed_stars() const;

private:
    std::string _set_id;
    std::string _set_description;
};
