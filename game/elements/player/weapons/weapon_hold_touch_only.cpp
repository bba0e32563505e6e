// The hold weapon that only touches: no level, so it never fires.

#include "engine/scene/scene_registration.h"
#include "game/elements/player/weapons/player_weapon_hold.h"

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto weapon = std::make_unique<PlayerWeaponHold>();
    weapon->set_name("weapon_hold_touch_only");
    weapon->id = PlayerWeapon::WeaponID::TOUCH_ONLY;
    return weapon;
}

}  // namespace

const eng::SceneRegistration registration{PlayerWeaponHold::TOUCH_ONLY_SCENE_PATH, build_scene};
