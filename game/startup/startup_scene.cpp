#include "game/startup/startup_scene.h"

#include <cstdio>

#include "engine/coro/await_frame.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/levels/lvl_load/lvl_load.h"
#include "game/modules/accessibility_manager/accessibility_manager.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/time/time_manager.h"
#include "game/systems/translation/text_manager.h"

namespace kv7 {

namespace {

// The developer manager initialises from the settings document, which nothing else waits for; the
// command line's choice applies once it has, and then the start-up prompts show over whatever level is
// open by then.
eng::Coro<> initialize_developer_tools(DevManager* dev, std::optional<bool> tools) {
    co_await dev->await_initialize();
    if (tools && *tools) dev->enable_developer_tools();
    if (tools && !*tools) dev->disable_developer_tools();
    co_await dev->awaitable_show_starting_prompts();
}

// The global singletons live for the whole run, before any level. The social platform manager must be
// initialised on every platform: no save document loads before it is.
void add_singletons(eng::SceneTree& tree, std::optional<bool> dev_tools) {
    // First, so that everything drawn above the level comes after it.
    tree.add_singleton_node(eng::load<eng::PackedScene>(LevelManager::SCENE_PATH)->instantiate());
    auto* social = tree.add_singleton(std::make_unique<SocialPlatformManager>());
    eng::start(social->initialize());
    tree.add_singleton(std::make_unique<SaveManager>());
    // The first owner of a setting: the language applies before the others build their rows.
    tree.add_singleton(std::make_unique<TextManager>());
    // It asks the save manager for the working slot document.
    tree.add_singleton(std::make_unique<Kv7MetaManager>());
    Menu::add_to(tree);
    // It asks the save manager for the settings, so it comes after it.
    auto* audio = tree.add_singleton(std::make_unique<AudioManager>());
    eng::start(audio->await_initialize());
    auto* dev = tree.add_singleton(std::make_unique<DevManager>());
    eng::start(initialize_developer_tools(dev, dev_tools), dev);
    // Levels ask it for the quality when they become ready.
    auto* graphics = tree.add_singleton(std::make_unique<GraphicSettingsManager>());
    eng::start(graphics->await_initialize());
    // The service's only initialiser: the camera rig reads the high-contrast controller when it is ready.
    auto* access = tree.add_singleton(std::make_unique<AccessibilityManager>());
    eng::start(access->await_initialize());
    // Its scene carries the time-control indicator.
    tree.add_singleton_node(eng::load<eng::PackedScene>(TimeManager::SCENE_PATH)->instantiate());
}

// Whether what levels read when they become ready is there: the graphics quality and the accessibility
// service, both initialised from the settings document.
bool settings_initialized(eng::SceneTree& tree) {
    const GraphicSettingsManager* graphics = GraphicSettingsManager::instance.get();
    const AccessibilityManager* access = tree.get_singleton<AccessibilityManager>();
    return graphics && graphics->get_initialized() && access && access->is_initialized();
}

// The first level opens through the manager once the platform is known (no save document loads before)
// and the settings that levels read are initialised.
eng::Coro<> open_first_level(eng::SceneTree* tree, std::shared_ptr<LevelInfo> level_info) {
    while (SocialPlatformManager* social = SocialPlatformManager::instance.get()) {
        if (social->is_initialized && settings_initialized(*tree)) break;
        co_await eng::next_frame();
    }
    LevelManager* manager = LevelManager::instance.get();
    if (!manager) co_return;
    co_await manager->change_with_transition(eng::load<eng::PackedScene>(LevelManager::LEVEL_TRANSITION),
                                             std::move(level_info));
}

// A scene of the command line runs, as a level does, once the settings that levels read are initialised.
eng::Coro<> open_scene(eng::SceneTree* tree, std::shared_ptr<eng::PackedScene> scene) {
    while (!settings_initialized(*tree)) co_await eng::next_frame();
    tree->change_scene(scene->instantiate());
}

}  // namespace

std::shared_ptr<LevelInfo> find_level_info_of_scene(std::string_view scene_path) {
    for (const std::string& path : eng::ResourceLoader::get_registered_paths()) {
        const std::string_view file = std::string_view(path).substr(path.rfind('/') + 1);
        if (!file.starts_with("lvl_info")) continue;
        auto info = std::dynamic_pointer_cast<LevelInfo>(eng::ResourceLoader::load(path));
        if (info && info->lvl_resource_path == scene_path) return info;
    }
    return nullptr;
}

bool install_startup_scene(eng::SceneTree& tree, const StartupOptions& options) {
    std::shared_ptr<LevelInfo> first_level;
    if (!options.level.empty()) {
        if (eng::ResourceLoader::exists(options.level))
            first_level = std::dynamic_pointer_cast<LevelInfo>(eng::ResourceLoader::load(options.level));
        if (!first_level) {
            std::fprintf(stderr, "kv7: no level description at '%s'\n", options.level.c_str());
            return false;
        }
    }
    // The normal start opens the save-slot screen.
    if (options.level.empty() && options.scene.empty())
        first_level = eng::load<LevelInfo>(lvl_load::LEVEL_INFO);
    add_singletons(tree, options.dev_tools);
    // A level scene of the command line is played as the game plays it: its description through the
    // level manager.
    if (!options.scene.empty() && !first_level) first_level = find_level_info_of_scene(options.scene);
    std::shared_ptr<eng::PackedScene> scene;
    if (!options.scene.empty() && !first_level) {
        if (!eng::ResourceLoader::exists(options.scene)) {
            std::fprintf(stderr, "kv7: no scene at '%s'\n", options.scene.c_str());
            return false;
        }
        scene = eng::load<eng::PackedScene>(options.scene);
        if (!scene) return false;
    }
    auto made = std::make_unique<eng::Node>();
    made->set_name("Startup");
    eng::Node* startup = tree.change_scene(std::move(made));
    if (scene) eng::start(open_scene(&tree, std::move(scene)), startup);
    if (first_level) eng::start(open_first_level(&tree, std::move(first_level)), startup);
    return true;
}

}  // namespace kv7
