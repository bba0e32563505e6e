// The game's nine upgrades and the three sets that show them in the hub. Every upgrade has three levels;
// their prices are placeholders until the levels are balanced.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/kv7_meta/upgrade_set.h"

namespace {

using Upgrades = std::array<std::string_view, 3>;

// The order here becomes the order of the set's upgrades_list, and so the index that get_upgrade
// takes. The arrays are constexpr, so they hold their values before the registrations further down
// are constructed.
constexpr Upgrades HOLD_UPGRADES{UpgradeInfo::HOLD_START, UpgradeInfo::HOLD_SPEED,
                                 UpgradeInfo::HOLD_FIRERATE};
constexpr Upgrades TAP_UPGRADES{UpgradeInfo::TAP_SPEED, UpgradeInfo::TAP_MAX, UpgradeInfo::TAP_PROJECTILES};
constexpr Upgrades HEALTH_UPGRADES{UpgradeInfo::HEALTH_INITIAL, UpgradeInfo::HEALTH_REVENGE,
                                   UpgradeInfo::HEALTH_HEAL};

// The one factory behind all nine upgrade paths. Each call makes a new object, so upgrades made by
// separate calls share no state.
std::shared_ptr<eng::Resource> upgrade() {
    auto info = std::make_shared<UpgradeInfo>();
    // One entry per level, in order: the first level costs 1 star, the second 2 and the third 3,
    // so a full upgrade takes 6.
    info->stars_per_progress = {1, 2, 3};
    return info;
}

// The sets' colours on the hub's buttons and panel: the palette's blue, magenta and red pairs.
struct SetColors {
    eng::Color color;
    eng::Color highlight;
};
// The values are matched by position, the normal colour first and the highlight second; swapping
// them would still compile.
constexpr SetColors HOLD_COLORS{KV7Colors::GREENISH_BLUE_DARK, KV7Colors::GREENISH_BLUE};
constexpr SetColors TAP_COLORS{KV7Colors::MAGENTA, KV7Colors::PINK_BRIGHT};
constexpr SetColors HEALTH_COLORS{KV7Colors::RED, KV7Colors::RED_LIGHT};

// Builds a set from three upgrade paths and a colour pair. It sets neither identifier nor
// description, so both come from the set's fallbacks, and it leaves the icon unset.
std::shared_ptr<eng::Resource> upgrade_set(const Upgrades& upgrades, SetColors colors) {
    auto set = std::make_shared<UpgradeSet>();
    // The upgrades are obtained by path through the loader rather than made here, so each path has
    // to be registered, as is done below for all nine.
    for (std::string_view path : upgrades) set->upgrades_list.push_back(eng::load<UpgradeInfo>(path));
    set->color = colors.color;
    set->color_highlight = colors.highlight;
    return set;
}

// Each registration ties a path to the function that makes its resource. They are namespace-scope
// objects, constructed during static initialisation, so nothing has to call into this file by
// name.
const eng::ResourceRegistration tap_speed{UpgradeInfo::TAP_SPEED, upgrade};
const eng::ResourceRegistration tap_max{UpgradeInfo::TAP_MAX, upgrade};
const eng::ResourceRegistration tap_projectiles{UpgradeInfo::TAP_PROJECTILES, upgrade};
const eng::ResourceRegistration hold_start{UpgradeInfo::HOLD_START, upgrade};
const eng::ResourceRegistration hold_speed{UpgradeInfo::HOLD_SPEED, upgrade};
const eng::ResourceRegistration hold_firerate{UpgradeInfo::HOLD_FIRERATE, upgrade};
const eng::ResourceRegistration health_initial{UpgradeInfo::HEALTH_INITIAL, upgrade};
const eng::ResourceRegistration health_revenge{UpgradeInfo::HEALTH_REVENGE, upgrade};
const eng::ResourceRegistration health_heal{UpgradeInfo::HEALTH_HEAL, upgrade};

// The lambda binds the set's own arrays, as the factory takes no arguments. The last argument
// names the same paths that upgrade_set loads; its indices are written out, so a change to the
// size of Upgrades has to be carried over here and in the two sets below.
const eng::ResourceRegistration hold_set{UpgradeSet::HOLD,
                                         [] { return upgrade_set(HOLD_UPGRADES, HOLD_COLORS); },
                                         {HOLD_UPGRADES[0], HOLD_UPGRADES[1], HOLD_UPGRADES[2]}};
const eng::ResourceRegistration tap_set{UpgradeSet::TAP,
                                        [] { return upgrade_set(TAP_UPGRADES, TAP_COLORS); },
                                        {TAP_UPGRADES[0], TAP_UPGRADES[1], TAP_UPGRADES[2]}};
const eng::ResourceRegistration health_set{UpgradeSet::HEALTH,
                                           [] { return upgrade_set(HEALTH_UPGRADES, HEALTH_COLORS); },
                                           {HEALTH_UPGRADES[0], HEALTH_UPGRADES[1], HEALTH_UPGRADES[2]}};

}  // namespace
