#include "game/tests/boss_statue_scene.h"

#include <memory>

#include "engine/io/os.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_challenge_statue.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/systems/game/game.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_set.h"
#include "game/systems/score/score_manager.h"
#include "game/tests/player_shots_scene.h"
#include "game/tests/test_scene_level.h"

namespace {

const eng::Vector3 EYE(0.0f, 14.0f, 9.0f);
const eng::Color SKY(0.55f, 0.7f, 0.9f);
const eng::Color ROAD(0.4f, 0.42f, 0.4f);
// The sun of the two looks: high by day, low and reddish for the boss.
constexpr float DAY_SUN = -1.0f;
constexpr float BOSS_SUN = -0.35f;
// The weapons: the blue hold and the blue tap of the player-shots scene.
constexpr int HOLD_BLUE = 0;
constexpr int TAP_BLUE = 4;

// The arena level: the sign, the weapons, and then its only sub-level.
class BossStatueArena : public eng::Clones<BossStatueArena, Level> {
protected:
    void _ready() override {
        eng::OS::set_feature_override("editor", true);
        cmd_array({cmd_show_level_info(eng::load<LevelInfo>(boss_statue_scene::INFO_PATH)),
                   cmd_callable(eng::Callable<void()>([] {
                       PlayerShotsScene::equip(TAP_BLUE);
                       PlayerShotsScene::equip(HOLD_BLUE);
                   }))});
    }
};

std::unique_ptr<eng::Node> build_arena() {
    auto level = std::make_unique<BossStatueArena>();
    level->set_name("lvl_boss_statue_arena");
    level->_game_pack_scene =
        std::make_shared<eng::PackedScene>([] { return test_scenes::make_boss_pack(EYE); });
    test_scenes::add_arena_environment(*level, SKY, DAY_SUN,
                                       {{std::string(LevelChallengeEstatua::BOSS_STATE), BOSS_SUN},
                                        {std::string(LevelChallengeEstatua::DAY_STATE), DAY_SUN}});
    auto road = std::make_shared<eng::PlaneMesh>();
    road->set_size(eng::Vector2(14.0f, 60.0f));
    // Just below the arena's plaza, which lies on the same ground.
    auto* ground = level->add_new<eng::MeshInstance3D>("Road", road);
    ground->set_material_override(std::make_shared<eng::StandardMaterial3D>(ROAD));
    ground->set_position(eng::Vector3(0.0f, -0.05f, 0.0f));
    return level;
}

std::shared_ptr<eng::Resource> make_set() {
    auto set = std::make_shared<LevelSet>();
    // Not a scene of its own: run outside its set it would have no level manager to play it.
    set->parent_level = std::make_shared<eng::PackedScene>(build_arena);
    set->sub_levels = {eng::load<eng::PackedScene>(LevelChallengeEstatua::SCENE_PATH)};
    return set;
}

std::shared_ptr<eng::Resource> make_info() {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = "lvl_boss_statue";
    info->lvl_resource_path = std::string(boss_statue_scene::SET_PATH);
    return info;
}

const eng::ResourceRegistration set{boss_statue_scene::SET_PATH, make_set};
const eng::ResourceRegistration info{boss_statue_scene::INFO_PATH, make_info};

}  // namespace
