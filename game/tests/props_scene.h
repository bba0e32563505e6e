#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/events/input_event.h"
#include "engine/scene/node_3d.h"
#include "game/systems/pooling/current_level_provider.h"

class Element_PampulhaChurch;
class Element_StreetBarrier;
class Element_Belt;

/// A street of props, its own current level for the pool: parked cars (press and lift to crash one,
/// again to remove it), a crazy car that chases the mouse finger, crates and a stacked crate, bushes that
/// sway around the finger and in a wave field, the church (key C starts its challenge), a lair door that
/// releases crates, a crate hiding a compartment, a stone to drag to its goal, a belt, a street barrier
/// (key B) and enemy slots (key S hands them crates).
class PropsScene : public eng::Clones<PropsScene, eng::Node3D>, public CurrentLevelProvider {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/props";

    eng::Weak<Element_PampulhaChurch> church;  ///< key C starts its challenge
    eng::Weak<Element_StreetBarrier> barrier;  ///< key B raises and lowers it
    eng::Weak<Element_Belt> belt;              ///< runs all the time

    // See CurrentLevelProvider::get_current_level
    eng::Node* get_current_level() override { return this; }
    // See CurrentLevelProvider::get_topmost_node
    eng::Node3D* get_topmost_node() override;

    /// Lays the street out; the scene's factory calls it before the scene enters the tree.
    void build();
    /// The crazy car's target: the first finger down, else a point behind the car.
    eng::Vector3 crazy_car_target(eng::Vector3 car) const;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    void add_crazy_car();

    eng::Weak<eng::Node3D> _elements;
    eng::Weak<eng::Node3D> _finger_wind;
    bool _barrier_up = false;
};
