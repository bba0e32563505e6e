/*
 * Makes the scenes of top levels and plays their opening. Both public scene() overloads reduce
 * their environment to a function and pass it to the private one, whose factory builds and fills a
 * new StoryLevel on each instantiation. The level's _ready then queues the opening from the fields
 * the factory set.
 */
#include "game/elements/levels/level_structure/story_level.h"

#include <utility>

#include "engine/scene/resource_loader.h"
#include "game/elements/levels/level_structure/game_pack.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"

std::shared_ptr<eng::PackedScene> StoryLevel::scene(std::string name, std::string_view info_path,
                                                    eng::SoundId start_music, eng::SoundId gameplay_music,
                                                    LevelLook day, LevelLook boss,
                                                    std::vector<std::string_view> road) {
    // The lambda converts to std::function but not to std::string_view, which selects the private
    // overload. Both looks are captured by value because the factory runs later.
    return scene(
        std::move(name), info_path, start_music, gameplay_music,
        [day, boss](StoryLevel& level) { add_level_environment(level, day, boss); }, std::move(road));
}

std::shared_ptr<eng::PackedScene> StoryLevel::scene(std::string name, std::string_view info_path,
                                                    eng::SoundId start_music, eng::SoundId gameplay_music,
                                                    std::string_view environment,
                                                    std::vector<std::string_view> road) {
    // Only the view of the path is captured, so its text must outlive the scene; the same holds
    // for the paths in `road`.
    return scene(
        std::move(name), info_path, start_music, gameplay_music,
        [environment](StoryLevel& level) {
            level.add_child(eng::load<eng::PackedScene>(environment)->instantiate());
        },
        std::move(road));
}

std::shared_ptr<eng::PackedScene> StoryLevel::scene(std::string name, std::string_view info_path,
                                                    eng::SoundId start_music, eng::SoundId gameplay_music,
                                                    std::function<void(StoryLevel&)> add_environment,
                                                    std::vector<std::string_view> road) {
    // info_path is copied into a string here, so the caller's text need not outlive this call.
    auto made = std::make_shared<eng::PackedScene>([=, info = std::string(info_path)] {
        auto level = std::make_unique<StoryLevel>();
        level->set_name(name);
        level->info_path = info;
        level->start_music = start_music;
        level->gameplay_music = gameplay_music;
        level->road = road;
        level->_game_pack_scene = game_pack::gameplay();
        // Called unchecked, so add_environment must not be empty. It runs before the level is
        // handed out, so the environment is already a child when _ready comes.
        add_environment(*level);
        return level;
    });
    // Named like a scene file, so lists of levels can tell it by its name.
    made->set_path(std::string(LEVELS_FOLDER) + name);
    return made;
}

// The wait sits between the two music events, so gameplay music is posted SIGN_SECONDS (2.5) after
// the start music.
void StoryLevel::_ready() {
    // A top level queues at once: its first step comes in the frame it is played.
    cmd_array({cmd_callable(eng::Callable<void()>::bind(
                   this, [this] { lay_road_under_camera(*this, road); }, "lay_road")),
               cmd_show_level_info(eng::load<LevelInfo>(info_path)), cmd_music_event(start_music),
               cmd_wait_seconds(SIGN_SECONDS), cmd_music_event(gameplay_music)});
}
