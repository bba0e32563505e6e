/*
 * Keeps a snapshot and copies its metadata into the common file record; a null snapshot leaves the
 * earlier details standing.
 */
#include "game/modules/social_platform_system/file_info_play_games.h"

void FileInfoPlayGames::set_snapshot(std::shared_ptr<const eng::PlayGamesSnapshot> copy) {
    snapshot = std::move(copy);
    if (!snapshot) return;
    file_name = snapshot->metadata.unique_name;
    device_name = snapshot->metadata.device_name;
    modification_unix_time = snapshot->metadata.last_modified_timestamp / 1000;
}
