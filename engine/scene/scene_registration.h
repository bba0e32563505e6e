#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/packed_scene.h"

namespace eng {

/// Registers a scene factory under its path while the program starts: one line at the end of the scene's
/// file, `const eng::SceneRegistration registration{TimeManager::SCENE_PATH, build_scene};`. Scene paths
/// name no file format ("res://systems/time/time_manager"). The registration lasts for the run.
class SceneRegistration {
public:
    /// Registers `factory` under `path`; the resources at `dependencies` load (and stay loaded) with the
    /// scene. A path registered twice keeps the first factory and reports an error.
    SceneRegistration(std::string_view path, PackedScene::Factory factory,
                      std::initializer_list<std::string_view> dependencies = {});
    /// Whether the path was free and now names this factory.
    bool is_registered() const { return _registered; }

private:
    bool _registered = false;
};

}  // namespace eng
