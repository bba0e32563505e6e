/*
 * Registers a scene as a resource factory that loads the dependencies, then wraps the scene
 * factory in a package that holds them.
 */
#include "engine/scene/scene_registration.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resource_registration.h"

namespace eng {

namespace {

// A scene resource that keeps the resources it depends on loaded while it lives.
class ScenePackage : public ResourceClones<ScenePackage, PackedScene> {
public:
    ScenePackage(PackedScene::Factory factory, std::vector<std::shared_ptr<Resource>> held)
        : ResourceClones(std::move(factory)), _held(std::move(held)) {}

private:
    std::vector<std::shared_ptr<Resource>> _held;
};

}  // namespace

SceneRegistration::SceneRegistration(std::string_view path, PackedScene::Factory factory,
                                     std::initializer_list<std::string_view> dependencies) {
    std::vector<std::string> held(dependencies.begin(), dependencies.end());
    // Nothing loads at registration. This can run again once a cached package has expired, so it
    // copies the factory into each package and keeps its captures intact.
    auto package = [factory = std::move(factory), held = std::move(held)]() -> std::shared_ptr<Resource> {
        std::vector<std::shared_ptr<Resource>> loaded;
        for (const std::string& d : held) loaded.push_back(ResourceLoader::load(d));
        return std::make_shared<ScenePackage>(factory, std::move(loaded));
    };
    // The dependencies are passed on as well, so that a threaded load can build them first and
    // count them in its progress.
    _registered = ResourceRegistration(path, std::move(package), dependencies).is_registered();
}

}  // namespace eng
