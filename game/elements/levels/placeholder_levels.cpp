// The fourth story level, for now its opening and one short stretch of walkers and copters on the avenue:
// it loads, plays and clears like the level it stands in for.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/elements/levels/level_structure/story_level.h"
#include "game/elements/stage_pieces/velmora/stage_piece_velmora.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_set.h"

namespace {

namespace music = ZK::EVENTS;

// `build` files the walkers' wave under this group and `script` names it again in the strip
// command, so both have to use the same string.
constexpr const char* GROUP = "road";
constexpr const char* COPTERS = "copters";
// Passed with the copters' group to the wait command as its time limit.
constexpr double COPTERS_SECONDS = 14.0;

// Holds what differs from level to level; the light colours, the road pieces and the stretch are
// the same for every entry. `info` is only a view, so the text behind it must outlive the
// registrations.
struct Placeholder {
    std::string name;
    std::string_view info;
    eng::SoundId start_music;
    eng::SoundId gameplay_music;
    eng::Color sky;
};

void build(RoadStretch& stretch) {
    std::vector<RoadStretch::Placed> walkers;
    // The first number runs -3.3, -1.1, 1.1, 3.3, evenly spaced about 0, and the second alternates
    // 0, 3, 0, 3, so the four walkers stand in a zigzag.
    for (int i = 0; i < 4; ++i)
        walkers.push_back({AI_Pizza_Roboto::SCENE_PATH, 2.2f * (float(i) - 1.5f), float(i % 2) * 3.0f});
    stretch.add_wave("Walkers", 12.0f, GROUP, walkers);
}

Level::CmdList script(RoadStretch& stretch) {
    Level::CmdList commands{stretch.cmd_strip(GROUP, {"Walkers"}), stretch.cmd_copters(COPTERS, 4, true)};
    // Without an objects controller the wait is left out and the copters' command is the last one.
    if (LevelObjectsController* objects = stretch.objs())
        commands.push_back(objects->cmd_wait_group_or_time(COPTERS, COPTERS_SECONDS));
    return commands;
}

std::shared_ptr<eng::Resource> make_set(const Placeholder& level) {
    const LevelLook day{level.sky, eng::Color(1.0f, 0.97f, 0.9f), 1.1f, eng::Color(0.62f, 0.7f, 0.8f), 0.55f};
    // The boss look derives its sky from the level's own, moved 60% of the way to dark pink: a red
    // of 0.7 contributes 0.28 to the result.
    const LevelLook boss{level.sky.lerp(KV7Colors::PINK_DARK, 0.6f), eng::Color(1.0f, 0.62f, 0.45f), 0.9f,
                         eng::Color(0.55f, 0.35f, 0.5f), 0.5f};
    const std::vector<std::string_view> road(stage_piece_velmora::PIECES.begin(),
                                             stage_piece_velmora::PIECES.end());
    auto set = std::make_shared<LevelSet>();
    set->parent_level =
        StoryLevel::scene(level.name, level.info, level.start_music, level.gameplay_music, day, boss, road);
    // The parent level and its single stretch use the same road pieces; the stretch's name is
    // built from the level's, here "lvl_4_stretch".
    set->sub_levels = {RoadStretch::scene(level.name + "_stretch", road, build, script)};
    return set;
}

// The music of each level runs one ahead of its number from the second level on, as the sound project has it.
const std::vector<eng::ResourceRegistration> registrations = [] {
    const std::vector<std::pair<std::string_view, Placeholder>> levels{
        {level_infos::LVL_4,
         {"lvl_4", level_infos::LVL_INFO_4, music::MUSIC_LEVEL5_START, music::MUSIC_LEVEL5_GAMEPLAY_START,
          eng::Color(0.7f, 0.45f, 0.65f)}},
    };
    std::vector<eng::ResourceRegistration> made;
    // Each lambda keeps its own copy of the level, because the table is local to this initialiser
    // and gone by the time a resource is made.
    for (const auto& [path, level] : levels) made.emplace_back(path, [level] { return make_set(level); });
    return made;
}();

}  // namespace
