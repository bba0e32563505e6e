#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource.h"

namespace eng {

/// Resources by path. Every resource is a factory registered under its path ("res://...") by a
/// `SceneRegistration` or a `ResourceRegistration`; `load` returns the cached instance while anyone holds
/// it. Threaded loading builds a resource and the resources it names as dependencies on a worker thread,
/// reporting progress.
class ResourceLoader {
public:
    using Factory = std::function<std::shared_ptr<Resource>()>;
    /// State of a threaded load.
    enum class ThreadLoadStatus { InvalidResource, InProgress, Failed, Loaded };

    /// Whether a path is registered.
    static bool exists(std::string_view path);
    /// The resource at a path (cached), or null with an error for an unknown path.
    static std::shared_ptr<Resource> load(std::string_view path);
    /// Every registered path that starts with `prefix`, sorted.
    static std::vector<std::string> get_registered_paths(std::string_view prefix = "");
    /// Whether a live instance of the path is cached.
    static bool has_cached(std::string_view path);

    /// Starts loading a path on a worker thread; false for an unknown path.
    static bool load_threaded_request(std::string_view path);
    /// The state of a threaded load and its progress from 0 to 1.
    static ThreadLoadStatus load_threaded_get_status(std::string_view path, float* progress = nullptr);
    /// The result of a threaded load (waits for it if needed); the request is finished afterwards.
    static std::shared_ptr<Resource> load_threaded_get(std::string_view path);

private:
    friend class ResourceRegistration;
    // Factories of resources that threads may load touch no tree and no singleton; they may `load` other
    // resources.
    static bool register_resource(std::string path, Factory factory, std::vector<std::string> dependencies);
};

/// The resource at `path` as a T; null (and an error) when missing or of another type.
template <class T>
std::shared_ptr<T> load(std::string_view path) {
    std::shared_ptr<Resource> res = ResourceLoader::load(path);
    if (!res) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(res);
    if (!typed) push_error(str("Resource '", path, "' is not of the type asked for."));
    return typed;
}

}  // namespace eng
