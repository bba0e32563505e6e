#pragma once

#include "engine/core/object.h"
#include "engine/services/game_center_saved_game.h"
#include "game/modules/file_system/file_info.h"

/// One copy of a file as a Game Center saved game.
struct FileInfoGameCenter : FileInfo {
    /// The saved game this copy is (null once the service has dropped it).
    eng::Weak<eng::GameCenterSavedGame> saved_game;

    /// Keeps `game` and fills the record from it.
    void set_saved_game(eng::GameCenterSavedGame* game);
};
