#pragma once

#include <memory>

#include "engine/services/play_games_snapshot.h"
#include "game/modules/file_system/file_info.h"

/// One copy of a file as a Play Games snapshot.
struct FileInfoPlayGames : FileInfo {
    /// The snapshot this copy is.
    std::shared_ptr<const eng::PlayGamesSnapshot> snapshot;

    /// Keeps `copy` and fills the record from its metadata (the time from milliseconds, fraction dropped).
    void set_snapshot(std::shared_ptr<const eng::PlayGamesSnapshot> copy);
};
