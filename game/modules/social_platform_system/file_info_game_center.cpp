/*
 * Copies a saved game's details into the common file record; a null game leaves those details
 * unchanged.
 */
#include "game/modules/social_platform_system/file_info_game_center.h"

void FileInfoGameCenter::set_saved_game(eng::GameCenterSavedGame* game) {
    saved_game = game;
    if (!game) return;
    file_name = game->name;
    device_name = game->device_name;
    modification_unix_time = game->modification_date;
}
