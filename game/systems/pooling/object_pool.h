#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/scene/packed_scene.h"

class Poolable;

/// The per-level pool of reusable scene instances. A request returns an instance that is out of the
/// scene, reused or new; an instance is handed back by taking it out of the scene (`repool`), and is
/// reused from the frame after it has actually left. The pool node lives under the current level and
/// never parents its instances: while an instance is out of the scene its pool entry owns it.
class ObjectPool : public eng::Node {
public:
    /// One instance of a pool, and what a request returns.
    class PooledObject {
    public:
        /// The instance (root of the instanced scene).
        eng::Weak<eng::Node> node;
        /// The instance's marker, looked up when the entry got its instance.
        eng::Weak<Poolable> pooledObject;

        /// Whether the instance exists and is out of the scene.
        bool can_be_used() const { return _held != nullptr; }
        /// Adds the instance under `parent` and returns it; null (and an error) when it is not free.
        eng::Node* add_to(eng::Node* parent);
        /// Drops the marker and frees the instance at the end of the frame, in the scene or out of it.
        void release();

    private:
        friend class ObjectPool;
        std::unique_ptr<eng::Node> _held;
        eng::ObjectId _id = 0;
    };

    /// Every instance made of one scene in this pool node, in creation order.
    struct Pool {
        /// The scene whose instances this pool holds.
        std::shared_ptr<eng::PackedScene> creator;
        /// Every instance ever made for the scene here; entries stay until the pool is forgotten.
        std::vector<std::unique_ptr<PooledObject>> instances;
        /// "ObjectPool/" and the scene's resource path: the name of the pool's own monitor.
        std::string pool_name;
        /// Whether the pool's own monitor is registered.
        bool monitored = false;
    };

    /// Path of the scene the pool node is made from.
    static constexpr std::string_view SCENE_PATH = "res://systems/pooling/ObjectPoolingManager";

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ~ObjectPool() override;

    /// An entry whose `node` is a free instance of `scene`, reused or new; the caller adds it with
    /// `add_to`. Until then the entry stays free and the next request returns it again. Makes the pool
    /// node under the current level when there is none; null (and an error) without a level or scene.
    static PooledObject* instantiate(const std::shared_ptr<eng::PackedScene>& scene);
    /// Hands an instance back: its parent lets go of it at the end of the frame.
    static void repool(eng::Node* instance);
    /// Hands an instance back when a pool made it; frees it at the end of the frame otherwise, so that an
    /// instance spawned without the pool does not wait out of the scene until the level ends. The tree's
    /// current scene stays.
    static void repool_or_free(eng::Node* instance);
    /// Makes the pool node under `where` unless a live one exists.
    static void make_singleton(eng::Node* where);
    /// Forgets every pool, frees the instances that are out of the scene (in the editor build those in
    /// the scene too) and destroys the pool node.
    static void clear_all();
    /// Takes back an instance that was handed back without belonging to any pool (spawners that make
    /// their own instances reuse them this way); null when the pool does not hold it.
    static std::unique_ptr<eng::Node> take_back(eng::Node* instance);
    /// The current pool node (destroyed ones count until they are freed), or null.
    static eng::Instance<ObjectPool> instance;

    /// Number of entries in all pools.
    int get_total_pooled_objects() const;
    /// Number of entries whose instance still exists.
    int get_total_valid_objects() const;
    /// Number of entries whose instance was freed instead of handed back.
    int get_total_invalid_objects() const;
    /// Whether the node has been destroyed (it goes at the end of the frame).
    bool is_destroyed() const { return _destroyed; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    PooledObject* next_entry(Pool& pool);
    PooledObject* make_entry(Pool& pool);
    void renew_entry(Pool& pool, PooledObject& entry);
    void receive(std::unique_ptr<eng::Node> instance);
    void forget_pools(bool free_in_scene);
    void destroy();
    void unregister_monitors();

    std::unordered_map<const eng::PackedScene*, std::unique_ptr<Pool>> _dict;
    // Entries by the id of their instance, so a handed-back instance finds its way home.
    std::unordered_map<eng::ObjectId, PooledObject*> _by_instance;
    // Handed-back instances that belong to no pool, until their spawner takes them back.
    std::vector<std::unique_ptr<eng::Node>> _loose;
    bool _readied = false;
    bool _destroyed = false;
};
