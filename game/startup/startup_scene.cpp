#include "game/startup/startup_scene.h"

#include <cstdio>

#include "engine/scene/resource_loader.h"
#include "game/modules/dev_manager/dev_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/time/time_manager.h"

namespace kv7 {

namespace {

// The global singletons live for the whole run, before any level. The social platform manager must be
// initialised on every platform: no save document loads before it is.
void add_singletons(eng::SceneTree& tree) {
    auto* social = tree.add_singleton(std::make_unique<SocialPlatformManager>());
    eng::start(social->initialize());
    tree.add_singleton(std::make_unique<SaveManager>());
    Menu::add_to(tree);
    // It asks the save manager for the settings, so it comes after it.
    auto* audio = tree.add_singleton(std::make_unique<AudioManager>());
    eng::start(audio->await_initialize());
    tree.add_singleton(std::make_unique<DevManager>());
    // Its scene carries the time-control indicator.
    tree.add_singleton_node(eng::load<eng::PackedScene>(TimeManager::SCENE_PATH)->instantiate());
}

}  // namespace

bool install_startup_scene(eng::SceneTree& tree, const StartupOptions& options) {
    if (!options.level.empty()) {
        std::fprintf(stderr, "kv7: cannot start the level '%s': this build has no level descriptions yet\n",
                     options.level.c_str());
        return false;
    }
    add_singletons(tree);
    if (!options.scene.empty()) {
        if (!eng::ResourceLoader::exists(options.scene)) {
            std::fprintf(stderr, "kv7: no scene at '%s'\n", options.scene.c_str());
            return false;
        }
        auto scene = eng::load<eng::PackedScene>(options.scene);
        if (!scene) return false;
        tree.change_scene(scene->instantiate());
        return true;
    }
    auto startup = std::make_unique<eng::Node>();
    startup->set_name("Startup");
    tree.change_scene(std::move(startup));
    return true;
}

}  // namespace kv7
