// The first story level, Velmora Avenue: its opening, a first stretch that hands out the tap weapons and
// teaches the fingers among pizza robots, copters, Ivo's statues and his flag, the statue challenge, a stop
// at the shop, a second stretch with the tougher robots, and the lollipop boss on the square at the avenue's
// end. The level is cleared when the boss's fight ends.
#include <memory>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/enemy/bomb/ai_bomb_roboto.h"
#include "game/elements/enemy/laser/enemy_laser_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto_shooter.h"
#include "game/elements/enemy/statue/enemy_fake_ivo_statue.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/elements/levels/level_structure/shop_stop.h"
#include "game/elements/levels/level_structure/story_level.h"
#include "game/elements/levels/lvl_1/lvl_1_flag.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_boss.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_challenge_statue.h"
#include "game/elements/neutral/props/breakable_props.h"
#include "game/elements/stage_pieces/velmora/stage_piece_velmora.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_set.h"

namespace {

using Placed = RoadStretch::Placed;
namespace music = ZK::EVENTS;

// A clear day over the avenue, and a dusk for the boss's arrival.
const LevelLook DAY{eng::Color(0.55f, 0.78f, 0.98f), eng::Color(1.0f, 0.97f, 0.9f), 1.1f,
                    eng::Color(0.62f, 0.7f, 0.8f), 0.55f};
const LevelLook BOSS{eng::Color(0.55f, 0.25f, 0.45f), eng::Color(1.0f, 0.62f, 0.45f), 0.9f,
                     eng::Color(0.55f, 0.35f, 0.5f), 0.5f};

constexpr const char* ROAD_GROUP = "lvl1_road";
constexpr const char* COPTER_GROUP = "lvl1_copters";
constexpr const char* ALTAR_GROUP = "altars";
// How long a row of altars or a file of copters may take before the level goes on without it.
constexpr double ALTARS_SECONDS = 24.0;
constexpr double COPTERS_SECONDS = 14.0;
// Where the tutorial labels lie, from the camera's point: low on the screen, under the fingers' reach.
const eng::Vector3 LABEL_LOW(0.0f, 0.3f, 4.0f);
const eng::Vector3 LABEL_HIGH(0.0f, 0.3f, -6.0f);

std::vector<std::string_view> avenue() {
    return {stage_piece_velmora::PIECES.begin(), stage_piece_velmora::PIECES.end()};
}

// A row of `count` walkers of `scene` across the road at z.
std::vector<Placed> row(std::string_view scene, int count, float z, float spacing = 2.0f) {
    std::vector<Placed> placed;
    for (int i = 0; i < count; ++i)
        placed.push_back({scene, spacing * (float(i) - float(count - 1) / 2.0f), z});
    return placed;
}

std::vector<Placed> join(std::vector<std::vector<Placed>> parts) {
    std::vector<Placed> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

void random_statue(eng::Node& node) {
    if (auto* statue = dynamic_cast<Enemy_FakeIvoStatue*>(&node))
        statue->style = Enemy_FakeIvoStatue::Style::RANDOM;
}

void pressable_walker(eng::Node& node) {
    if (auto* walker = dynamic_cast<AI_Pizza_Roboto*>(&node)) walker->pressable = true;
}

// ------------------------------------------------------------------ first stretch

void build_first(RoadStretch& stretch) {
    stretch.add_label("HoldLabel", "tutorial_lvl1_hold");
    stretch.add_label("AltarLabel", "tutorial_lvl1_altar");
    stretch.add_label("TapLabel", "tutorial_lvl1_tap");
    const std::string_view pizza = AI_Pizza_Roboto::SCENE_PATH;
    stretch.add_wave("Walkers", 14.0f, ROAD_GROUP, join({row(pizza, 3, 4.0f, 3.0f), row(pizza, 4, -4.0f)}));
    stretch.add_wave("Touchables", 12.0f, ROAD_GROUP,
                     join({{{pizza, -3.0f, 3.0f, pressable_walker}, {pizza, 3.0f, 3.0f, pressable_walker}},
                           row(pizza, 5, -3.0f, 1.8f)}),
                     {{breakable_props::CRATE, -3.8f, 0.0f}, {breakable_props::CRATE_STACKED, 3.8f, -1.0f}});
    stretch.add_wave("Statues", 16.0f, ROAD_GROUP,
                     join({row(pizza, 3, 5.0f, 2.5f), {{AI_Pizza_Roboto_Shooter::SCENE_PATH, 0.0f, -4.0f}}}),
                     {{Enemy_FakeIvoStatue::SCENE_PATH, -3.0f, 0.0f, random_statue},
                      {Enemy_FakeIvoStatue::SCENE_PATH, 3.0f, -2.0f, random_statue},
                      {Enemy_FakeIvoStatue::SCENE_PATH, 0.0f, -6.5f, random_statue}});
    stretch.add_wave("Flag", 14.0f, ROAD_GROUP,
                     join({row(pizza, 4, 2.0f, 2.2f), {{AI_Pizza_Roboto::RUSTY_SCENE_PATH, 0.0f, -4.0f}}}),
                     {{Lvl1Flag::SCENE_PATH, -1.0f, -1.0f}, {breakable_props::BUSH, 3.9f, 4.0f}});
}

Level::CmdList first_script(RoadStretch& stretch) {
    const auto altar = eng::load<eng::PackedScene>(Level_Cmd_Utils::ALTAR);
    auto button = [](std::string_view path) {
        return Level_Cmd_Utils::CarriedThing{eng::load<eng::PackedScene>(path)};
    };
    LevelObjectsController* objects = stretch.objs();
    Level::CmdList script{stretch.cmd_show_label("HoldLabel", LABEL_HIGH)};
    // The player comes with the hold weapon only: the altars hand out the tap weapons first.
    script.push_back(stretch.cmd_show_label("AltarLabel", LABEL_LOW));
    script.push_back(Level_Cmd_Utils::cmd_multiple_altars_left_to_right(
        altar,
        {button(Level_Cmd_Utils::TAP_BLUE), button(Level_Cmd_Utils::TAP_RED),
         button(Level_Cmd_Utils::TAP_YELLOW), button(Level_Cmd_Utils::TAP_GREEN)},
        &stretch, ALTAR_GROUP));
    if (objects) script.push_back(objects->cmd_wait_group_or_time(ALTAR_GROUP, ALTARS_SECONDS));
    script.push_back(stretch.cmd_show_label("TapLabel", LABEL_HIGH));
    script.push_back(stretch.cmd_strip(ROAD_GROUP, {"Walkers", "Touchables"}));
    script.push_back(stretch.cmd_copters(COPTER_GROUP, 5, true));
    if (objects) script.push_back(objects->cmd_wait_group_or_time(COPTER_GROUP, COPTERS_SECONDS));
    script.push_back(stretch.cmd_strip(ROAD_GROUP, {"Statues"}));
    script.push_back(stretch.cmd_strip(ROAD_GROUP, {"Flag"}));
    script.push_back(stretch.cmd_copters(COPTER_GROUP, 6, false));
    if (objects) script.push_back(objects->cmd_wait_group_or_time(COPTER_GROUP, COPTERS_SECONDS));
    return script;
}

// ------------------------------------------------------------------ second stretch

void build_second(RoadStretch& stretch) {
    const std::string_view pizza = AI_Pizza_Roboto::SCENE_PATH;
    const std::string_view rusty = AI_Pizza_Roboto::RUSTY_SCENE_PATH;
    stretch.add_wave("Rusty", 14.0f, ROAD_GROUP,
                     join({row(rusty, 3, 3.0f, 3.0f), row(pizza, 4, -3.0f, 2.0f)}));
    stretch.add_wave(
        "Bombs", 14.0f, ROAD_GROUP,
        join({{{AI_Bomb_Roboto::SCENE_PATH, -3.0f, 2.0f}, {AI_Bomb_Roboto::SCENE_PATH, 3.0f, -2.0f}},
              row(pizza, 3, -5.0f, 2.5f)}),
        {{breakable_props::CRATE, 0.0f, 4.0f}});
    stretch.add_wave("Cannons", 16.0f, ROAD_GROUP,
                     join({{{AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH, -2.5f, 2.0f},
                            {AI_Pizza_Roboto_Shooter::SCENE_PATH, 2.5f, -2.0f}},
                           row(pizza, 5, -6.0f, 1.8f)}),
                     {{Enemy_FakeIvoStatue::SCENE_PATH, 3.5f, 5.0f, random_statue},
                      {Enemy_FakeIvoStatue::SCENE_PATH, -3.5f, -5.0f, random_statue}});
    // The laser roboto stays on the screen until it is destroyed: the level does not wait for it.
    stretch.add_wave("Laser", 16.0f, ROAD_GROUP, row(pizza, 4, 3.0f, 2.2f),
                     {{Enemy_LaserRoboto::SCENE_PATH, 0.0f, -5.0f}});
}

Level::CmdList second_script(RoadStretch& stretch) {
    LevelObjectsController* objects = stretch.objs();
    Level::CmdList script{
        cmd_music_event(music::MUSIC_LEVEL2_START), cmd_wait_seconds(StoryLevel::SIGN_SECONDS),
        cmd_music_event(music::MUSIC_LEVEL2_GAMEPLAY_START),
        stretch.cmd_strip(ROAD_GROUP, {"Rusty", "Bombs"}), stretch.cmd_copters(COPTER_GROUP, 6, true)};
    if (objects) script.push_back(objects->cmd_wait_group_or_time(COPTER_GROUP, COPTERS_SECONDS));
    script.push_back(stretch.cmd_strip(ROAD_GROUP, {"Cannons"}));
    // One of the statues on screen wakes up.
    script.push_back(cmd_callable(eng::Callable<void()>::bind(
        &stretch, [] { Enemy_FakeIvoStatue::turn_on_possible_statues(1, {}); }, "wake_a_statue")));
    script.push_back(stretch.cmd_strip(ROAD_GROUP, {"Laser"}));
    script.push_back(stretch.cmd_copters(COPTER_GROUP, 8, false));
    if (objects) script.push_back(objects->cmd_wait_group_or_time(COPTER_GROUP, COPTERS_SECONDS));
    return script;
}

std::shared_ptr<eng::Resource> make_set() {
    auto set = std::make_shared<LevelSet>();
    set->parent_level = StoryLevel::scene("lvl_1", level_infos::LVL_INFO_1, music::MUSIC_LEVEL1_START,
                                          music::MUSIC_LEVEL1_GAMEPLAY_START, DAY, BOSS, avenue());
    set->sub_levels = {RoadStretch::scene("lvl_1_stretch_1", avenue(), build_first, first_script),
                       eng::load<eng::PackedScene>(LevelChallengeEstatua::SCENE_PATH),
                       ShopStop::scene("lvl_1_shop", {}),
                       // The second stretch posts its own music as it begins.
                       RoadStretch::scene("lvl_1_stretch_2", avenue(), build_second, second_script),
                       eng::load<eng::PackedScene>(LevelSubBossPirulito::SCENE_PATH)};
    return set;
}

const eng::ResourceRegistration registration{level_infos::LVL_1, make_set};

}  // namespace
