#pragma once

#include <string_view>

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "engine/ui/label.h"
#include "game/systems/pooling/current_level_provider.h"

/// A scene to watch the enemies at work, and its own current level for the pool: walkers coming down the
/// road (steady with the start boost, jumping in arcs, one that kills itself on contact), a turret firing
/// basic, heavy and screen-following shots at the nearest finger, a ring of tagged shots that key R
/// reverses, a constellation every 3 s, and a field of wind arrows pushed by the fingers, a breeze and a
/// blast on key B. Hits on a finger cost hit points; the player is healed when they run out. A finger
/// drags across the field at the start.
class EnemyFrameworkScene : public eng::Clones<EnemyFrameworkScene, eng::Node3D>,
                            public CurrentLevelProvider {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/enemy_framework";
    /// The tag of the ring of shots that key R reverses.
    static constexpr const char* PATTERN_TAG = "test_pattern";

    eng::Weak<eng::Label> status;  ///< hit points, hits taken and what is on the field

    int walkers_sent = 0;         ///< walkers sent down the road
    int shots_fired = 0;          ///< turret shots
    int rings_fired = 0;          ///< rings of tagged shots
    int constellations_sent = 0;  ///< constellations sent
    int finger_hits = 0;          ///< hits the fingers took
    int blasts = 0;               ///< blasts set off

    /// Turns the tagged ring's shots, flying and still to come, the other way.
    void reverse_pattern();
    /// Sets off a blast of wind at the centre of the field.
    void blast();

    // See CurrentLevelProvider::get_current_level
    eng::Node* get_current_level() override { return this; }
    // See CurrentLevelProvider::get_topmost_node
    eng::Node3D* get_topmost_node() override;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    eng::Coro<> send_walkers();
    eng::Coro<> fire_turret();
    eng::Coro<> fire_rings();
    eng::Coro<> send_constellations();
    eng::Coro<> drag_script();

    eng::Weak<eng::Node3D> _elements;
};
