#pragma once

#include <memory>

#include "engine/io/os.h"
#include "engine/render/display_server.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"

// Adds the graphics settings manager to a tree as the start-up does, initialised from a settings document
// kept in memory, so that a test can set the quality; the first steps of the tree run here.
inline GraphicSettingsManager* add_graphic_settings(eng::SceneTree& tree) {
    FileManager::set_main_system(std::make_shared<MemoryFileSystem>());
    tree.add_singleton(std::make_unique<SaveManager>());
    auto* settings = tree.add_singleton(std::make_unique<GraphicSettingsManager>());
    eng::start(settings->await_initialize());
    tree.step_frames(2);
    return settings;
}

// Undoes what the graphics settings left for the whole process: the frame-rate cap and the storage.
inline void reset_graphic_settings() {
    eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
    FileManager::reset();
    eng::DisplayServer::get().set_max_fps(0);
}
