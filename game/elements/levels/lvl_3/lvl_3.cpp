// The third story level, the factory district: its opening, a first stretch that hands out the tap weapons
// among sheds whose roofs blow off as they come into view, a second stretch where two lair doors bar the
// road and the first to be shot open picks the route through the works, the shop, and the train fight with
// Adao at the end. The level is cleared when the train's fight ends.
#include "game/elements/levels/lvl_3/lvl_3.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/enemy/bomb/ai_bomb_roboto.h"
#include "game/elements/enemy/lair_door/enemy_lair_door.h"
#include "game/elements/enemy/laser/enemy_laser_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto_shooter.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/elements/levels/level_structure/road_strip_snippet.h"
#include "game/elements/levels/level_structure/shop_stop.h"
#include "game/elements/levels/level_structure/story_level.h"
#include "game/elements/levels/lvl_3/level_snippet_choose_door_branch.h"
#include "game/elements/levels/lvl_3/lvl_3_roof_shed.h"
#include "game/elements/levels/lvl_3/lvl_3_sub_boss.h"
#include "game/elements/stage_pieces/fabrica/stage_piece_fabrica.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_set.h"
#include "game/systems/utils/spawn_area.h"

namespace {

using Placed = RoadStretch::Placed;
namespace music = ZK::EVENTS;

// A hazy afternoon over the works, and a red dusk when the train comes.
const LevelLook DAY{eng::Color(0.85f, 0.72f, 0.6f), eng::Color(1.0f, 0.9f, 0.78f), 1.05f,
                    eng::Color(0.7f, 0.6f, 0.55f), 0.55f};
const LevelLook BOSS{eng::Color(0.55f, 0.15f, 0.2f), eng::Color(1.0f, 0.55f, 0.4f), 0.95f,
                     eng::Color(0.55f, 0.3f, 0.3f), 0.5f};

constexpr const char* ROAD_GROUP = "lvl3_road";
constexpr const char* COPTER_GROUP = "lvl3_copters";
constexpr const char* ALTAR_GROUP = "altars";
constexpr double ALTARS_SECONDS = 24.0;
constexpr double COPTERS_SECONDS = 14.0;
// The sheds stand beyond the kerbs.
constexpr float SHED_X = 7.6f;
// The doors stand across the road ahead of the camera's point, each releasing a few walkers when shot open.
constexpr float DOOR_X = 2.6f;
constexpr float DOOR_AHEAD = 9.0f;
constexpr int WALKERS_PER_DOOR = 3;
const eng::Vector3 PARKED(0.0f, 0.0f, -5000.0f);

std::vector<std::string_view> works() {
    return {stage_piece_fabrica::PIECES.begin(), stage_piece_fabrica::PIECES.end()};
}

// ------------------------------------------------------------------ among the sheds

void build_sheds(RoadStretch& stretch) {
    const std::string_view pizza = AI_Pizza_Roboto::SCENE_PATH;
    const std::string_view shed = lvl_3_roof_shed::SCENE_PATH;
    stretch.add_wave(
        "Sheds", 14.0f, ROAD_GROUP,
        RoadStretch::join({RoadStretch::row(pizza, 4, 4.0f, 2.2f), RoadStretch::row(pizza, 3, -3.0f, 2.5f)}),
        {{shed, -SHED_X, 2.0f}, {shed, SHED_X, -3.0f}});
    stretch.add_wave("Yard", 16.0f, ROAD_GROUP,
                     RoadStretch::join({{{AI_Bomb_Roboto::SCENE_PATH, -3.0f, 2.0f},
                                         {AI_Bomb_Roboto::SCENE_PATH, 3.0f, -4.0f}},
                                        RoadStretch::row(AI_Pizza_Roboto::RUSTY_SCENE_PATH, 3, 5.0f, 2.5f),
                                        {{AI_Pizza_Roboto_Shooter::SCENE_PATH, 0.0f, -6.0f}}}),
                     {{shed, SHED_X, 4.0f}, {shed, -SHED_X, -5.0f}});
}

Level::CmdList sheds_script(RoadStretch& stretch) {
    // The player comes with the hold weapon only: the altars hand out the tap weapons first.
    return {stretch.cmd_altar_row({Level_Cmd_Utils::TAP_BLUE, Level_Cmd_Utils::TAP_RED,
                                   Level_Cmd_Utils::TAP_YELLOW, Level_Cmd_Utils::TAP_GREEN},
                                  ALTAR_GROUP, ALTARS_SECONDS),
            stretch.cmd_strip(ROAD_GROUP, {"Sheds"}), stretch.cmd_copters(COPTER_GROUP, 6, true),
            stretch.cmd_wait_group(COPTER_GROUP, COPTERS_SECONDS), stretch.cmd_strip(ROAD_GROUP, {"Yard"})};
}

// ------------------------------------------------------------------ the doors

Enemy_Lair_Door* add_door(RoadStretch& stretch, const char* name) {
    auto* door = stretch.add_child(
        eng::load<eng::PackedScene>(Enemy_Lair_Door::SCENE_PATH)->instantiate_as<Enemy_Lair_Door>());
    door->set_name(name);
    door->set_position(PARKED);
    if (auto* spawn = dynamic_cast<SpawnArea*>(door->get_node_or_null("SpawnArea"))) {
        spawn->scenes = {eng::load<eng::PackedScene>(AI_Pizza_Roboto::SCENE_PATH)};
        spawn->spawn_multiple_default = WALKERS_PER_DOOR;
    }
    return door;
}

RoadStripSnippet* add_route(eng::Node& branch, const char* name, std::vector<std::string> waves) {
    auto* route = branch.add_new<RoadStripSnippet>(name);
    route->group = ROAD_GROUP;
    route->waves = std::move(waves);
    return route;
}

void build_doors(RoadStretch& stretch) {
    auto* branch = stretch.add_new<Level_Snippet_FactoryBranch>("DoorBranch");
    branch->door_a = add_door(stretch, "DoorLeft");
    branch->door_b = add_door(stretch, "DoorRight");
    // Left: the furnaces, a laser roboto guarding its walkers; right: the loading bay with its cannons.
    branch->branch_a = add_route(*branch, "Furnaces", {"Furnaces"});
    branch->branch_b = add_route(*branch, "LoadingBay", {"LoadingBay"});
    const std::string_view pizza = AI_Pizza_Roboto::SCENE_PATH;
    stretch.add_wave(
        "Furnaces", 16.0f, ROAD_GROUP, RoadStretch::row(pizza, 5, 3.0f, 1.8f),
        {{Enemy_LaserRoboto::SCENE_PATH, 0.0f, -5.0f}, {lvl_3_roof_shed::SCENE_PATH, -SHED_X, 0.0f}});
    stretch.add_wave("LoadingBay", 16.0f, ROAD_GROUP,
                     RoadStretch::join({{{AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH, -2.5f, -2.0f},
                                         {AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH, 2.5f, -2.0f}},
                                        RoadStretch::row(pizza, 4, 4.0f, 2.2f)}),
                     {{lvl_3_roof_shed::SCENE_PATH, SHED_X, 0.0f}});
}

Level::CmdList doors_script(RoadStretch& stretch) {
    auto place_doors = [&stretch] {
        const LevelCameraController* rig = stretch.cam();
        if (!rig) return;
        for (const auto& [name, x] : {std::pair{"DoorLeft", -DOOR_X}, std::pair{"DoorRight", DOOR_X}})
            if (auto* door = stretch.get_node<Enemy_Lair_Door>(name))
                door->set_global_position(rig->get_pos() + eng::Vector3(x, 0.0f, -DOOR_AHEAD));
    };
    auto* branch = stretch.get_node<Level_Snippet_FactoryBranch>("DoorBranch");
    return {cmd_callable(eng::Callable<void()>::bind(&stretch, place_doors, "place_doors")),
            branch ? branch->cmd(&stretch) : cmd_nop(), stretch.cmd_copters(COPTER_GROUP, 8, false),
            stretch.cmd_wait_group(COPTER_GROUP, COPTERS_SECONDS)};
}

}  // namespace

std::shared_ptr<eng::PackedScene> lvl_3::sheds_stretch(std::string name) {
    return RoadStretch::scene(std::move(name), works(), build_sheds, sheds_script);
}

std::shared_ptr<eng::PackedScene> lvl_3::doors_stretch(std::string name) {
    return RoadStretch::scene(std::move(name), works(), build_doors, doors_script);
}

namespace {

std::shared_ptr<eng::Resource> make_set() {
    auto set = std::make_shared<LevelSet>();
    set->parent_level = StoryLevel::scene("lvl_3", level_infos::LVL_INFO_3, music::MUSIC_LEVEL4_START,
                                          music::MUSIC_LEVEL4_GAMEPLAY_START, DAY, BOSS, works());
    set->sub_levels = {lvl_3::sheds_stretch("lvl_3_stretch_1"), lvl_3::doors_stretch("lvl_3_stretch_2"),
                       // The train's fight ends the level's music itself.
                       ShopStop::scene("lvl_3_shop", {}),
                       eng::load<eng::PackedScene>(LevelBossTrem::SCENE_PATH)};
    return set;
}

const eng::ResourceRegistration registration{level_infos::LVL_3, make_set};

}  // namespace
