#pragma once

#include <memory>

#include "bench/game/bench_level.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/stage/level_stage_controller.h"

// A phone-sized level for a boss: the player, a stage, an objects controller and a camera rig looking at
// the road ahead, with the level standing in for the level manager.
struct BossBenchArena {
    eng::SceneTree tree;
    Level* level = tree.get_root()->add_new<Level>("Level");
    BenchLevel provider{level};
    LevelObjectsController* objs = level->add_new<LevelObjectsController>("Objects");

    BossBenchArena() {
        tree.get_root()->set_size(eng::Vector2i(720, 1280));
        level->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
        level->add_new<LevelStageController>("Stage");
        auto rig = std::make_unique<LevelCameraController>();
        rig->add_new<eng::Camera3D>()->look_at_from_position(eng::Vector3(0, 16, 6), eng::Vector3(0, 0, -6));
        level->add_child(std::move(rig));
    }

    // The boss scene `Boss` placed at `at`.
    template <class Boss>
    Boss* add_boss(eng::Vector3 at) {
        auto made = eng::load<eng::PackedScene>(Boss::SCENE_PATH)->template instantiate_as<Boss>();
        made->set_position(at);
        return level->add_child(std::move(made));
    }
};
