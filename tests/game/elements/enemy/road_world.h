#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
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
    // The nodes of the group `name` now.
    int count_in_group(const char* name) { return int(tree.get_nodes_in_group(name).size()); }
};
