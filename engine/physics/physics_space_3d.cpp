#include "engine/physics/physics_space_3d.h"

#include <algorithm>
#include <cassert>

#include <btBulletCollisionCommon.h>

#include "engine/physics/area_3d.h"
#include "engine/physics/bullet_object.h"
#include "engine/physics/collision_object_3d.h"
#include "engine/physics/physics_service.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace eng {

namespace {

constexpr int kAllGroups = -1;

CollisionObject3D* owner_of(const btCollisionObject* object) {
    return static_cast<CollisionObject3D*>(object->getUserPointer());
}

CollisionObject3D* owner_of(const btBroadphaseProxy* proxy) {
    return owner_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool watches(const CollisionObject3D& a, const CollisionObject3D& b) {
    return a.is_area() && static_cast<const Area3D&>(a).monitors(b);
}

// Only pairs that some area watches are kept in the pair cache; bodies meet each other through motion tests.
struct WatchedPairs : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const CollisionObject3D* a = owner_of(p0);
        const CollisionObject3D* b = owner_of(p1);
        return watches(*a, *b) || watches(*b, *a);
    }
};

bool penetrating(btCollisionAlgorithm* algorithm, btManifoldArray& manifolds) {
    manifolds.resize(0);
    algorithm->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m)
        for (int p = 0; p < manifolds[m]->getNumContacts(); ++p)
            if (manifolds[m]->getContactPoint(p).getDistance() < 0) return true;
    return false;
}

}  // namespace

struct PhysicsSpace3D::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    WatchedPairs filter;

    std::vector<CollisionObject3D*> members;
    std::vector<CollisionObject3D*> in_world;
    std::vector<CollisionObject3D*> dirty;
    SceneTree* tree = nullptr;
    std::uint64_t next_order = 0;
    bool finding = false;

    std::vector<Weak<Area3D>> areas() const {
        std::vector<Weak<Area3D>> out;
        for (CollisionObject3D* o : in_world)
            if (o->is_area()) out.emplace_back(static_cast<Area3D*>(o));
        return out;
    }

    // Takes the object out of Bullet without telling anyone.
    void detach(CollisionObject3D& object) {
        world.removeCollisionObject(object._bullet->get());
        object._in_world = false;
        std::erase(in_world, &object);
        if (finding)
            for (CollisionObject3D* o : in_world)
                if (o->is_area()) std::erase(static_cast<Area3D*>(o)->_found, &object);
    }

    // Emits the exits of an object that has left the world.
    void announce_left(CollisionObject3D& object) {
        Weak<CollisionObject3D> left(&object);
        if (object.is_area()) static_cast<Area3D&>(object).clear_overlaps();
        for (const Weak<Area3D>& a : areas()) {
            CollisionObject3D* o = left.get();
            if (!o) return;
            if (Area3D* area = a.get()) area->object_left(*o);
        }
    }
};

PhysicsSpace3D::PhysicsSpace3D(World3D& /*world*/) : _impl(std::make_unique<Impl>()) {
    _impl->world.getPairCache()->setOverlapFilterCallback(&_impl->filter);
}

PhysicsSpace3D::~PhysicsSpace3D() {
    assert(_impl->members.empty() && "a physics space dies with objects in it");
}

PhysicsSpace3D* PhysicsSpace3D::of(const Node& node) {
    Viewport* viewport = node.is_inside_tree() ? node.get_viewport() : nullptr;
    World3D* world = viewport ? viewport->get_world_3d() : nullptr;
    return world ? &world->ext<PhysicsSpace3D>() : nullptr;
}

int PhysicsSpace3D::get_object_count() const {
    return static_cast<int>(_impl->in_world.size());
}

void PhysicsSpace3D::add(CollisionObject3D& object) {
    if (_impl->members.empty()) {
        _impl->tree = object.get_tree();
        _impl->tree->service<PhysicsService>().add_space(*this);
    }
    _impl->members.push_back(&object);
    mark_dirty(object);
}

void PhysicsSpace3D::remove(CollisionObject3D& object) {
    std::erase(_impl->members, &object);
    if (object._dirty) std::erase(_impl->dirty, &object);
    object._dirty = false;
    if (object._in_world) leave(object);
    if (_impl->members.empty() && _impl->tree) {
        _impl->tree->service<PhysicsService>().remove_space(*this);
        _impl->tree = nullptr;
    }
}

void PhysicsSpace3D::mark_dirty(CollisionObject3D& object) {
    object._dirty = true;
    _impl->dirty.push_back(&object);
}

void PhysicsSpace3D::refilter(CollisionObject3D& object) {
    if (!object._in_world) return;
    // Leaving and joining Bullet drops the object's pairs; the broadphase finds them again under the new
    // rules.
    btCollisionObject* bt = object._bullet->get();
    _impl->world.removeCollisionObject(bt);
    _impl->world.addCollisionObject(bt, kAllGroups, kAllGroups);
}

void PhysicsSpace3D::join(CollisionObject3D& object) {
    _impl->world.addCollisionObject(object._bullet->get(), kAllGroups, kAllGroups);
    object._in_world = true;
    object._order = ++_impl->next_order;
    _impl->in_world.push_back(&object);
}

void PhysicsSpace3D::leave(CollisionObject3D& object) {
    _impl->detach(object);
    _impl->announce_left(object);
}

void PhysicsSpace3D::flush() {
    Impl& s = *_impl;
    if (s.dirty.empty()) return;
    std::vector<CollisionObject3D*> batch;
    batch.swap(s.dirty);
    // Nothing runs game code in this loop; exits of objects that lost their shapes are emitted after it.
    std::vector<Weak<CollisionObject3D>> left;
    for (CollisionObject3D* object : batch) {
        object->_dirty = false;
        const bool rebuilt = object->_bullet->sync(object->get_global_transform(), object->_layout_dirty);
        object->_layout_dirty = false;
        const bool wanted = !object->_disabled && object->_bullet->has_shapes();
        btCollisionObject* bt = object->_bullet->get();
        if (wanted && !object->_in_world) {
            join(*object);
        } else if (!wanted && object->_in_world) {
            s.detach(*object);
            left.emplace_back(object);
        } else if (object->_in_world) {
            // A new compound must not meet the algorithms Bullet cached for the old one.
            if (rebuilt)
                s.world.getPairCache()->cleanProxyFromPairs(bt->getBroadphaseHandle(), &s.dispatcher);
            s.world.updateSingleAabb(bt);
        }
    }
    for (const Weak<CollisionObject3D>& w : left)
        if (CollisionObject3D* object = w.get(); object && !object->_in_world) s.announce_left(*object);
}

void PhysicsSpace3D::step() {
    for (CollisionObject3D* object : _impl->members) {
        const bool disabled = object->removed_by_disable_mode();
        if (disabled == object->_disabled) continue;
        object->_disabled = disabled;
        object->mark_dirty(false);
    }
    flush();
    find_overlaps();
}

void PhysicsSpace3D::find_overlaps() {
    Impl& s = *_impl;
    s.world.computeOverlappingPairs();
    // Contacts are found afresh on every step, so a point kept from an earlier step never holds an overlap.
    for (int i = 0; i < s.dispatcher.getNumManifolds(); ++i)
        s.dispatcher.getManifoldByIndexInternal(i)->clearManifold();
    s.dispatcher.dispatchAllCollisionPairs(s.world.getPairCache(), s.world.getDispatchInfo(), &s.dispatcher);

    btBroadphasePairArray& pairs = s.world.getPairCache()->getOverlappingPairArray();
    btManifoldArray manifolds;
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        if (!pair.m_algorithm || !penetrating(pair.m_algorithm, manifolds)) continue;
        CollisionObject3D* a = owner_of(pair.m_pProxy0);
        CollisionObject3D* b = owner_of(pair.m_pProxy1);
        if (watches(*a, *b)) static_cast<Area3D*>(a)->_found.push_back(b);
        if (watches(*b, *a)) static_cast<Area3D*>(b)->_found.push_back(a);
    }

    s.finding = true;
    for (const Weak<Area3D>& w : s.areas()) {
        Area3D* area = w.get();
        if (!area) continue;
        std::vector<CollisionObject3D*> found = std::move(area->_found);
        area->_found.clear();
        if (!area->is_in_world()) continue;
        std::sort(found.begin(), found.end(), [](const CollisionObject3D* x, const CollisionObject3D* y) {
            return x->_order < y->_order;
        });
        area->apply_overlaps(found);
    }
    s.finding = false;
}

}  // namespace eng
