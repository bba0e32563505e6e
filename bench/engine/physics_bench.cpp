#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/engine/bare_bullet_world.h"
#include "bench/engine/baseline.h"
#include "engine/core/random.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/ray_cast_3d.h"
#include "engine/physics/shape_cast_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

// Named, as game classes are: types of an anonymous namespace make every dynamic_cast compare names.
namespace physics_bench {

constexpr std::uint32_t kFloorLayer = 1u;
constexpr std::uint32_t kAreaLayer = 2u;
constexpr std::uint32_t kWalkerLayer = 4u;

// An area circling about its own centre, as shots and contact areas keep moving.
class Circler : public Clones<Circler, Area3D> {
public:
    Vector3 centre;
    float phase = 0;

protected:
    // See Node::_physics_process
    void _physics_process(double delta) override {
        phase += static_cast<float>(delta) * 2.0f;
        set_position(centre + Vector3(std::cos(phase), 0, std::sin(phase)) * 1.5f);
    }
};

// A character walking over the floor, turning when it meets something.
class Walker : public Clones<Walker, CharacterBody3D> {
public:
    Vector3 heading;

protected:
    // See Node::_physics_process
    void _physics_process(double /*delta*/) override {
        set_velocity(heading * 3.0f + Vector3(0, -2, 0));
        move_and_slide();
        if (is_on_wall() || std::abs(get_position().x) > 18 || std::abs(get_position().z) > 8) {
            heading = -heading;
        }
    }
};

}  // namespace physics_bench

namespace {

using physics_bench::Circler;
using physics_bench::kAreaLayer;
using physics_bench::kFloorLayer;
using physics_bench::kWalkerLayer;
using physics_bench::Walker;

long peak_rss_kib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmHWM:" && status >> value) return value;
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// A floor of 200 boxes of 2 by 2 metres, its top at height 0.
std::vector<StaticBody3D*> add_floor(Node& root) {
    auto floor_box = std::make_shared<BoxShape3D>(Vector3(2, 1, 2));
    std::vector<StaticBody3D*> boxes;
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 10; ++z) {
            auto* box = root.add_new<StaticBody3D>();
            box->set_collision_layer(kFloorLayer);
            box->add_new<CollisionShape3D>(floor_box);
            box->set_position(Vector3(-19.0f + 2.0f * x, -0.5f, -9.0f + 2.0f * z));
            boxes.push_back(box);
        }
    return boxes;
}

// 500 moving areas and 50 walking characters over a floor of 200 boxes: one frame of one physics step,
// beside the same step of Bullet queries on a bare world.
void BM_PhysicsStep500Areas50Characters(benchmark::State& state) {
    SceneTree tree;
    Node* root = tree.get_root();
    RandomNumberGenerator rng(7);
    add_floor(*root);
    auto area_shape = std::make_shared<SphereShape3D>(0.3f);
    for (int i = 0; i < 500; ++i) {
        auto* area = root->add_new<Circler>();
        area->set_collision_layer(kAreaLayer);
        area->set_collision_mask(kAreaLayer | kWalkerLayer);
        area->add_new<CollisionShape3D>(area_shape);
        area->centre = Vector3(rng.randf_range(-18, 18), 0.5f, rng.randf_range(-8, 8));
        area->phase = rng.randf_range(0, 6.28f);
    }
    auto walker_shape = std::make_shared<SphereShape3D>(0.4f);
    for (int i = 0; i < 50; ++i) {
        auto* walker = root->add_new<Walker>();
        walker->set_collision_layer(kWalkerLayer);
        walker->set_collision_mask(kFloorLayer);
        walker->add_new<CollisionShape3D>(walker_shape);
        walker->set_position(Vector3(rng.randf_range(-17, 17), 0.45f, rng.randf_range(-7, 7)));
        const float angle = rng.randf_range(0, 6.28f);
        walker->heading = Vector3(std::cos(angle), 0, std::sin(angle));
    }
    long events = 0;
    for (Node* n : root->get_children())
        if (auto* area = dynamic_cast<Area3D*>(n))
            area->body_entered.connect([&events](Node3D*) { ++events; });
    tree.step_frames(10);

    // The baseline: the same floor, spheres and walkers where the tree has them now, in a bare world.
    bench::BareBulletWorld bare;
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 10; ++z)
            bare.add_box(btVector3(1, 0.5f, 1), btVector3(-19.0f + 2.0f * x, -0.5f, -9.0f + 2.0f * z),
                         kFloorLayer);
    for (Node* n : root->get_children()) {
        if (auto* circler = dynamic_cast<Circler*>(n))
            bare.add_mover(0.3f, to_bt(circler->centre), circler->phase, kAreaLayer,
                           kAreaLayer | kWalkerLayer);
        else if (auto* walker = dynamic_cast<Walker*>(n))
            bare.add_walker(0.4f, to_bt(walker->get_position()), to_bt(walker->heading), kWalkerLayer,
                            kFloorLayer, kAreaLayer);
    }
    long touching = 0;
    bench::run_beside_baseline(
        state, [&] { tree.step(1.0 / 60); }, [&] { touching += bare.step(1.0f / 60); });
    benchmark::DoNotOptimize(events);
    benchmark::DoNotOptimize(touching);
    state.counters["peak_rss_MiB"] = static_cast<double>(peak_rss_kib()) / 1024.0;
}
BENCHMARK(BM_PhysicsStep500Areas50Characters)->Unit(benchmark::kMicrosecond);

// 200 rays and 50 swept spheres cast down on a floor of 200 boxes on every physics step, as aim and ground
// probes do; each leaves out its holder body and one floor box. Beside it, the same casts on a bare world.
void BM_PhysicsStep200Rays50ShapeCasts(benchmark::State& state) {
    SceneTree tree;
    Node* root = tree.get_root();
    RandomNumberGenerator rng(11);
    const std::vector<StaticBody3D*> floor = add_floor(*root);
    bench::BareBulletWorld bare;
    std::vector<RayCast3D*> rays;
    std::vector<ShapeCast3D*> casts;
    std::vector<const btCollisionObject*> bare_floor;
    for (const StaticBody3D* box : floor)
        bare_floor.push_back(bare.add_box(btVector3(1, 0.5f, 1), to_bt(box->get_position()), kFloorLayer));
    auto holder_shape = std::make_shared<SphereShape3D>(0.2f);
    auto probe = std::make_shared<SphereShape3D>(0.25f);
    for (int i = 0; i < 250; ++i) {
        auto* holder = root->add_new<StaticBody3D>();
        holder->set_collision_layer(kFloorLayer);
        holder->add_new<CollisionShape3D>(holder_shape);
        const Vector3 at(rng.randf_range(-18, 18), 3.0f, rng.randf_range(-8, 8));
        holder->set_position(at);
        const auto skipped_index = std::size_t(rng.randi_range(0, int(floor.size()) - 1));
        const bench::BareBulletWorld::Skipped skipped{bare.add_ball(0.2f, to_bt(at), kFloorLayer),
                                                      bare_floor[skipped_index]};
        if (i < 200) {
            auto* ray = holder->add_new<RayCast3D>();
            const Vector3 target(rng.randf_range(-2, 2), -6, rng.randf_range(-2, 2));
            ray->set_target_position(target);
            ray->add_exception(floor[skipped_index]);
            rays.push_back(ray);
            bare.add_ray(to_bt(at), to_bt(at + target), ~0, skipped);
        } else {
            auto* cast = holder->add_new<ShapeCast3D>();
            cast->set_shape(probe);
            cast->set_target_position(Vector3(0, -6, 0));
            cast->set_max_results(4);
            cast->add_exception(floor[skipped_index]);
            casts.push_back(cast);
            bare.add_sweep(0.25f, to_bt(at), to_bt(at + Vector3(0, -6, 0)), 4, skipped);
        }
    }
    tree.step_frames(2);

    long hits = 0;
    bench::run_beside_baseline(
        state, [&] { tree.step(1.0 / 60); }, [&] { hits += bare.cast(); });
    benchmark::DoNotOptimize(hits);
    // Both sides find the same hits a step.
    int engine_hits = 0;
    for (const RayCast3D* ray : rays) engine_hits += ray->is_colliding() ? 1 : 0;
    for (const ShapeCast3D* cast : casts) engine_hits += cast->get_collision_count();
    state.counters["hits"] = engine_hits;
    state.counters["baseline_hits"] = bare.cast();
}
BENCHMARK(BM_PhysicsStep200Rays50ShapeCasts)->Unit(benchmark::kMicrosecond);

}  // namespace
