#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace bench {

/// The physics benchmarks' baseline: the same Bullet queries on a bare collision world, no engine in
/// between. Moving spheres stand for the areas (the broadphase and narrowphase find their overlaps); walking
/// spheres stand for the characters, each step pushed out of the floor, swept along its motion and slid
/// along what it meets, as a character's slide does.
class BareBulletWorld {
public:
    BareBulletWorld();
    ~BareBulletWorld();
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;

    /// A box of `half_extents` that never moves, in `group`.
    void add_box(btVector3 half_extents, btVector3 at, int group);
    /// A sphere that circles about `centre` from `phase`, meeting `mask`.
    void add_mover(btScalar radius, btVector3 centre, btScalar phase, int group, int mask);
    /// A sphere that walks along `heading`, meeting `mask`; movers of `mover_group` see it.
    void add_walker(btScalar radius, btVector3 at, btVector3 heading, int group, int mask, int mover_group);

    /// One physics step of `delta` seconds; returns how many overlapping pairs touch.
    int step(btScalar delta);

private:
    struct Mover {
        btCollisionObject* object;
        btVector3 centre;
        btScalar phase;
    };
    struct Walker {
        btCollisionObject* object;
        btSphereShape* shape;
        btVector3 heading;
        int mask;
    };

    void walk(Walker& walker, btScalar delta);
    btVector3 push_out(const Walker& walker, const btTransform& at, btScalar margin, bool& touched);
    btCollisionObject* add(btCollisionShape* shape, const btTransform& at, int group, int mask);

    btDefaultCollisionConfiguration _config;
    btCollisionDispatcher _dispatcher{&_config};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_config};
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    std::vector<Mover> _movers;
    std::vector<Walker> _walkers;
};

}  // namespace bench
