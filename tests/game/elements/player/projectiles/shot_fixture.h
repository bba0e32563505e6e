#pragma once

#include <memory>
#include <string>

#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/game/game.h"
#include "tests/game/elements/enemy/projectiles/damage_area/dealer_fixture.h"
#include "tests/game/systems/pooling/test_level_provider.h"

// A level whose "elements" node takes the shots and their effects, with the victims of the dealer fixture.
struct ShotFixture : DealerFixture {
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};
    eng::Node3D* elements = provider.get_topmost_node();

    // A shot of type T under "elements" at `at` with a small sphere shape; `configure` runs before it
    // enters the tree.
    template <class T, class F>
    T* add_shot(eng::Vector3 at, F&& configure) {
        auto shot = std::make_unique<T>();
        shot->set_name("Shot");
        shot->set_position(at);
        shot->template add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.25f));
        configure(*shot);
        return elements->add_child(std::move(shot));
    }
    // The gameplay root the shots ask for their enemy aiming points (it reports the level services a bare
    // level lacks).
    Game* add_game() { return level->add_new<Game>(); }
    // An enemy aiming point at `at`, in the group the shots aim at.
    eng::Node3D* add_aim_point(eng::Vector3 at) {
        auto* point = level->add_new<eng::Node3D>("Aim");
        point->set_position(at);
        point->add_to_group("enemy_position");
        return point;
    }
    // A scene of plain 3-D nodes named `name`.
    static std::shared_ptr<eng::PackedScene> named_scene(const std::string& name) {
        return std::make_shared<eng::PackedScene>([name]() -> std::unique_ptr<eng::Node> {
            auto node = std::make_unique<eng::Node3D>();
            node->set_name(name);
            return node;
        });
    }
    // The children of "elements" in the scene whose name starts with `name`.
    int count_in_elements(const std::string& name) const {
        int count = 0;
        for (const eng::Node* child : elements->get_children())
            if (child->is_inside_tree() && child->get_name().rfind(name, 0) == 0) ++count;
        return count;
    }
};
