#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/node_3d.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/systems/game/gameplay_root.h"
#include "game/systems/score/score_manager.h"

/// A scene that shows the score at work: cubes that a scoring damage area under the mouse finger cuts pay 10
/// each, rows of
/// five magenta cubes pay a group bonus once all five are cut, and the score widgets show the score, the
/// pop-ups, the combo panels and the boost bars. The scene is its own level clock with a scoring time limit
/// of 60 s, after which the overtime sign turns on. Key H is a hit on a finger.
class ScoreScene : public eng::Clones<ScoreScene, eng::Node3D>, public GameplayRoot {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/score";
    /// The of no row, of which the scene keeps a number on the field.
    static constexpr std::string_view LOOSE_CUBES_GROUP = "score_loose_cubes";
    /// The scoring time limit of the scene, in seconds.
    static constexpr double SCORE_MAX_SECONDS = 60.0;

    eng::Weak<DamageArea> blade;  ///< the scoring damage area that follows the mouse finger

    // See GameplayRoot::get_timer
    double get_timer() const override { return _timer; }
    // See GameplayRoot::get_score_max_seconds
    std::optional<double> get_score_max_seconds() const override { return SCORE_MAX_SECONDS; }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_physics_process
    void _physics_process(double delta) override;
    // See Node::_unhandled_input
    void _unhandled_input(const eng::InputEvent& event) override;

private:
    eng::Node3D* spawn_cube(eng::Vector3 at, eng::Color color);
    void spawn_row();

    double _timer = 0.0;
    double _next_row = 1.0;
    int _rows = 0;
    std::shared_ptr<ScoreManager::ScoreGroup> _row_group;
    std::shared_ptr<ScoreInfo> _cube_info;
};
