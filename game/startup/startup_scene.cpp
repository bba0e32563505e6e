#include "game/startup/startup_scene.h"

#include <cstdio>

#include "engine/scene/resource_loader.h"

namespace kv7 {

bool install_startup_scene(eng::SceneTree& tree, const StartupOptions& options) {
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
