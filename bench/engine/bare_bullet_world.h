#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace bench {

/// The physics benchmarks' baseline: the same Bullet queries on a bare
/// collision world, no engine in between. Moving spheres stand for the areas
/// (the broadphase and narrowphase find their overlaps); walking spheres stand
/// for the characters: as a character's slide does, each slide pushes out of
/// what lies inside the margin, sweeps along the motion, stops just inside the
/// margin and slides along what it rests against.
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
    /// A sphere that walks along `heading`, meeting `mask`; movers of
    /// `mover_group` see it.
    void add_walker(btScalar radius, btVector3 at, btVector3 heading, int group, int mask, int mover_group);

    /// One physics step of `delta` seconds; returns how many overlapping pairs
    /// touch.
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

    // The closest point of one object within reach, its normal pointing at the
    // walker.
    struct Contact {
        const btCollisionObject* object;
        btScalar distance;
        btVector3 normal;
    };

    void walk(Walker& walker, btScalar delta);
    // What the walker's mask meets within `reach` of it at `at`, one contact an
    // object.
    void contacts(const Walker& walker, const btTransform& at, btScalar reach, std::vector<Contact>& out);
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
