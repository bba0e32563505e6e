#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/log_capture.h"

// The save manager, the pause menu and an initialised developer manager over a settings document held in
// memory with the given keys.
class DevManagerWorld {
public:
    explicit DevManagerWorld(const std::map<std::string, std::string>& stored = {}) {
        FileManager::set_main_system(files);
        eng::Dictionary document;
        for (const auto& [key, value] : stored) document.set(key, value);
        files->files["game_settings"] = eng::JSON::stringify(document);
        tree.add_singleton(std::make_unique<SaveManager>());
        Menu::add_to(tree);
        dev = tree.add_singleton(std::make_unique<DevManager>());
        eng::start(dev->await_initialize());
        tree.step_frames(3);
    }
    ~DevManagerWorld() {
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        FileManager::reset();
    }
    DevManagerWorld(const DevManagerWorld&) = delete;
    DevManagerWorld& operator=(const DevManagerWorld&) = delete;

    // The text stored under `key`, or "<absent>".
    std::string stored(const std::string& key) const {
        const GameSave* save = dev->get_settings_document();
        return save && save->has_data(key) ? save->get_data(key) : "<absent>";
    }
    // The prompt windows open now.
    std::vector<PromptWindow*> prompts() const {
        return tree.get_root()->find_children_of_type<PromptWindow>();
    }

    LogCapture log;
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    eng::SceneTree tree;
    DevManager* dev = nullptr;
};
