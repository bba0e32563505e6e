#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "tests/game/modules/game_save_system/memory_file_system.h"
#include "tests/support/log_capture.h"
#include "tests/support/progress_recorder.h"

// A meta manager in a headless tree over slot documents in memory, beside a signed-in games service that
// writes what reaches it into `calls`; `meta_updated` and `check_enough_coins_failed` are written there
// too, so their order against the service calls shows. The console stays quiet; `log` holds its lines. The
// calendar stands at noon of 2026-12-31 UTC.
class MetaSlot {
public:
    MetaSlot() {
        FileManager::set_main_system(files);
        eng::Time::set_unix_time_source([] { return 1798718400.0; });
        record_social_calls(*tree.get_root()->add_new<SocialPlatformManager>(), calls);
        meta = tree.get_root()->add_new<Kv7MetaManager>();
        meta->meta_updated.connect(meta, [this] { calls.push_back("meta_updated"); });
        meta->check_enough_coins_failed.connect(meta, [this] { calls.push_back("check_failed"); });
    }
    ~MetaSlot() {
        eng::Time::set_unix_time_source(nullptr);
        FileManager::reset();
    }
    MetaSlot(const MetaSlot&) = delete;
    MetaSlot& operator=(const MetaSlot&) = delete;

    // Loads the document `name` holding `stored` (none when null) without making it active.
    GameSave* load(const std::string& name, const std::map<std::string, std::string>* stored = nullptr) {
        if (stored) files->files[name] = GameSave::to_stored_form(*stored);
        auto* save = tree.get_root()->add_new<GameSave>();
        eng::start(save->load_from_file(name));
        return save;
    }
    // Loads `name` holding `stored` and makes it the active slot; the calls so far are dropped.
    GameSave* open(const std::map<std::string, std::string>& stored = {},
                   const std::string& name = "slot_1") {
        GameSave* save = load(name, &stored);
        meta->set_current_save(save);
        calls.clear();
        return save;
    }

    LogCapture log;
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
    std::vector<std::string> calls;
    eng::SceneTree tree;
    Kv7MetaManager* meta = nullptr;
};
