#include "engine/physics/physics_space_3d.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/log.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_object.h"
#include "engine/physics/collision_object_3d.h"
#include "engine/physics/kinematic_collision_3d.h"
#include "engine/physics/physics_body_3d.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/shape_3d.h"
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

// Overlaps only ask whether two shapes meet. Where GJK finds their cores inside each other they meet, and
// EPA's search for how deep (long on round shapes, and longest for shapes at one place) is left to the
// queries, which need it.
class DepthWhenAsked : public btConvexPenetrationDepthSolver {
public:
    bool overlaps_only = false;

    bool calcPenDepth(btSimplexSolverInterface& simplex, const btConvexShape* a, const btConvexShape* b,
                      const btTransform& at_a, const btTransform& at_b, btVector3& axis, btVector3& on_a,
                      btVector3& on_b, btIDebugDraw* draw) override {
        if (!overlaps_only) return _epa.calcPenDepth(simplex, a, b, at_a, at_b, axis, on_a, on_b, draw);
        // Any depth below zero marks the meeting; its size and direction are never read.
        axis = btVector3(0, 1, 0);
        on_a = at_a.getOrigin();
        on_b = on_a + axis * kMarkDepth;
        return true;
    }

private:
    static constexpr btScalar kMarkDepth = 0.01f;
    btGjkEpaPenetrationDepthSolver _epa;
};

// Bullet's collision set-up, every convex pair going through the depth solver above.
struct CollisionConfiguration : btDefaultCollisionConfiguration {
    DepthWhenAsked depth;
    CollisionConfiguration() {
        static_cast<btConvexConvexAlgorithm::CreateFunc*>(m_convexConvexCreateFunc)->m_pdSolver = &depth;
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

// A motion first pushes the body out of what lies closer than its margin, in a few steps.
constexpr int kRecoverySteps = 4;
// Contacts this far inside the margin are left alone, so a resting body does not jitter.
constexpr btScalar kRecoverySlack = 0.1f;
// Where a motion stops, sweeps leave a sliver of space; contacts that close still count.
constexpr btScalar kRestSlack = 0.002f;
// The probe that tells whether a ray starts inside a shape.
constexpr btScalar kPointProbe = 1e-4f;

bool holds(const std::vector<const CollisionObject3D*>& objects, const CollisionObject3D& object) {
    return std::find(objects.begin(), objects.end(), &object) != objects.end();
}

// What a query or a motion may meet.
struct Filter {
    const QueryFilter& query;
    // The moving body, which never meets itself.
    const CollisionObject3D* self = nullptr;
    // What a ray starts inside, passed through as if excluded.
    const std::vector<const CollisionObject3D*>* inside = nullptr;

    bool accepts(const CollisionObject3D& other) const {
        if (&other == self || !(query.mask & other.get_collision_layer())) return false;
        if (other.is_area() ? !query.areas : !query.bodies) return false;
        return !holds(query.exclude, other) && !(inside && holds(*inside, other));
    }
};

// The closest point of one pair within the distance threshold.
struct PairContact : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    bool found = false;
    btScalar distance = 0;
    btVector3 point;
    btVector3 normal;

    PairContact(const btCollisionObject* probe_, btScalar threshold) : probe(probe_) {
        m_closestDistanceThreshold = threshold;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const btScalar d = cp.getDistance();
        if (d >= m_closestDistanceThreshold || (found && d >= distance)) return 0;
        // Bullet's normal lies on B and points at A; ours points from the other object at the probe.
        const bool probe_is_a = w0->getCollisionObject() == probe;
        found = true;
        distance = d;
        normal = probe_is_a ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        point = probe_is_a ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
        return 0;
    }
};

// The closest points of two convex shapes from Bullet's GJK (EPA when they overlap), without setting up the
// dispatcher's per-pair algorithm.
struct ClosestPoint : btDiscreteCollisionDetectorInterface::Result {
    bool found = false;
    btScalar distance = 0;
    btVector3 point;
    btVector3 normal;

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal_on_b, const btVector3& point_on_b, btScalar depth) override {
        if (found && depth >= distance) return;
        found = true;
        distance = depth;
        normal = normal_on_b;
        point = point_on_b;
    }
};

struct Candidates : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// The objects a convex shape meets along a sweep, each at its first touch.
struct SweepHits : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        CollisionObject3D* object;
        btScalar fraction;
        btVector3 point;
        btVector3 normal;
    };
    const Filter& filter;
    bool nearest_only;
    std::vector<Hit> hits;

    SweepHits(const Filter& f, bool nearest) : filter(f), nearest_only(nearest) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(*owner_of(proxy)); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
        CollisionObject3D* object = owner_of(r.m_hitCollisionObject);
        const btVector3 normal =
            normal_in_world ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const Hit hit{object, r.m_hitFraction, r.m_hitPointLocal, normal};
        auto it = std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.object == object; });
        if (it == hits.end())
            hits.push_back(hit);
        else if (hit.fraction < it->fraction)
            *it = hit;
        // Keeping the closest fraction at 1 makes Bullet report every object, not only nearer ones.
        if (nearest_only) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
        return m_closestHitFraction;
    }
};

struct RayNearest : btCollisionWorld::ClosestRayResultCallback {
    const Filter& filter;
    RayNearest(const btVector3& from, const btVector3& to, const Filter& f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(*owner_of(proxy)); }
};

// A contact of a probe with one object: the closest point on the object and its normal toward the probe.
struct Contact {
    CollisionObject3D* object;
    btScalar distance;
    btVector3 point;
    btVector3 normal;
};

}  // namespace

struct PhysicsSpace3D::Impl {
    CollisionConfiguration config;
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
        world.removeCollisionObject(object._link->bullet->get());
        object._link->in_world = false;
        std::erase(in_world, &object);
        if (finding)
            for (CollisionObject3D* o : in_world)
                if (o->is_area()) std::erase(*static_cast<Area3D*>(o)->_found, &object);
    }

    // Whether `a` joined the world before `b`.
    static bool before(const CollisionObject3D* a, const CollisionObject3D* b) {
        return a->_link->order < b->_link->order;
    }

    // Adds to `out` every accepted object closer than `threshold` to `shape` at `at` (one contact an object,
    // the closest).
    void contacts(const btCollisionShape& shape, const btTransform& at, btScalar threshold,
                  const Filter& filter, std::vector<Contact>& out) {
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
        probe.setWorldTransform(at);
        btVector3 lo;
        btVector3 hi;
        shape.getAabb(at, lo, hi);
        // The broadphase knows boxes that touch; contacts within the threshold need a grown box.
        const btVector3 grow(threshold, threshold, threshold);
        Candidates candidates;
        broadphase.aabbTest(lo - grow, hi + grow, candidates);
        for (btCollisionObject* other : candidates.objects) {
            CollisionObject3D* object = owner_of(other);
            if (!filter.accepts(*object)) continue;
            std::optional<Contact> found = closest(probe, *other, threshold);
            if (!found) continue;
            const Contact c{object, found->distance, found->point, found->normal};
            auto it =
                std::find_if(out.begin(), out.end(), [&](const Contact& o) { return o.object == object; });
            if (it == out.end())
                out.push_back(c);
            else if (c.distance < it->distance)
                *it = c;
        }
    }

    // The closest point of `other` within `threshold` of the probe, with the normal pointing at the probe.
    std::optional<Contact> closest(btCollisionObject& probe, btCollisionObject& other, btScalar threshold) {
        const btCollisionShape* a = probe.getCollisionShape();
        const btCollisionShape* b = other.getCollisionShape();
        if (a->isConvex() && b->isConvex()) {
            const auto* ca = static_cast<const btConvexShape*>(a);
            const auto* cb = static_cast<const btConvexShape*>(b);
            btVoronoiSimplexSolver simplex;
            btGjkEpaPenetrationDepthSolver epa;
            btGjkPairDetector gjk(ca, cb, &simplex, &epa);
            btGjkPairDetector::ClosestPointInput input;
            input.m_transformA = probe.getWorldTransform();
            input.m_transformB = other.getWorldTransform();
            // GJK measures between the shapes' cores; their margins lie on top.
            const btScalar reach = ca->getMargin() + cb->getMargin() + threshold;
            input.m_maximumDistanceSquared = reach * reach;
            ClosestPoint cp;
            gjk.getClosestPoints(input, cp, nullptr);
            if (!cp.found || cp.distance >= threshold) return std::nullopt;
            return Contact{nullptr, cp.distance, cp.point, cp.normal};
        }
        PairContact pair(&probe, threshold);
        world.contactPairTest(&probe, &other, pair);
        if (!pair.found) return std::nullopt;
        return Contact{nullptr, pair.distance, pair.point, pair.normal};
    }

    // Sweeps a convex shape from `from` by `motion`, adding what it meets to `hits`.
    void sweep(const btConvexShape& shape, const btTransform& from, const btVector3& motion,
               SweepHits& hits) {
        btTransform to = from;
        to.getOrigin() += motion;
        world.convexSweepTest(&shape, from, to, hits);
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
    if (object._link->dirty) std::erase(_impl->dirty, &object);
    object._link->dirty = false;
    if (object._link->in_world) leave(object);
    if (_impl->members.empty() && _impl->tree) {
        _impl->tree->service<PhysicsService>().remove_space(*this);
        _impl->tree = nullptr;
    }
}

void PhysicsSpace3D::mark_dirty(CollisionObject3D& object) {
    object._link->dirty = true;
    _impl->dirty.push_back(&object);
}

void PhysicsSpace3D::refilter(CollisionObject3D& object) {
    if (!object._link->in_world) return;
    // Leaving and joining Bullet drops the object's pairs; the broadphase finds them again under the new
    // rules.
    btCollisionObject* bt = object._link->bullet->get();
    _impl->world.removeCollisionObject(bt);
    _impl->world.addCollisionObject(bt, kAllGroups, kAllGroups);
}

void PhysicsSpace3D::join(CollisionObject3D& object) {
    _impl->world.addCollisionObject(object._link->bullet->get(), kAllGroups, kAllGroups);
    object._link->in_world = true;
    object._link->order = ++_impl->next_order;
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
        CollisionObject3D::SpaceLink& link = *object->_link;
        link.dirty = false;
        const bool rebuilt = link.bullet->sync(object->get_global_transform(), link.layout_dirty);
        link.layout_dirty = false;
        const bool wanted = !link.disabled && link.bullet->has_shapes();
        btCollisionObject* bt = link.bullet->get();
        if (wanted && !link.in_world) {
            join(*object);
        } else if (!wanted && link.in_world) {
            s.detach(*object);
            left.emplace_back(object);
        } else if (link.in_world) {
            // A new compound must not meet the algorithms Bullet cached for the old one.
            if (rebuilt)
                s.world.getPairCache()->cleanProxyFromPairs(bt->getBroadphaseHandle(), &s.dispatcher);
            s.world.updateSingleAabb(bt);
        }
    }
    for (const Weak<CollisionObject3D>& w : left)
        if (CollisionObject3D* object = w.get(); object && !object->_link->in_world) s.announce_left(*object);
}

void PhysicsSpace3D::step() {
    for (CollisionObject3D* object : _impl->members) {
        const bool disabled = object->removed_by_disable_mode();
        if (disabled == object->_link->disabled) continue;
        object->_link->disabled = disabled;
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
    s.config.depth.overlaps_only = true;
    s.dispatcher.dispatchAllCollisionPairs(s.world.getPairCache(), s.world.getDispatchInfo(), &s.dispatcher);
    s.config.depth.overlaps_only = false;

    btBroadphasePairArray& pairs = s.world.getPairCache()->getOverlappingPairArray();
    btManifoldArray manifolds;
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        if (!pair.m_algorithm || !penetrating(pair.m_algorithm, manifolds)) continue;
        CollisionObject3D* a = owner_of(pair.m_pProxy0);
        CollisionObject3D* b = owner_of(pair.m_pProxy1);
        if (watches(*a, *b)) static_cast<Area3D*>(a)->_found->push_back(b);
        if (watches(*b, *a)) static_cast<Area3D*>(b)->_found->push_back(a);
    }

    s.finding = true;
    for (const Weak<Area3D>& w : s.areas()) {
        Area3D* area = w.get();
        if (!area) continue;
        std::vector<CollisionObject3D*> found = std::move(*area->_found);
        area->_found->clear();
        if (!area->is_in_world()) continue;
        std::sort(found.begin(), found.end(), [](const CollisionObject3D* x, const CollisionObject3D* y) {
            return x->_link->order < y->_link->order;
        });
        area->apply_overlaps(found);
    }
    s.finding = false;
}

// ------------------------------------------------------------------ queries and motion tests

namespace {

std::shared_ptr<btCollisionShape> query_shape(const PhysicsSpace3D::ShapeQuery& query) {
    if (!query.shape) {
        push_error("[PHYSICS] A shape query needs a shape.");
        return nullptr;
    }
    std::shared_ptr<btCollisionShape> shape =
        query.shape->make_bullet_shape(query.transform.basis.get_scale().abs());
    if (shape && !shape->isConvex()) {
        push_error("[PHYSICS] Only convex shapes can be queried.");
        return nullptr;
    }
    return shape;
}

}  // namespace

std::optional<PhysicsSpace3D::RayHit> PhysicsSpace3D::intersect_ray(const RayQuery& query) {
    flush();
    if (query.from == query.to) return std::nullopt;
    // Whether the ray starts inside a shape is told by a point probe, whatever Bullet does with such rays.
    btSphereShape point(kPointProbe);
    std::vector<Contact> inside;
    _impl->contacts(point, btTransform(btMatrix3x3::getIdentity(), to_bt(query.from)), 0,
                    Filter{query.filter}, inside);
    std::vector<const CollisionObject3D*> started_in;
    if (!inside.empty()) {
        if (query.hit_from_inside) {
            auto first = std::min_element(
                inside.begin(), inside.end(),
                [](const Contact& a, const Contact& b) { return Impl::before(a.object, b.object); });
            return RayHit{first->object, query.from, Vector3()};
        }
        for (const Contact& c : inside) started_in.push_back(c.object);
    }
    const Filter filter{query.filter, nullptr, &started_in};
    RayNearest nearest(to_bt(query.from), to_bt(query.to), filter);
    _impl->world.rayTest(to_bt(query.from), to_bt(query.to), nearest);
    if (!nearest.hasHit()) return std::nullopt;
    return RayHit{owner_of(nearest.m_collisionObject), from_bt(nearest.m_hitPointWorld),
                  from_bt(nearest.m_hitNormalWorld).normalized()};
}

std::vector<PhysicsSpace3D::ShapeHit> PhysicsSpace3D::intersect_shape(const ShapeQuery& query) {
    flush();
    std::shared_ptr<btCollisionShape> shape = query_shape(query);
    if (!shape) return {};
    const Filter filter{query.filter};
    std::vector<Contact> found;
    _impl->contacts(*shape, BulletObject::rigid(query.transform), query.margin, filter, found);
    std::sort(found.begin(), found.end(),
              [](const Contact& a, const Contact& b) { return Impl::before(a.object, b.object); });
    std::vector<ShapeHit> out;
    for (const Contact& c : found) {
        if (static_cast<int>(out.size()) >= query.max_results) break;
        out.push_back(ShapeHit{c.object, from_bt(c.point), from_bt(c.normal).normalized(), 0.0f});
    }
    return out;
}

std::vector<PhysicsSpace3D::ShapeHit> PhysicsSpace3D::cast_shape(const ShapeQuery& query) {
    flush();
    std::shared_ptr<btCollisionShape> shape = query_shape(query);
    if (!shape) return {};
    const Filter filter{query.filter};
    const btTransform at = BulletObject::rigid(query.transform);
    std::vector<Contact> inside;
    _impl->contacts(*shape, at, query.margin, filter, inside);
    SweepHits swept(filter, false);
    if (!query.motion.is_zero_approx())
        _impl->sweep(static_cast<const btConvexShape&>(*shape), at, to_bt(query.motion), swept);

    std::vector<ShapeHit> out;
    for (const Contact& c : inside)
        out.push_back(ShapeHit{c.object, from_bt(c.point), from_bt(c.normal).normalized(), 0.0f});
    for (const SweepHits::Hit& h : swept.hits) {
        auto seen =
            std::find_if(out.begin(), out.end(), [&](const ShapeHit& o) { return o.collider == h.object; });
        if (seen == out.end())
            out.push_back(ShapeHit{h.object, from_bt(h.point), from_bt(h.normal).normalized(), h.fraction});
    }
    std::sort(out.begin(), out.end(), [](const ShapeHit& a, const ShapeHit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : Impl::before(a.collider, b.collider);
    });
    if (static_cast<int>(out.size()) > query.max_results)
        out.resize(std::size_t(std::max(0, query.max_results)));
    return out;
}

bool PhysicsSpace3D::test_body_motion(PhysicsBody3D& body, const Transform3D& from, Vector3 motion,
                                      float margin, bool recovery_as_collision, int max_collisions,
                                      KinematicCollision3D& result) {
    flush();
    Impl& s = *_impl;
    const BulletObject& bullet = *body._link->bullet;
    const QueryFilter meets{.mask = body.get_collision_mask()};
    const Filter filter{meets, &body};
    struct Part {
        const btConvexShape* shape;
        btTransform local;
    };
    std::vector<Part> parts;
    for (int i = 0; i < bullet.get_child_count(); ++i)
        if (bullet.get_child_shape(i)->isConvex())
            parts.push_back(Part{static_cast<const btConvexShape*>(bullet.get_child_shape(i)),
                                 bullet.get_child_transform(i)});

    const btTransform start = BulletObject::rigid(from);
    auto placed = [&start](btVector3 offset) {
        btTransform t = start;
        t.getOrigin() += offset;
        return t;
    };
    auto contacts_at = [&](const btTransform& at, btScalar threshold) {
        std::vector<Contact> found;
        for (const Part& p : parts) s.contacts(*p.shape, at * p.local, threshold, filter, found);
        return found;
    };

    // Recovery: out of whatever lies deeper than the slack inside the margin. Each contact asks for the push
    // it still lacks, so contacts along one normal (a floor of several boxes) do not add up.
    const btScalar slack = margin * kRecoverySlack;
    btVector3 recovery(0, 0, 0);
    bool recovered = false;
    for (int step = 0; step < kRecoverySteps; ++step) {
        btVector3 push(0, 0, 0);
        for (const Contact& c : contacts_at(placed(recovery), margin)) {
            const btScalar lacking = (margin - c.distance - slack) - push.dot(c.normal);
            if (lacking > 0) push += c.normal * lacking;
        }
        if (push.isZero()) break;
        recovered = true;
        recovery += push;
    }

    // The cast: the nearest first touch of any part along the motion, stopped short so that the body rests
    // just inside its margin rather than against the surface.
    btScalar safe = 1;
    std::optional<SweepHits::Hit> first;
    const btVector3 bt_motion = to_bt(motion);
    if (!motion.is_zero_approx()) {
        const btTransform at = placed(recovery);
        for (const Part& p : parts) {
            SweepHits hits(filter, true);
            s.sweep(*p.shape, at * p.local, bt_motion, hits);
            for (const SweepHits::Hit& h : hits.hits)
                if (h.fraction < safe) {
                    safe = h.fraction;
                    first = h;
                }
        }
        if (first) {
            const btScalar approach = -bt_motion.dot(first->normal.normalized());
            if (approach > 0) safe = std::max(btScalar(0), safe - (margin - slack) / approach);
        }
    }
    const Vector3 travel = from_bt(recovery) + motion * safe;
    const Vector3 remainder = motion * (1 - safe);

    std::vector<KinematicCollision3D::Contact> out;
    if (first || (recovery_as_collision && recovered)) {
        std::vector<Contact> found =
            contacts_at(placed(recovery + to_bt(motion * safe)), margin + kRestSlack);
        if (first && std::none_of(found.begin(), found.end(),
                                  [&](const Contact& c) { return c.object == first->object; }))
            found.push_back(Contact{first->object, 0, first->point, first->normal});
        std::sort(found.begin(), found.end(), [](const Contact& a, const Contact& b) {
            return a.distance != b.distance ? a.distance < b.distance : Impl::before(a.object, b.object);
        });
        for (const Contact& c : found) {
            if (static_cast<int>(out.size()) >= std::max(1, max_collisions)) break;
            out.push_back(KinematicCollision3D::Contact{Weak<CollisionObject3D>(c.object), from_bt(c.point),
                                                        from_bt(c.normal).normalized()});
        }
    }
    const bool met = !out.empty();
    result = KinematicCollision3D(travel, remainder, std::move(out));
    return met;
}

}  // namespace eng
