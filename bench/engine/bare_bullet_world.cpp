#include "bench/engine/bare_bullet_world.h"

#include <cmath>

namespace bench {

namespace {

// As the engine's characters: the safe margin, the most slides a step, the push-out steps.
constexpr btScalar kMargin = 0.001f;
constexpr int kMaxSlides = 4;
constexpr int kPushSteps = 4;

// The deepest contact of a probe with what it may meet.
struct Deepest : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    bool found = false;
    btScalar distance = 0;
    btVector3 normal;

    Deepest(const btCollisionObject* p, btScalar threshold, int mask) : probe(p) {
        m_closestDistanceThreshold = threshold;
        m_collisionFilterMask = mask;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (found && cp.getDistance() >= distance) return 0;
        found = true;
        distance = cp.getDistance();
        normal = w0->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        return 0;
    }
};

}  // namespace

BareBulletWorld::BareBulletWorld() = default;

BareBulletWorld::~BareBulletWorld() {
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

void BareBulletWorld::add_box(btVector3 half_extents, btVector3 at, int group) {
    _shapes.push_back(std::make_unique<btBoxShape>(half_extents));
    add(_shapes.back().get(), btTransform(btMatrix3x3::getIdentity(), at), group, 0);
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
    // Walkers find what they meet through their own queries; the pair cache holds them for the movers.
    btCollisionObject* object = add(sphere, btTransform(btMatrix3x3::getIdentity(), at), group, mover_group);
    _walkers.push_back({object, sphere, heading, mask});
}

int BareBulletWorld::step(btScalar delta) {
    for (Mover& m : _movers) {
        m.phase += delta * 2;
        btTransform at = m.object->getWorldTransform();
        at.setOrigin(m.centre + btVector3(std::cos(m.phase), 0, std::sin(m.phase)) * 1.5f);
        m.object->setWorldTransform(at);
        _world.updateSingleAabb(m.object);
    }
    for (Walker& w : _walkers) walk(w, delta);
    _world.computeOverlappingPairs();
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

btVector3 BareBulletWorld::push_out(const Walker& walker, const btTransform& at, btScalar margin,
                                    bool& touched) {
    btCollisionObject probe;
    probe.setCollisionShape(walker.shape);
    btVector3 push(0, 0, 0);
    for (int i = 0; i < kPushSteps; ++i) {
        probe.setWorldTransform(btTransform(at.getBasis(), at.getOrigin() + push));
        Deepest deepest(&probe, margin, walker.mask);
        _world.contactTest(&probe, deepest);
        if (!deepest.found || deepest.distance >= 0) break;
        touched = true;
        push += deepest.normal * -deepest.distance;
    }
    return push;
}

void BareBulletWorld::walk(Walker& w, btScalar delta) {
    btVector3 motion = (w.heading * 3 + btVector3(0, -2, 0)) * delta;
    btTransform at = w.object->getWorldTransform();
    bool on_wall = false;
    for (int slide = 0; slide < kMaxSlides && motion.length2() > 1e-10f; ++slide) {
        bool touched = false;
        at.getOrigin() += push_out(w, at, kMargin, touched);
        btCollisionWorld::ClosestConvexResultCallback hit(at.getOrigin(), at.getOrigin() + motion);
        hit.m_collisionFilterMask = w.mask;
        _world.convexSweepTest(w.shape, at, btTransform(at.getBasis(), at.getOrigin() + motion), hit);
        if (!hit.hasHit()) {
            at.getOrigin() += motion;
            break;
        }
        at.getOrigin() += motion * hit.m_closestHitFraction;
        const btVector3 n = hit.m_hitNormalWorld.normalized();
        motion *= 1 - hit.m_closestHitFraction;
        if (motion.dot(n) < 0) motion -= n * motion.dot(n);
        if (std::abs(n.y()) < 0.7f) on_wall = true;
    }
    w.object->setWorldTransform(at);
    _world.updateSingleAabb(w.object);
    const btVector3 p = at.getOrigin();
    if (on_wall || std::abs(p.x()) > 18 || std::abs(p.z()) > 8) w.heading = -w.heading;
}

}  // namespace bench
