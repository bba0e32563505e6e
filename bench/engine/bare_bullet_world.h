#pragma once

#include <btBulletCollisionCommon.h>

#include <array>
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
    const btCollisionObject* add_box(btVector3 half_extents, btVector3 at, int group);
    /// A ball of `radius` that never moves, in `group`.
    const btCollisionObject* add_ball(btScalar radius, btVector3 at, int group);
    /// A sphere that circles about `centre` from `phase`, meeting `mask`.
    void add_mover(btScalar radius, btVector3 centre, btScalar phase, int group, int mask);
    /// A sphere that walks along `heading`, meeting `mask`; movers of
    /// `mover_group` see it.
    void add_walker(btScalar radius, btVector3 at, btVector3 heading, int group, int mask, int mover_group);

    /// The objects a cast passes through.
    using Skipped = std::array<const btCollisionObject*, 2>;
    /// A ray from `from` to `to` that `cast` sends, meeting `mask`: the nearest
    /// hit.
    void add_ray(btVector3 from, btVector3 to, int mask, Skipped skipped);
    /// A sphere of `radius` that `cast` sweeps from `from` to `to`, meeting
    /// every group: what it touches where it starts, then what it meets along
    /// the way, one hit an object, nearest first, at most `max_results`.
    void add_sweep(btScalar radius, btVector3 from, btVector3 to, int max_results, Skipped skipped);

    /// One physics step of `delta` seconds; returns how many overlapping pairs
    /// touch.
    int step(btScalar delta);
    /// Sends every ray and sweep once; returns how many hits they found.
    int cast();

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

    struct Ray {
        btVector3 from;
        btVector3 to;
        int mask;
        Skipped skipped;
    };
    struct Sweep {
        std::unique_ptr<btSphereShape> shape;
        btVector3 from;
        btVector3 to;
        int max_results;
        Skipped skipped;
    };

    // The closest point of one object within reach, its normal pointing at the
    // walker.
    struct Contact {
        const btCollisionObject* object;
        btScalar distance;
        btVector3 normal;
    };

    void walk(Walker& walker, btScalar delta);
    // What `mask` meets within `reach` of `shape` at `at`, but for `skipped`,
    // one contact an object.
    void contacts(const btConvexShape* shape, const btTransform& at, btScalar reach, int mask,
                  const Skipped& skipped, std::vector<Contact>& out);
    btCollisionObject* add(btCollisionShape* shape, const btTransform& at, int group, int mask);

    btDefaultCollisionConfiguration _config;
    btCollisionDispatcher _dispatcher{&_config};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_config};
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    std::vector<Mover> _movers;
    std::vector<Walker> _walkers;
    std::vector<Ray> _rays;
    std::vector<Sweep> _sweeps;
};

}  // namespace bench
