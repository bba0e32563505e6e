// The last story level, the way into Ivo's lair: its opening under a violet dusk, a first stretch through
// the outskirts that hands out the tap weapons and runs the altar lines among copters, the dog on its
// plate before the lair, a shop, the stretch through the lair's halls, the evil hand's arena, a last
// stretch to the lab, and the final fight with Ivo, its ending and the end credits. The level is cleared
// when the credits are over.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/enemy/bomb/ai_bomb_roboto.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/enemy/laser/enemy_laser_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto_shooter.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/elements/levels/level_structure/shop_stop.h"
#include "game/elements/levels/level_structure/story_level.h"
#include "game/elements/levels/lvl_4/level_snippet_challenge_lines.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_dog.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_final.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_hand.h"
#include "game/elements/powerups/altar/altar_tweenable.h"
#include "game/elements/stage_pieces/covil/stage_piece_covil.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_set.h"
#include "game/systems/stage/level_stage_controller.h"

namespace {

namespace music = ZK::EVENTS;

constexpr const char* ROAD_GROUP = "lvl4_road";
constexpr const char* COPTER_GROUP = "lvl4_copters";
constexpr const char* ALTAR_GROUP = "altars";
constexpr const char* INSIDE_STATE = "inside";
constexpr double ALTARS_SECONDS = 24.0;
constexpr double COPTERS_SECONDS = 14.0;
// The altar lines' copters cross the screen, then turn away up the road.
const std::vector<int> LINE_COPTERS{0, 0, 0, 0};
constexpr float LINE_CROSSING = 15.0f;

std::vector<std::string_view> outskirts() {
    return {stage_piece_covil::OUTSIDE.begin(), stage_piece_covil::OUTSIDE.end()};
}

std::vector<std::string_view> halls() {
    return {stage_piece_covil::INSIDE.begin(), stage_piece_covil::INSIDE.end()};
}

// A stretch that comes after a stop which left road beyond the stage's point (the dog's yard, the shop)
// starts its strips at the road's end.
Level::CmdRef cmd_from_road_end(Level& level) {
    return cmd_callable(eng::Callable<void()>::bind(
        &level,
        [&level] {
            if (LevelStageController* road = level.stage()) road->repivot();
        },
        "from_road_end"));
}

// The altar lines move the camera on past the last strip's road: road is laid out that far first.
constexpr float LINES_ROAD = 40.0f;

Level::CmdRef cmd_road_ahead(Level& level, std::vector<std::string_view> road, float distance) {
    return cmd_callable(eng::Callable<void()>::bind(
        &level,
        [&level, road, distance] {
            Level::SceneList pieces;
            for (std::string_view piece : road) pieces.push_back(eng::load<eng::PackedScene>(piece));
            if (LevelStageController* stage = level.stage()) stage->fill_with(pieces, distance);
        },
        "road_ahead"));
}

// ------------------------------------------------------------------ the outskirts

void build_outskirts(RoadStretch& stretch) {
    const std::string_view pizza = AI_Pizza_Roboto::SCENE_PATH;
    stretch.add_wave("Rocks", 14.0f, ROAD_GROUP,
                     RoadStretch::join({RoadStretch::row(pizza, 4, 4.0f, 2.2f),
                                        {{AI_Pizza_Roboto_Shooter::SCENE_PATH, -2.0f, -3.0f},
                                         {AI_Pizza_Roboto_Shooter::SCENE_PATH, 2.0f, -4.0f}}}));
    stretch.add_wave("Lamps", 16.0f, ROAD_GROUP,
                     RoadStretch::join({{{AI_Bomb_Roboto::SCENE_PATH, -3.0f, 3.0f},
                                         {AI_Bomb_Roboto::SCENE_PATH, 3.0f, -2.0f}},
                                        RoadStretch::row(AI_Pizza_Roboto::RUSTY_SCENE_PATH, 3, 5.0f, 2.5f),
                                        {{AI_Pizza_Roboto_Shooter::SUPER_SCENE_PATH, 0.0f, -6.0f}}}));
    auto* lines = stretch.add_new<Level_Snippet_ChallengeLines>("AltarLines");
    lines->altar_scene = eng::load<eng::PackedScene>(AltarTweenable::SCENE_PATH);
    lines->button_scene = eng::load<eng::PackedScene>(Level_Cmd_Utils::HOLD_FIRE_RATE);
    lines->copter_ok = eng::load<eng::PackedScene>(AI_Roboto_Copter::SCENE_PATH);
    lines->copters1 = LINE_COPTERS;
    lines->copters2 = LINE_COPTERS;
    lines->copters_line1 = {LINE_CROSSING};
    lines->copters_line2 = {-LINE_CROSSING};
}

Level::CmdList outskirts_script(RoadStretch& stretch) {
    // The player comes with the hold weapon only: the altars hand out the tap weapons first.
    auto* lines = stretch.get_node<Level_Snippet_ChallengeLines>("AltarLines");
    return {stretch.cmd_altar_row({Level_Cmd_Utils::TAP_BLUE, Level_Cmd_Utils::TAP_RED,
                                   Level_Cmd_Utils::TAP_YELLOW, Level_Cmd_Utils::TAP_GREEN},
                                  ALTAR_GROUP, ALTARS_SECONDS),
            stretch.cmd_strip(ROAD_GROUP, {"Rocks"}),
            cmd_road_ahead(stretch, outskirts(), LINES_ROAD),
            lines ? lines->cmd(&stretch) : cmd_nop(),
            stretch.cmd_strip(ROAD_GROUP, {"Lamps"}),
            cmd_music_event(music::MUSIC_LEVEL5_GAMEPLAY_END)};
}

// ------------------------------------------------------------------ the lair's halls

void build_halls(RoadStretch& stretch) {
    const std::string_view pizza = AI_Pizza_Roboto::SCENE_PATH;
    stretch.add_wave("Hall", 16.0f, ROAD_GROUP,
                     RoadStretch::join({RoadStretch::row(pizza, 5, 4.0f, 1.8f),
                                        {{Enemy_LaserRoboto::SCENE_PATH, 0.0f, -5.0f}}}));
    stretch.add_wave("Lab", 16.0f, ROAD_GROUP,
                     RoadStretch::join({{{AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH, -2.5f, -2.0f},
                                         {AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH, 2.5f, -2.0f}},
                                        {{AI_Bomb_Roboto::SCENE_PATH, -3.5f, 3.0f},
                                         {AI_Bomb_Roboto::SCENE_PATH, 3.5f, 1.0f}},
                                        RoadStretch::row(pizza, 3, 5.5f, 2.5f)}));
}

Level::CmdList halls_script(RoadStretch& stretch) {
    // The copters cross the hall while the lab's robots come.
    return {cmd_from_road_end(stretch),
            cmd_level_environment(INSIDE_STATE),
            cmd_music_event(music::MUSIC_LEVEL5_INVASION_START),
            stretch.cmd_strip(ROAD_GROUP, {"Hall"}),
            stretch.cmd_copters(COPTER_GROUP, 6, true),
            stretch.cmd_strip(ROAD_GROUP, {"Lab"}),
            stretch.cmd_wait_group(COPTER_GROUP, COPTERS_SECONDS),
            cmd_music_event(music::MUSIC_LEVEL5_GAMEPLAY_END)};
}

// ------------------------------------------------------------------ to the lab

void build_to_the_lab(RoadStretch& stretch) {
    stretch.add_wave("Machines", 14.0f, ROAD_GROUP,
                     RoadStretch::join({RoadStretch::row(AI_Pizza_Roboto_Shooter::SCENE_PATH, 3, 2.0f, 3.0f),
                                        RoadStretch::row(AI_Pizza_Roboto::SCENE_PATH, 2, -4.0f, 4.0f)}));
}

Level::CmdList to_the_lab_script(RoadStretch& stretch) {
    return {cmd_music_event(music::MUSIC_LEVEL5_GAMEPLAY_START), stretch.cmd_copters(COPTER_GROUP, 5, false),
            stretch.cmd_strip(ROAD_GROUP, {"Machines"}),
            stretch.cmd_wait_group(COPTER_GROUP, COPTERS_SECONDS),
            cmd_music_event(music::MUSIC_LEVEL5_GAMEPLAY_END)};
}

std::shared_ptr<eng::Resource> make_set() {
    auto set = std::make_shared<LevelSet>();
    set->parent_level = StoryLevel::scene("lvl_4", level_infos::LVL_INFO_4, music::MUSIC_LEVEL5_START,
                                          music::MUSIC_LEVEL5_GAMEPLAY_START,
                                          Level4_AnimationTree::ENVIRONMENT_SCENE, outskirts());
    set->sub_levels = {RoadStretch::scene("lvl_4_stretch_1", outskirts(), build_outskirts, outskirts_script),
                       eng::load<eng::PackedScene>(LevelBossCachorro::SCENE_PATH),
                       ShopStop::scene("lvl_4_shop", {}),
                       // The halls' stretch posts its own music.
                       RoadStretch::scene("lvl_4_stretch_2", halls(), build_halls, halls_script),
                       eng::load<eng::PackedScene>(LevelBossHand::SCENE_PATH),
                       RoadStretch::scene("lvl_4_stretch_3", halls(), build_to_the_lab, to_the_lab_script),
                       eng::load<eng::PackedScene>(LevelBossIvo::SCENE_PATH)};
    return set;
}

const eng::ResourceRegistration registration{level_infos::LVL_4, make_set};

}  // namespace
