/*
 * Keeps a pool of reusable instances for each requested scene, inside a pool node made under the
 * current level on the first request. A request finds or makes the scene's pool and returns an
 * entry; add_to then moves the instance into the scene, and repool takes it out again and returns
 * it through receive. Ownership moves with it: the entry owns a waiting instance in _held, while
 * the parent owns one in the scene and the entry only watches it. The map _by_instance leads from
 * an instance's id back to its entry.
 */
#include "game/systems/pooling/object_pool.h"

#include <cassert>

#include "engine/core/callable.h"
#include "engine/core/log.h"
#include "engine/core/performance.h"
#include "engine/io/os.h"
#include "engine/scene/deletion_queue.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/systems/pooling/current_level_provider.h"
#include "game/systems/pooling/poolable.h"

namespace {

const char* const MONITOR_TOTAL = "ObjectPool/Total Pooled Objects";
const char* const MONITOR_VALID = "ObjectPool/Total Pooled Valid Objects";
const char* const MONITOR_INVALID = "ObjectPool/Total Pooled Invalid Objects";

// Set when the first pool node is made and not reset, so the assertion in repool still holds after
// that node is gone.
bool g_ever_made = false;

// The per-scene monitors, and freeing at a clear the instances still in the scene, belong to the editor
// build; elsewhere instances in the scene go with their parents and no pool pays for a monitor.
bool editor_build() {
    return eng::OS::has_feature("editor");
}

// A scene without a path is labelled by its instance id, so two such scenes do not share a monitor
// name.
std::string scene_label(const eng::PackedScene& scene) {
    if (scene.get_path().empty()) return eng::str("<scene ", scene.get_instance_id(), ">");
    return scene.get_path();
}

}  // namespace

eng::Instance<ObjectPool> ObjectPool::instance;

// ---------------------------------------------------------------- entries

eng::Node* ObjectPool::PooledObject::add_to(eng::Node* parent) {
    assert(parent && "adding a pooled instance needs a parent");
    if (!_held) {
        eng::push_error("[OBJECT POOL] - This instance is not free to be added!");
        return nullptr;
    }
    // Read before the move, which leaves _held empty.
    eng::Node* instance = _held.get();
    parent->add_child_node(std::move(_held));
    return instance;
}

// Frees the instance according to who owns it: a held one is moved to the end-of-frame deletion,
// while one in the scene belongs to its parent and is only queued.
void ObjectPool::PooledObject::release() {
    pooledObject = nullptr;
    if (_held) {
        eng::free_at_end_of_frame(std::move(_held));
    } else if (eng::Node* instance = node.get()) {
        instance->queue_free();
    }
}

// ---------------------------------------------------------------- requests

ObjectPool::PooledObject* ObjectPool::instantiate(const std::shared_ptr<eng::PackedScene>& scene) {
    if (!scene) {
        eng::push_error("[OBJECT POOL] - Cannot pool a null scene!");
        return nullptr;
    }
    CurrentLevelProvider* provider = CurrentLevelProvider::current.get();
    // Changes nothing when a pool node exists. Without a level none can be made, and the request
    // returns null below.
    make_singleton(provider ? provider->get_current_level() : nullptr);
    ObjectPool* pool_node = ObjectPool::instance.get();
    if (!pool_node) return nullptr;

    // A scene seen for the first time gets an empty slot, filled below. The raw pointer works as a
    // key because the pool's creator keeps the scene alive.
    std::unique_ptr<Pool>& slot = pool_node->_dict[scene.get()];
    if (!slot) {
        slot = std::make_unique<Pool>();
        slot->creator = scene;
        slot->pool_name = "ObjectPool/" + scene_label(*scene);
        if (editor_build() && !eng::Performance::has_custom_monitor(slot->pool_name)) {
            // The monitor reads the pool through this pointer. The pool is allocated on its own,
            // so it stays in place when the map grows, and forget_pools removes the monitor before
            // the pool goes.
            const Pool* counted = slot.get();
            eng::Performance::add_custom_monitor(
                slot->pool_name, eng::Callable<double()>::bind(
                                     pool_node, [counted] { return double(counted->instances.size()); }));
            // Set only when the monitor was registered here, so clean-up does not remove one that
            // another pool registered under the same name.
            slot->monitored = true;
        }
    }
    if (PooledObject* entry = pool_node->next_entry(*slot)) return entry;
    return pool_node->make_entry(*slot);
}

ObjectPool::PooledObject* ObjectPool::next_entry(Pool& pool) {
    for (const std::unique_ptr<PooledObject>& entry : pool.instances) {
        // A dead instance is replaced within its entry, so the list does not grow for it.
        if (!entry->node.get()) renew_entry(pool, *entry);
        if (!entry->can_be_used()) continue;
        // The marker is told before the caller gives the instance a parent. An entry fresh from
        // make_entry does not pass through here.
        if (Poolable* marker = entry->pooledObject.get()) marker->startPooled();
        // The entry is not reserved: the caller must add it before the next request, which could
        // otherwise return the same one.
        return entry.get();
    }
    return nullptr;
}

ObjectPool::PooledObject* ObjectPool::make_entry(Pool& pool) {
    auto entry = std::make_unique<PooledObject>();
    renew_entry(pool, *entry);
    // When instantiation failed, renew_entry left no pointer to this entry in _by_instance, so it
    // can simply be dropped.
    if (!entry->can_be_used()) return nullptr;
    // Only the unique_ptr moves. The entry's address, held by _by_instance and by callers, stays
    // valid as the vector grows.
    pool.instances.push_back(std::move(entry));
    return pool.instances.back().get();
}

void ObjectPool::renew_entry(Pool& pool, PooledObject& entry) {
    // Tells an entry whose instance has died from one that never had any, so a new entry gives no
    // warning.
    if (!entry.node.is_null()) {
        eng::push_warning(eng::str("[OBJECT POOL] An instance of ", scene_label(*pool.creator), " (",
                                   pool.creator->get_id_from_path(),
                                   ") was freed instead of handed back to the pool; making a new one."));
    }
    // The old id goes before _id is overwritten, or the map would keep a key for a dead instance.
    _by_instance.erase(entry._id);
    entry._held = pool.creator->instantiate();
    entry.node = entry._held.get();
    entry.pooledObject = entry._held ? Poolable::FindPoolable(entry._held.get()) : nullptr;
    entry._id = entry._held ? entry._held->get_instance_id() : 0;
    if (entry._held) _by_instance[entry._id] = &entry;
}

// ---------------------------------------------------------------- hand back

void ObjectPool::repool(eng::Node* instance) {
    assert(instance && "repooling a null instance");
    assert(g_ever_made && "repooling an instance while nobody never got a single object from pool!");
    eng::Node* parent = instance->get_parent();
    assert(parent && "repooling an instance which is already repooled!");
    // With assertions compiled out, handing back an instance that has no parent ends here.
    if (!parent) return;
    // The removal is deferred, so the instance is not free again until the callback runs. The pool
    // node is looked up afresh there because it may be gone by then, in which case the instance is
    // destroyed with `left`.
    parent->remove_child_deferred(instance, [](std::unique_ptr<eng::Node> left) {
        if (ObjectPool* pool_node = ObjectPool::instance.get()) pool_node->receive(std::move(left));
    });
}

void ObjectPool::repool_or_free(eng::Node* instance) {
    assert(instance && "handing back a null instance");
    ObjectPool* pool_node = ObjectPool::instance.get();
    // The id decides: an instance known to the pool goes back to it, while others are freed below.
    if (pool_node && pool_node->_by_instance.contains(instance->get_instance_id())) {
        repool(instance);
        return;
    }
    // A scene started on its own to be looked at stays.
    if (instance->get_tree() && instance->get_tree()->get_current_scene() == instance) return;
    instance->queue_free();
}

void ObjectPool::receive(std::unique_ptr<eng::Node> instance) {
    auto it = _by_instance.find(instance->get_instance_id());
    if (it != _by_instance.end()) {
        // With ownership back in the entry, the instance can be given out again.
        it->second->_held = std::move(instance);
        return;
    }
    // A node without an entry waits here until take_back claims it or forget_pools frees it.
    _loose.push_back(std::move(instance));
}

std::unique_ptr<eng::Node> ObjectPool::take_back(eng::Node* instance) {
    ObjectPool* pool_node = ObjectPool::instance.get();
    if (!pool_node || !instance) return nullptr;
    for (auto it = pool_node->_loose.begin(); it != pool_node->_loose.end(); ++it) {
        if (it->get() != instance) continue;
        // Ownership is moved out first, since erasing the element would destroy the node.
        std::unique_ptr<eng::Node> owned = std::move(*it);
        pool_node->_loose.erase(it);
        return owned;
    }
    return nullptr;
}

// ---------------------------------------------------------------- pool node life

void ObjectPool::make_singleton(eng::Node* where) {
    if (ObjectPool::instance.get()) return;
    if (!where) {
        eng::push_error("[OBJECT POOL] - There is no level to make the object pool under!");
        return;
    }
    auto scene = eng::load<eng::PackedScene>(SCENE_PATH);
    std::unique_ptr<ObjectPool> made = scene ? scene->instantiate_as<ObjectPool>() : nullptr;
    if (!made) return;
    eng::print("[OBJECT POOL] - Will make singleton!");
    g_ever_made = true;
    // Set before the move empties `made`, and before the node joins the level, so code run on
    // entering already finds the pool.
    ObjectPool::instance.set(made.get());
    where->add_child(std::move(made));
}

void ObjectPool::clear_all() {
    ObjectPool* pool_node = ObjectPool::instance.get();
    if (!pool_node) return;
    // The pools go first, so destroy has only the total monitors left to remove.
    pool_node->forget_pools(editor_build());
    pool_node->destroy();
}

void ObjectPool::forget_pools(bool free_in_scene) {
    for (auto& [scene, pool] : _dict) {
        if (pool->monitored) {
            eng::Performance::remove_custom_monitor(pool->pool_name);
            pool->monitored = false;
        }
        for (const std::unique_ptr<PooledObject>& entry : pool->instances) {
            // An instance left in the scene loses its entry, so a later repool_or_free no longer
            // finds it in the map and does not pool it.
            if (entry->can_be_used() || free_in_scene) entry->release();
        }
    }
    _dict.clear();
    // The map's pointers lead to entries that have just been destroyed with _dict.
    _by_instance.clear();
    for (std::unique_ptr<eng::Node>& node : _loose) eng::free_at_end_of_frame(std::move(node));
    _loose.clear();
}

void ObjectPool::_ready() {
    _readied = true;
    eng::Performance::add_custom_monitor(MONITOR_TOTAL, eng::Callable<double()>::bind(this, [this] {
                                             return double(get_total_pooled_objects());
                                         }));
    eng::Performance::add_custom_monitor(MONITOR_VALID, eng::Callable<double()>::bind(this, [this] {
                                             return double(get_total_valid_objects());
                                         }));
    eng::Performance::add_custom_monitor(MONITOR_INVALID, eng::Callable<double()>::bind(this, [this] {
                                             return double(get_total_invalid_objects());
                                         }));
    eng::print("[OBJECT POOL] readied object pool!!!");
}

void ObjectPool::_exit_tree() {
    // After clear_all the node is already marked destroyed when it leaves the tree, so this runs
    // only when it leaves for another reason, such as its level being freed.
    if (!_destroyed) destroy();
}

void ObjectPool::destroy() {
    if (_destroyed) {
        eng::print("[OBJECT POOL] Destroying again??");
        return;
    }
    unregister_monitors();
    eng::print("[OBJECT POOL] destroyed object pool!!!");
    // Set before the node is queued, so that _exit_tree and the destructor do not repeat the
    // clean-up.
    _destroyed = true;
    if (!is_being_freed()) queue_free();
}

ObjectPool::~ObjectPool() {
    // Covers a node deleted without passing through destroy, whose monitors would otherwise
    // outlive it.
    if (!_destroyed) unregister_monitors();
}

void ObjectPool::unregister_monitors() {
    if (_readied) {
        eng::Performance::remove_custom_monitor(MONITOR_TOTAL);
        eng::Performance::remove_custom_monitor(MONITOR_VALID);
        eng::Performance::remove_custom_monitor(MONITOR_INVALID);
        _readied = false;
    }
    // Per-scene monitors go with the node too, or a later level's pool could not register its own.
    for (auto& [scene, pool] : _dict) {
        if (!pool->monitored) continue;
        eng::Performance::remove_custom_monitor(pool->pool_name);
        pool->monitored = false;
    }
}

// ---------------------------------------------------------------- monitors

int ObjectPool::get_total_pooled_objects() const {
    int total = 0;
    for (const auto& [scene, pool] : _dict) total += int(pool->instances.size());
    return total;
}

int ObjectPool::get_total_valid_objects() const {
    int total = 0;
    for (const auto& [scene, pool] : _dict)
        for (const std::unique_ptr<PooledObject>& entry : pool->instances) total += entry->node.get() ? 1 : 0;
    return total;
}

// These are entries whose instance has died. They are counted until next_entry reaches and renews
// them.
int ObjectPool::get_total_invalid_objects() const {
    return get_total_pooled_objects() - get_total_valid_objects();
}

namespace {
std::unique_ptr<eng::Node> build_scene() {
    auto pool_node = std::make_unique<ObjectPool>();
    pool_node->set_name("ObjectPoolingManager");
    return pool_node;
}
}  // namespace

// Registers the builder under SCENE_PATH during static initialisation, ahead of the load in
// make_singleton that asks for that path.
const eng::SceneRegistration registration{ObjectPool::SCENE_PATH, build_scene};
