#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "tests/support/camera_rig.h"

// A tree with a camera rig looking straight down at the origin and a player, whose fingers are pressed,
// dragged and lifted at world points of the ground. The real-time clock is the world's.
class FingerWorld {
public:
    FingerWorld() {
        eng::Time::set_ticks_source([this] { return now_usec; });
        player = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    }
    ~FingerWorld() { eng::Time::set_ticks_source({}); }
    FingerWorld(const FingerWorld&) = delete;
    FingerWorld& operator=(const FingerWorld&) = delete;

    // A finger comes down at a ground point; its body meets the areas there on the next physics step.
    void press(int finger, eng::Vector3 at) {
        tree.push_input(eng::InputEventScreenTouch(finger, screen(at), true));
    }
    // A finger slides to a ground point; its body follows on the next physics step.
    void drag(int finger, eng::Vector3 to) {
        tree.push_input(eng::InputEventScreenDrag(finger, screen(to), eng::Vector2()));
    }
    // A finger lifts.
    void lift(int finger) { tree.push_input(eng::InputEventScreenTouch(finger, eng::Vector2(), false)); }
    void step(int frames = 1) { tree.step_frames(frames); }
    void advance_msec(std::uint64_t msec) { now_usec += msec * 1000; }

    // The touch of the finger that came down `nth` among those still down.
    Player::Touch touch(std::size_t nth = 0) const { return player->currentTouches.at(nth); }
    PlayerToken* token(std::size_t nth = 0) const { return touch(nth)->instance.get(); }

    // A box area of `size` under `parent` at `at`.
    static eng::Area3D* add_box_area(eng::Node3D* parent, eng::Vector3 size,
                                     eng::Vector3 at = eng::Vector3()) {
        auto* area = parent->add_new<eng::Area3D>("Area3D");
        area->set_position(at);
        area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(size));
        return area;
    }

    eng::SceneTree tree;
    std::uint64_t now_usec = 1'000'000;
    LevelCameraController* rig = add_camera_rig(tree.get_root(), eng::Vector3(0, 10, 0.001f));
    Player* player = nullptr;

private:
    eng::Vector2 screen(eng::Vector3 at) const { return rig->world_to_viewport_position(at); }
};
