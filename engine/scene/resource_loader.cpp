/*
 * Keeps one registry of factories, cached resources and threaded loads, its three maps guarded by
 * a single mutex. A load checks the cache, runs the factory outside the lock, then locks again to
 * publish the result. A threaded request runs that same load on a worker after its dependencies,
 * and load_threaded_get joins the worker and hands over what it made. The cache holds weak
 * pointers, so it keeps no resource alive by itself.
 */
#include "engine/scene/resource_loader.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace eng {

namespace {

struct Entry {
    ResourceLoader::Factory factory;
    std::vector<std::string> dependencies;
};

// The worker writes here through a raw pointer, so this object must outlive the thread. Progress
// and status are atomic because they are polled meanwhile; result is a plain pointer and is read
// only after the join.
struct ThreadLoad {
    std::thread worker;
    std::atomic<float> progress{0.0f};
    std::atomic<int> status{static_cast<int>(ResourceLoader::ThreadLoadStatus::InProgress)};
    std::shared_ptr<Resource> result;
};

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
    std::unordered_map<std::string, std::weak_ptr<Resource>> cache;
    std::unordered_map<std::string, std::unique_ptr<ThreadLoad>> loads;

    // Joins the loads nobody collected, as destroying a joinable std::thread terminates the
    // program. The mutex and maps still exist while this body waits.
    ~Registry() {
        for (auto& [path, load] : loads)
            if (load->worker.joinable()) load->worker.join();
    }
};

Registry& registry() {
    // Built on first use, so registrations made during static initialisation find it ready
    // whatever order the source files initialise in.
    static Registry r;
    return r;
}

void run_threaded(std::string path, std::vector<std::string> dependencies, ThreadLoad* load) {
    // The resource itself counts as one more step: with three dependencies the progress goes 0.25,
    // 0.5, 0.75 and then 1.
    const float total = static_cast<float>(dependencies.size() + 1);
    // Keeps the dependencies alive until the resource is built; the cache alone would let them
    // expire and be built again. A dependency that fails adds a null here and does not stop the
    // load.
    std::vector<std::shared_ptr<Resource>> held;
    for (std::size_t i = 0; i < dependencies.size(); ++i) {
        held.push_back(ResourceLoader::load(dependencies[i]));
        load->progress.store(static_cast<float>(i + 1) / total);
    }
    load->result = ResourceLoader::load(path);
    load->progress.store(1.0f);
    auto status =
        load->result ? ResourceLoader::ThreadLoadStatus::Loaded : ResourceLoader::ThreadLoadStatus::Failed;
    // Stored after the result, so a status of Loaded or Failed means the result is already
    // written.
    load->status.store(static_cast<int>(status));
}

}  // namespace

bool ResourceLoader::register_resource(std::string path, Factory factory,
                                       std::vector<std::string> dependencies) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto [it, added] =
        r.entries.try_emplace(std::move(path), Entry{std::move(factory), std::move(dependencies)});
    if (!added) push_error(str("Resource path registered twice: ", it->first));
    return added;
}

bool ResourceLoader::exists(std::string_view path) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.entries.contains(std::string(path));
}

std::shared_ptr<Resource> ResourceLoader::load(std::string_view path) {
    Registry& r = registry();
    Factory factory;
    {
        std::lock_guard lock(r.mutex);
        std::string key(path);
        if (auto it = r.cache.find(key); it != r.cache.end())
            if (auto live = it->second.lock()) return live;
        auto entry = r.entries.find(key);
        if (entry == r.entries.end()) {
            push_error(str("Resource not found: ", path));
            return nullptr;
        }
        // Copied so that it can be called once the lock is released.
        factory = entry->second.factory;
    }
    // Built without the lock: factories load what they refer to.
    std::shared_ptr<Resource> made = factory();
    if (!made) {
        push_error(str("Resource factory failed: ", path));
        return nullptr;
    }
    std::lock_guard lock(r.mutex);
    std::string key(path);
    // Another thread may have built it meanwhile: one path, one object.
    if (auto it = r.cache.find(key); it != r.cache.end())
        if (auto live = it->second.lock()) return live;
    // Only the object that enters the cache gets the path; one that lost the race above is dropped
    // without it. The assignment below also replaces an expired entry.
    made->set_path(key);
    r.cache[key] = made;
    return made;
}

std::vector<std::string> ResourceLoader::get_registered_paths(std::string_view prefix) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> out;
    for (const auto& [path, entry] : r.entries)
        if (path.starts_with(prefix)) out.push_back(path);
    // The unordered map yields paths in no fixed order.
    std::sort(out.begin(), out.end());
    return out;
}

bool ResourceLoader::has_cached(std::string_view path) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.cache.find(std::string(path));
    // An entry stays in the map after its resource dies, so finding the key is not enough.
    return it != r.cache.end() && !it->second.expired();
}

bool ResourceLoader::load_threaded_request(std::string_view path) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::string key(path);
    // A load still running or not yet collected is shared: a second request starts no thread, and
    // a single load_threaded_get ends both.
    if (r.loads.contains(key)) return true;
    auto entry = r.entries.find(key);
    if (entry == r.entries.end()) {
        push_error(str("Resource not found: ", path));
        return false;
    }
    auto load = std::make_unique<ThreadLoad>();
    ThreadLoad* raw = load.get();
    std::vector<std::string> deps = entry->second.dependencies;
    r.loads.emplace(key, std::move(load));
    // Assigned under the lock, so load_threaded_get cannot take the load before it has a thread to
    // join.
    raw->worker = std::thread(run_threaded, key, std::move(deps), raw);
    return true;
}

ResourceLoader::ThreadLoadStatus ResourceLoader::load_threaded_get_status(std::string_view path,
                                                                          float* progress) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.loads.find(std::string(path));
    // This is also the answer for a registered path that was not requested, or whose result has
    // been collected.
    if (it == r.loads.end()) {
        if (progress) *progress = 0.0f;
        return ThreadLoadStatus::InvalidResource;
    }
    if (progress) *progress = it->second->progress.load();
    return static_cast<ThreadLoadStatus>(it->second->status.load());
}

std::shared_ptr<Resource> ResourceLoader::load_threaded_get(std::string_view path) {
    Registry& r = registry();
    std::unique_ptr<ThreadLoad> load;
    {
        std::lock_guard lock(r.mutex);
        auto it = r.loads.find(std::string(path));
        if (it == r.loads.end()) {
            push_error(str("No threaded load was requested for: ", path));
            return nullptr;
        }
        // Taken out of the map so that the join happens without the lock: the worker needs the
        // mutex inside load, and waiting while holding it would deadlock.
        load = std::move(it->second);
        r.loads.erase(it);
    }
    load->worker.join();
    return load->result;
}

}  // namespace eng
