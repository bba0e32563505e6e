#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"
#include "tests/game/elements/enemy/projectiles/damage_area/dealer_fixture.h"
#include "tests/game/systems/pooling/test_level_provider.h"

// A level whose pool hands out the enemy shot scenes, with the dealer fixture's clock and victims.
struct ShotFixture : DealerFixture {
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};

    ~ShotFixture() { ObjectPool::clear_all(); }

    // A shot of the scene at `path` from the pool, under the level at `at`.
    template <class Shot>
    Shot* shoot(std::string_view path, eng::Vector3 at = {}) {
        auto* shot = dynamic_cast<Shot*>(
            InstantiateUtils::Instantiate(eng::load<eng::PackedScene>(path), level, true));
        shot->set_position(at);
        return shot;
    }
};
