/*
 * Fills a Bullet collision world with boxes and spheres and drives it in two separate ways. The
 * set-up methods only fill the world and the lists of movers, walkers, rays and sweeps; step then
 * changes where objects stand, while cast queries them and moves nothing. Movers find overlaps
 * through Bullet's pair cache and dispatcher, whereas walkers and sweeps measure distances with
 * GJK in contacts and use the world's convex sweep. An object that moves has its broadphase box
 * refreshed at once, because later queries start from those boxes.
 */
#include "bench/engine/bare_bullet_world.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

// As the engine's characters: the safe margin, the most slides a step, the
// push-out steps, the slack left inside the margin, the reach of the contacts
// where a motion stops, the contacts one slide looks at.
constexpr btScalar kMargin = 0.001f;
constexpr int kMaxSlides = 6;
constexpr int kPushSteps = 4;
constexpr btScalar kSlack = kMargin * 0.1f;
// This is 0.003, wider than the 0.0009 at which a sweep stops, so the surface just reached is
// still found.
constexpr btScalar kRestReach = kMargin + 0.002f;
constexpr std::size_t kSlideContacts = 6;

// Every broadphase object whose box meets the query's.
struct InBox : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// The closest points of two convex shapes by GJK.
struct Closest : btDiscreteCollisionDetectorInterface::Result {
    bool found = false;
    btScalar distance = 0;
    btVector3 normal;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    // Keeps the smallest distance, negative for overlapping shapes: after 0.002, a point at -0.01
    // replaces it and one at 0.005 is ignored. The normal belongs to the second shape, so it
    // points toward the probe.
    void addContactPoint(const btVector3& normal_on_b, const btVector3&, btScalar depth) override {
        if (found && depth >= distance) return;
        found = true;
        distance = depth;
        normal = normal_on_b;
    }
};

// An unused slot holds null, which equals no object in the world, so a list may name fewer than
// two.
bool skipped_by(const BareBulletWorld::Skipped& skipped, const btCollisionObject* object) {
    return std::find(skipped.begin(), skipped.end(), object) != skipped.end();
}

// Whether a cast meeting `mask` takes an object: by the object's group alone (the floor's boxes pair with
// nothing in the broadphase, so their own masks are empty) and not one it passes through.
bool takes(const btBroadphaseProxy* proxy, int mask, const BareBulletWorld::Skipped& skipped) {
    return (proxy->m_collisionFilterGroup & mask) &&
           !skipped_by(skipped, static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The nearest hit of a ray that passes through some objects.
struct RayNearest : btCollisionWorld::ClosestRayResultCallback {
    const BareBulletWorld::Skipped& skipped;
    RayNearest(const btVector3& from, const btVector3& to, const BareBulletWorld::Skipped& s)
        : ClosestRayResultCallback(from, to), skipped(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return takes(proxy, m_collisionFilterMask, skipped);
    }
};

// The nearest object a sweep meets.
struct SweepNearest : btCollisionWorld::ClosestConvexResultCallback {
    int mask;
    // A copy, unlike in the other callbacks, since walk passes a braced temporary that a reference
    // would outlive.
    BareBulletWorld::Skipped skipped;
    SweepNearest(const btVector3& from, const btVector3& to, int m, BareBulletWorld::Skipped s)
        : ClosestConvexResultCallback(from, to), mask(m), skipped(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return takes(proxy, mask, skipped); }
};

// Every object a sweep meets, each at its nearest.
struct SweepHits : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        const btCollisionObject* object;
        btScalar fraction;
        btVector3 point;
        btVector3 normal;
    };
    const BareBulletWorld::Skipped& skipped;
    std::vector<Hit> hits;
    explicit SweepHits(const BareBulletWorld::Skipped& s) : skipped(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return takes(proxy, ~0, skipped); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
        const btVector3 normal =
            normal_in_world ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const Hit hit{r.m_hitCollisionObject, r.m_hitFraction, r.m_hitPointLocal, normal};
        // One entry an object: reports at 0.6 and then 0.4 leave a single hit at 0.4.
        auto it =
            std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.object == hit.object; });
        if (it == hits.end())
            hits.push_back(hit);
        else if (hit.fraction < it->fraction)
            *it = hit;
        // The closest fraction stays at 1, so every object is reported.
        return m_closestHitFraction;
    }
};

}  // namespace

BareBulletWorld::BareBulletWorld() = default;

BareBulletWorld::~BareBulletWorld() {
    // _objects is declared after _world and so is destroyed first; taking the objects out here
    // keeps the world's destructor from reaching freed ones.
    for (const auto& object : _objects) _world.removeCollisionObject(object.get());
}

btCollisionObject* BareBulletWorld::add(btCollisionShape* shape, const btTransform& at, int group, int mask) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape);
    object->setWorldTransform(at);
    _world.addCollisionObject(object.get(), group, mask);
    _objects.push_back(std::move(object));
    return _objects.back().get();
}

const btCollisionObject* BareBulletWorld::add_box(btVector3 half_extents, btVector3 at, int group) {
    _shapes.push_back(std::make_unique<btBoxShape>(half_extents));
    // With mask 0 the broadphase forms no pair for the box, since a pair needs each side's mask to
    // hold the other's group. Contacts and casts look at the group alone and still find it.
    return add(_shapes.back().get(), btTransform(btMatrix3x3::getIdentity(), at), group, 0);
}

const btCollisionObject* BareBulletWorld::add_ball(btScalar radius, btVector3 at, int group) {
    _shapes.push_back(std::make_unique<btSphereShape>(radius));
    return add(_shapes.back().get(), btTransform(btMatrix3x3::getIdentity(), at), group, 0);
}

void BareBulletWorld::add_ray(btVector3 from, btVector3 to, int mask, Skipped skipped) {
    _rays.push_back({from, to, mask, skipped});
}

void BareBulletWorld::add_sweep(btScalar radius, btVector3 from, btVector3 to, int max_results,
                                Skipped skipped) {
    _sweeps.push_back({std::make_unique<btSphereShape>(radius), from, to, max_results, skipped});
}

void BareBulletWorld::add_mover(btScalar radius, btVector3 centre, btScalar phase, int group, int mask) {
    _shapes.push_back(std::make_unique<btSphereShape>(radius));
    btCollisionObject* object =
        add(_shapes.back().get(), btTransform(btMatrix3x3::getIdentity(), centre), group, mask);
    _movers.push_back({object, centre, phase});
}

void BareBulletWorld::add_walker(btScalar radius, btVector3 at, btVector3 heading, int group, int mask,
                                 int mover_group) {
    auto shape = std::make_unique<btSphereShape>(radius);
    btSphereShape* sphere = shape.get();
    _shapes.push_back(std::move(shape));
    // Walkers find what they meet through their own queries; the pair cache holds
    // them for the movers.
    btCollisionObject* object = add(sphere, btTransform(btMatrix3x3::getIdentity(), at), group, mover_group);
    _walkers.push_back({object, sphere, heading, mask});
}

int BareBulletWorld::step(btScalar delta) {
    for (Mover& m : _movers) {
        // Two radians a second at radius 1.5 make 3 units a second, or 0.05 for a delta of 1/60.
        // The place is worked out from the centre, so the circle does not drift.
        m.phase += delta * 2;
        btTransform at = m.object->getWorldTransform();
        at.setOrigin(m.centre + btVector3(std::cos(m.phase), 0, std::sin(m.phase)) * 1.5f);
        m.object->setWorldTransform(at);
        _world.updateSingleAabb(m.object);
    }
    // Walkers go after the movers and one by one, so their queries see the movers' new places and
    // those of earlier walkers.
    for (Walker& w : _walkers) walk(w, delta);
    _world.computeOverlappingPairs();
    // Contacts are found afresh each step, as overlaps must not keep points of an
    // earlier one.
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i)
        _dispatcher.getManifoldByIndexInternal(i)->clearManifold();
    _dispatcher.dispatchAllCollisionPairs(_world.getPairCache(), _world.getDispatchInfo(), &_dispatcher);
    int touching = 0;
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold->getNumContacts(); ++p)
            if (manifold->getContactPoint(p).getDistance() < 0) {
                ++touching;
                break;
            }
    }
    return touching;
}

// The broadphase picks the boxes that meet the probe's box grown by reach, then GJK measures each
// object. Shapes must be convex, as the downcast below is unchecked; the boxes and spheres added
// here are.
void BareBulletWorld::contacts(const btConvexShape* probe, const btTransform& at, btScalar reach, int mask,
                               const Skipped& skipped, std::vector<Contact>& out) {
    out.clear();
    btVector3 lo;
    btVector3 hi;
    probe->getAabb(at, lo, hi);
    const btVector3 grow(reach, reach, reach);
    InBox in_box;
    _broadphase.aabbTest(lo - grow, hi + grow, in_box);
    for (btCollisionObject* other : in_box.objects) {
        if (skipped_by(skipped, other) || !(other->getBroadphaseHandle()->m_collisionFilterGroup & mask))
            continue;
        const auto* shape = static_cast<const btConvexShape*>(other->getCollisionShape());
        btVoronoiSimplexSolver simplex;
        // GJK alone gives no depth once shapes overlap; this solver supplies it, and walk needs it
        // to push out.
        btGjkEpaPenetrationDepthSolver epa;
        btGjkPairDetector gjk(probe, shape, &simplex, &epa);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = at;
        input.m_transformB = other->getWorldTransform();
        // GJK applies this limit to the shapes without their margins, and a sphere's margin is its
        // radius, so both margins are added. A sphere of radius 0.5, a box margin of 0.04 and a
        // reach of 0.001 give 0.541.
        const btScalar limit = probe->getMargin() + shape->getMargin() + reach;
        input.m_maximumDistanceSquared = limit * limit;
        Closest closest;
        gjk.getClosestPoints(input, closest, nullptr);
        if (closest.found && closest.distance < reach)
            out.push_back({other, closest.distance, closest.normal});
    }
}

// Works on a local transform and moves the object only at the end. Until then the object still
// stands at its old place in the world, so each query has to skip it.
void BareBulletWorld::walk(Walker& w, btScalar delta) {
    btVector3 motion = (w.heading * 3 + btVector3(0, -2, 0)) * delta;
    btTransform at = w.object->getWorldTransform();
    bool on_wall = false;
    std::vector<Contact> found;
    for (int slide = 0; slide < kMaxSlides && motion.length2() > 1e-10f; ++slide) {
        // Out of what lies deeper than the slack inside the margin.
        bool recovered = false;
        for (int i = 0; i < kPushSteps; ++i) {
            contacts(w.shape, at, kMargin, w.mask, {w.object, nullptr}, found);
            btVector3 push(0, 0, 0);
            for (const Contact& c : found) {
                // What push already gives along this normal is taken off, so two floor boxes do
                // not lift a walker twice. At distance -0.01 the first asks for 0.0109 and the
                // second, with the same normal, for nothing.
                const btScalar lacking = (kMargin - c.distance - kSlack) - push.dot(c.normal);
                if (lacking > 0) push += c.normal * lacking;
            }
            if (push.isZero()) break;
            recovered = true;
            at.getOrigin() += push;
        }
        // The nearest touch along the motion, stopped just inside the margin.
        SweepNearest hit(at.getOrigin(), at.getOrigin() + motion, w.mask, {w.object, nullptr});
        _world.convexSweepTest(w.shape, at, btTransform(at.getBasis(), at.getOrigin() + motion), hit);
        btScalar safe = 1;
        if (hit.hasHit()) {
            safe = hit.m_closestHitFraction;
            const btScalar approach = -motion.dot(hit.m_hitNormalWorld.normalized());
            // Turns the gap of 0.0009, measured along the normal, into a fraction of the motion. A
            // motion of 0.05 straight at a wall, hit at 0.5, gives 0.5 - 0.018 = 0.482; a slanted
            // one backs off by a larger fraction. The bound of 0 keeps the walker from moving
            // backwards.
            if (approach > 0) safe = std::max(btScalar(0), safe - (kMargin - kSlack) / approach);
        }
        at.getOrigin() += motion * safe;
        // With no hit the whole motion is spent. After a push-out it still goes on, so that a wall
        // it was pushed from can turn it.
        if (!hit.hasHit() && !recovered) break;
        // What it rests against decides how it slides and whether it met a wall.
        contacts(w.shape, at, kRestReach, w.mask, {w.object, nullptr}, found);
        std::sort(found.begin(), found.end(),
                  [](const Contact& a, const Contact& b) { return a.distance < b.distance; });
        if (found.size() > kSlideContacts) found.resize(kSlideContacts);
        // The object the sweep hit has to be among the contacts, or the motion would keep its part
        // into that object and the next slide would hit it again.
        if (hit.hasHit() && std::none_of(found.begin(), found.end(), [&](const Contact& c) {
                return c.object == hit.m_hitCollisionObject;
            }))
            found.push_back({hit.m_hitCollisionObject, 0, hit.m_hitNormalWorld.normalized()});
        motion *= 1 - safe;
        for (const Contact& c : found) {
            // Takes out only the part leading into the surface: (0.05, -0.033, 0) on a floor with
            // normal (0, 1, 0) becomes (0.05, 0, 0).
            if (motion.dot(c.normal) < 0) motion -= c.normal * motion.dot(c.normal);
            // Surfaces tilted more than about 45 degrees from level count as walls; floors and
            // ceilings do not.
            if (std::abs(c.normal.y()) < 0.7f) on_wall = true;
        }
        if (found.empty()) break;
    }
    w.object->setWorldTransform(at);
    _world.updateSingleAabb(w.object);
    const btVector3 p = at.getOrigin();
    if (on_wall || std::abs(p.x()) > 18 || std::abs(p.z()) > 8) w.heading = -w.heading;
}

int BareBulletWorld::cast() {
    int hits = 0;
    for (const Ray& r : _rays) {
        RayNearest nearest(r.from, r.to, r.skipped);
        nearest.m_collisionFilterMask = r.mask;
        _world.rayTest(r.from, r.to, nearest);
        if (nearest.hasHit()) ++hits;
    }
    std::vector<Contact> inside;
    std::vector<SweepHits::Hit> found;
    for (const Sweep& s : _sweeps) {
        const btTransform from(btMatrix3x3::getIdentity(), s.from);
        contacts(s.shape.get(), from, 0, ~0, s.skipped, inside);
        found.clear();
        // Overlaps at the start enter first with fraction 0, so they win over the sweep's own
        // report of the same object and sort to the front. Their point is not filled in, and
        // nothing here reads it.
        for (const Contact& c : inside) found.push_back({c.object, 0, btVector3(), c.normal});
        SweepHits swept(s.skipped);
        _world.convexSweepTest(s.shape.get(), from, btTransform(btMatrix3x3::getIdentity(), s.to), swept);
        for (const SweepHits::Hit& h : swept.hits)
            if (std::none_of(found.begin(), found.end(),
                             [&](const SweepHits::Hit& f) { return f.object == h.object; }))
                found.push_back(h);
        std::sort(found.begin(), found.end(),
                  [](const SweepHits::Hit& a, const SweepHits::Hit& b) { return a.fraction < b.fraction; });
        // Cut only after sorting, so the nearest stay: two overlaps and three later hits with
        // max_results 4 count as 4.
        if (found.size() > std::size_t(s.max_results)) found.resize(std::size_t(s.max_results));
        hits += int(found.size());
    }
    return hits;
}

}  // namespace bench
