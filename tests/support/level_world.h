#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/math/vector2.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/tests/test_scene_services.h"
#include "tests/support/camera_rig.h"

// A spawnable thing that remembers where it stood when it became ready; its scene may give it a health.
class Crate : public eng::Clones<Crate, eng::Node3D> {
public:
    eng::Vector3 ready_position;

protected:
    void _ready() override { ready_position = get_global_position(); }
};

// A scene of crates named `name` that stand at `at` in their scene, with a health below them when asked.
inline std::shared_ptr<eng::PackedScene> crate_scene(std::string name = "Crate", bool with_health = true,
                                                     eng::Vector3 at = {}) {
    return std::make_shared<eng::PackedScene>([name, with_health, at]() -> std::unique_ptr<eng::Node> {
        auto crate = std::make_unique<Crate>();
        crate->set_name(name);
        crate->set_position(at);
        if (with_health) crate->add_new<Health>("Health");
        return crate;
    });
}

// A level being played with what its game pack gives it: the objects controller, the stage (its grid
// point (0, 0) at the origin), the camera rig at the origin looking down from (0, 10, 10) and the player,
// in an upright 360×640 screen. The real-time clock follows the stepped frames, so what waits on it (a
// health's immunity after it became ready, say) sees game time pass, however fast the test runs.
struct LevelWorld {
    static constexpr double FRAME = 1.0 / 60.0;

    LevelWorld() {
        eng::Time::set_ticks_source([this] { return tree.get_process_frames() * FRAME_USEC; });
        tree.get_root()->set_size(eng::Vector2i(360, 640));
        test_scenes::start_accessibility(tree);
        level = tree.get_root()->add_new<Level>("Level");
        level->add_new<Player>();
        objs = level->add_new<LevelObjectsController>("Objects");
        stage = level->add_new<LevelStageController>("Stage");
        stage->set_pivot_offset(eng::Vector3(0.0f, 0.0f, -0.5f));
        cam = add_camera_rig(level);
        tree.step_frames(1);
        level->play_level();
    }
    ~LevelWorld() { eng::Time::set_ticks_source(nullptr); }
    LevelWorld(const LevelWorld&) = delete;
    LevelWorld& operator=(const LevelWorld&) = delete;

    // Steps whole frames for `seconds` of game time.
    void step_seconds(double seconds) { tree.step_frames(int(seconds / FRAME + 0.5)); }
    // The objects of a group node, in order.
    std::vector<eng::Node*> group(const std::string& name) {
        return objs->get_group_node(name)->get_children();
    }

    static constexpr std::uint64_t FRAME_USEC = 16'667;

    eng::SceneTree tree;
    Level* level = nullptr;
    LevelObjectsController* objs = nullptr;
    LevelStageController* stage = nullptr;
    LevelCameraController* cam = nullptr;
};
