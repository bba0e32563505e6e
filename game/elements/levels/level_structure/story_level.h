#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "game/elements/levels/level_structure/level_look.h"
#include "game/systems/level/level.h"

class LevelSet;

/// The top level of a played level set: it carries the gameplay pack and the level's own environment, and
/// opens the level as soon as it is ready: it lays the first road under the screen, then shows the name sign
/// of its description (which starts the level timer) and the level's start music, then its gameplay music
/// once the sign has shown. Its sub-levels play after that, one after another, and when the last has ended
/// the level is cleared.
class StoryLevel : public eng::Clones<StoryLevel, Level> {
public:
    /// How long the name sign shows before the gameplay music starts.
    static constexpr double SIGN_SECONDS = 2.5;

    std::string info_path;               ///< the level's description
    eng::SoundId start_music;            ///< posted with the name sign
    eng::SoundId gameplay_music;         ///< posted after it
    std::vector<std::string_view> road;  ///< the stage pieces the first road is made of

    /// The folder that the scenes of levels made in code are named in.
    static constexpr std::string_view LEVELS_FOLDER = "res://elements/levels/";

    /// The scene of a story level named `name`: its environment in the `day` and `boss` looks, the gameplay
    /// pack and its opening.
    static std::shared_ptr<eng::PackedScene> scene(std::string name, std::string_view info_path,
                                                   eng::SoundId start_music, eng::SoundId gameplay_music,
                                                   LevelLook day, LevelLook boss,
                                                   std::vector<std::string_view> road);
    /// The scene of a story level named `name` whose environment is the scene `environment`, a level
    /// environment with looks of its own.
    static std::shared_ptr<eng::PackedScene> scene(std::string name, std::string_view info_path,
                                                   eng::SoundId start_music, eng::SoundId gameplay_music,
                                                   std::string_view environment,
                                                   std::vector<std::string_view> road);

protected:
    // See Node::_ready
    void _ready() override;

private:
    static std::shared_ptr<eng::PackedScene> scene(std::string name, std::string_view info_path,
                                                   eng::SoundId start_music, eng::SoundId gameplay_music,
                                                   std::function<void(StoryLevel&)> add_environment,
                                                   std::vector<std::string_view> road);
};
