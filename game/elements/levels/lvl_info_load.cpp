// The description of the save-slot screen.
#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/lvl_load/lvl_load.h"
#include "game/systems/level/level_info.h"

namespace {

// Only the id, scene path and two colours are set here; the other LevelInfo fields keep their
// defaults, so lvl_icon is not filled in.
std::shared_ptr<eng::Resource> make_info() {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = "lvl_load";
    info->lvl_resource_path = std::string(lvl_load::SCENE_PATH);
    info->lvl_color = KV7Colors::GREY;
    info->lvl_color_highlight = KV7Colors::GREY_LIGHT;
    return info;
}

}  // namespace

// Ties make_info to the LEVEL_INFO path during static initialisation.
const eng::ResourceRegistration lvl_info_load_registration{lvl_load::LEVEL_INFO, make_info};
