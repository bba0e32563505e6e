#pragma once

#include <memory>
#include <string_view>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/object_pool.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/finger_world.h"

// A stretch of road seen from above: the finger world's camera and player, and a current level whose
// pool and "elements" node the road's robots spawn into.
struct RoadWorld : FingerWorld {
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};

    ~RoadWorld() { ObjectPool::clear_all(); }

    // A new instance of the scene at `path` under the level at `at`.
    template <class T>
    T* place(std::string_view path, eng::Vector3 at = {}) {
        auto made = eng::load<eng::PackedScene>(path)->instantiate_as<T>();
        made->set_position(at);
        return level->add_child(std::move(made));
    }
    // Steps whole frames for `seconds` of game time, the clock moving with them.
    void step_seconds(double seconds) {
        const int frames = int(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            advance_msec(16);
            now_usec += 667;
            step(1);
        }
    }
    // A unit box body at `at` with a health below it that takes every hit and counts them.
    eng::StaticBody3D* add_victim(eng::Vector3 at, const char* name = "Victim") {
        auto* body = level->add_new<eng::StaticBody3D>(name);
        body->set_position(at);
        body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1, 1, 1)));
        auto health = std::make_unique<Health>();
        health->max_amount = 100.0f;
        health->immunity_after_ready = 0.0f;
        health->use_default_sound = false;
        body->add_child(std::move(health));
        return body;
    }
    // Hits taken so far by the health below `body`.
    static float taken(eng::Node* body) {
        const Health* health = Health::FindHealth(body, true, true);
        return health->get_max_amount() - health->get_health();
    }
    // The nodes of the group `name` now.
    int count_in_group(const char* name) { return int(tree.get_nodes_in_group(name).size()); }
};
