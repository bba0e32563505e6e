// The second story level, the lake of Pampulha: its opening, a first stretch along the shore that hands out
// the tap weapons among pizza robots, alligator catapults, a super shooter and copters, the Easy traffic
// challenge on a side street, a second stretch by the stadium that begins with the church challenge, the
// shop, and Ju's football match in the arena at the end. The level is cleared when the match ends.
#include "game/elements/levels/lvl_2/lvl_2.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/enemy/bomb/ai_bomb_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto_shooter.h"
#include "game/elements/enemy/roboto_jacare/enemy_jacare.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/elements/levels/level_structure/shop_stop.h"
#include "game/elements/levels/level_structure/story_level.h"
#include "game/elements/levels/lvl_2/lvl_2_church_challenge.h"
#include "game/elements/levels/lvl_2/lvl_2_sub_boss.h"
#include "game/elements/levels/lvl_sub_challenge_traffic.h"
#include "game/elements/neutral/props/breakable_props.h"
#include "game/elements/stage_pieces/pampulha/stage_piece_pampulha.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_set.h"

namespace {

using Placed = RoadStretch::Placed;
namespace music = ZK::EVENTS;

// A bright day over the lake, and the stadium's floodlights under a night sky for the match.
const LevelLook DAY{eng::Color(0.5f, 0.75f, 1.0f), eng::Color(1.0f, 0.98f, 0.92f), 1.15f,
                    eng::Color(0.6f, 0.72f, 0.85f), 0.55f};
const LevelLook BOSS{eng::Color(0.08f, 0.12f, 0.3f), eng::Color(0.9f, 0.95f, 1.0f), 1.0f,
                     eng::Color(0.35f, 0.4f, 0.6f), 0.6f};

constexpr const char* ROAD_GROUP = "lvl2_road";
constexpr const char* COPTER_GROUP = "lvl2_copters";
constexpr const char* ALTAR_GROUP = "altars";
constexpr double ALTARS_SECONDS = 24.0;
constexpr double COPTERS_SECONDS = 14.0;

std::vector<std::string_view> lakeside() {
    return {stage_piece_pampulha::PIECES.begin(), stage_piece_pampulha::PIECES.end()};
}

// ------------------------------------------------------------------ along the shore

void build_shore(RoadStretch& stretch) {
    const std::string_view pizza = AI_Pizza_Roboto::SCENE_PATH;
    stretch.add_wave(
        "Shore", 14.0f, ROAD_GROUP,
        RoadStretch::join({RoadStretch::row(pizza, 4, 4.0f, 2.2f), RoadStretch::row(pizza, 3, -3.0f, 2.5f)}),
        {{breakable_props::BUSH, -3.9f, 0.0f}});
    stretch.add_wave("Catapults", 16.0f, ROAD_GROUP,
                     RoadStretch::join(
                         {{{Enemy_Jacare::SCENE_PATH, -3.0f, -2.0f}, {Enemy_Jacare::SCENE_PATH, 3.0f, -5.0f}},
                          RoadStretch::row(pizza, 3, 4.0f, 2.5f)}));
    stretch.add_wave("Super", 14.0f, ROAD_GROUP,
                     RoadStretch::join({{{AI_Pizza_Roboto_Shooter::SUPER_SCENE_PATH, 0.0f, -3.0f}},
                                        RoadStretch::row(pizza, 4, 3.0f, 2.2f)}),
                     {{breakable_props::CRATE, 3.8f, -1.0f}});
}

Level::CmdList shore_script(RoadStretch& stretch) {
    // The player comes with the hold weapon only: the altars hand out the tap weapons first.
    return {stretch.cmd_altar_row({Level_Cmd_Utils::TAP_BLUE, Level_Cmd_Utils::TAP_RED,
                                   Level_Cmd_Utils::TAP_YELLOW, Level_Cmd_Utils::TAP_GREEN},
                                  ALTAR_GROUP, ALTARS_SECONDS),
            stretch.cmd_strip(ROAD_GROUP, {"Shore"}),
            stretch.cmd_copters(COPTER_GROUP, 5, false),
            stretch.cmd_wait_group(COPTER_GROUP, COPTERS_SECONDS),
            stretch.cmd_strip(ROAD_GROUP, {"Catapults", "Super"}),
            stretch.cmd_copters(COPTER_GROUP, 6, true),
            stretch.cmd_wait_group(COPTER_GROUP, COPTERS_SECONDS)};
}

// ------------------------------------------------------------------ by the stadium

void build_stadium(RoadStretch& stretch) {
    lvl_2_church_challenge::add_church(stretch);
    const std::string_view pizza = AI_Pizza_Roboto::SCENE_PATH;
    stretch.add_wave(
        "Bombs", 14.0f, ROAD_GROUP,
        RoadStretch::join(
            {{{AI_Bomb_Roboto::SCENE_PATH, -3.0f, 2.0f}, {AI_Bomb_Roboto::SCENE_PATH, 3.0f, -3.0f}},
             RoadStretch::row(AI_Pizza_Roboto::RUSTY_SCENE_PATH, 3, -5.0f, 2.5f)}));
    stretch.add_wave("Cannons", 16.0f, ROAD_GROUP,
                     RoadStretch::join({{{AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH, -2.5f, -2.0f},
                                         {AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH, 2.5f, -2.0f}},
                                        RoadStretch::row(pizza, 5, 4.0f, 1.8f),
                                        {{Enemy_Jacare::SCENE_PATH, 0.0f, -6.0f}}}));
}

Level::CmdList stadium_script(RoadStretch& stretch) {
    Level::CmdList script = lvl_2_church_challenge::commands(stretch);
    // The challenge ended the gameplay music.
    script.push_back(cmd_music_event(music::MUSIC_LEVEL3_GAMEPLAY_START));
    for (Level::CmdRef command :
         {stretch.cmd_strip(ROAD_GROUP, {"Bombs"}), stretch.cmd_copters(COPTER_GROUP, 6, false),
          stretch.cmd_wait_group(COPTER_GROUP, COPTERS_SECONDS), stretch.cmd_strip(ROAD_GROUP, {"Cannons"}),
          stretch.cmd_copters(COPTER_GROUP, 8, true), stretch.cmd_wait_group(COPTER_GROUP, COPTERS_SECONDS)})
        script.push_back(command);
    return script;
}

}  // namespace

std::shared_ptr<eng::PackedScene> lvl_2::shore_stretch(std::string name) {
    return RoadStretch::scene(std::move(name), lakeside(), build_shore, shore_script);
}

namespace {

std::shared_ptr<eng::Resource> make_set() {
    auto set = std::make_shared<LevelSet>();
    set->parent_level = StoryLevel::scene("lvl_2", level_infos::LVL_INFO_2, music::MUSIC_LEVEL3_START,
                                          music::MUSIC_LEVEL3_GAMEPLAY_START, DAY, BOSS, lakeside());
    set->sub_levels = {lvl_2::shore_stretch("lvl_2_stretch_1"),
                       eng::load<eng::PackedScene>(LevelChallengeTraffic::SCENE_PATH),
                       RoadStretch::scene("lvl_2_stretch_2", lakeside(), build_stadium, stadium_script),
                       // The match comes next: the shop ends with the last of the level's music.
                       ShopStop::scene("lvl_2_shop", {music::MUSIC_LEVEL3_GAMEPLAY_END}),
                       eng::load<eng::PackedScene>(lvl_2_sub_boss::SCENE_PATH)};
    return set;
}

const eng::ResourceRegistration registration{level_infos::LVL_2, make_set};

}  // namespace
