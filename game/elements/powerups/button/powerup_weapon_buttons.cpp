// The weapon button scenes: each holds its colour's weapon scene in its task.
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/player/weapons/player_weapon.h"
#include "game/elements/powerups/button/powerup_buttons.h"
#include "game/systems/pressable/holdable.h"

namespace {

// A scene that doesn't load passes nullptr on, so the button still exists but has nothing to give.
std::unique_ptr<eng::Node> weapon_button(std::string_view weapon_path) {
    auto scene = eng::load<eng::PackedScene>(weapon_path);
    return PowerupButtons::make_weapon_button(scene ? scene->instantiate_as<PlayerWeapon>() : nullptr);
}

template <std::size_t... I>
std::array<eng::SceneRegistration, sizeof...(I)> register_weapon_buttons(std::index_sequence<I...>) {
    return {eng::SceneRegistration{PowerupButtons::WEAPON_BUTTONS[I].scene, [] {
                                       return weapon_button(PowerupButtons::WEAPON_BUTTONS[I].weapon);
                                   }}...};
}

// Sized from the table, so a new row there is registered without a change here.
const auto registrations =
    register_weapon_buttons(std::make_index_sequence<PowerupButtons::WEAPON_BUTTONS.size()>{});

}  // namespace
