#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/qor3d.h"

/// A crack in the ground left by a tap of the evil hand: from where it was placed it grows part after
/// part, mostly toward the camera, bent toward the nearest finger and away from the other cracks' tips,
/// until its length is used up; it frees itself once its last part has gone.
class Boss_Hand_Fissure : public eng::Clones<Boss_Hand_Fissure, QOR3D> {
public:
    /// The crack scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/projectiles/rachadura/proj_enemy_rachadura";

    std::shared_ptr<eng::PackedScene> part_scene;
    /// Length still to grow; counts down as parts are added.
    float total_length = 20.0f;
    float part_length = 4.0f;
    double time_between_min = 0.35;
    double time_between_max = 0.7;
    /// Full width, degrees, of each part's random turn.
    float angle_max = 0.0f;
    /// Full width of the random stretch around 1.
    float range_random_length = 0.4f;
    /// The tip, relative to the crack.
    eng::Vector3 pos;
    /// The tips after each part, in order.
    std::vector<eng::Vector3> points;

    /// Every crack in the scene now.
    static const std::vector<Boss_Hand_Fissure*>& rachaduras() { return _rachaduras; }

    /// What its parts never hurt (the hand whose tap made it), the parts already grown included: the
    /// first part grows as the crack becomes ready, before whoever placed it can name what it spares.
    void spare(std::vector<eng::Weak<eng::Node3D>> bodies);
    /// Adds a part at the tip; the length it adds.
    float create_fissure();
    /// The push of another crack's `point` on a part starting at `start`: away from it, 20 over the
    /// distance (points nearer than 0.05 push as at 0.05; one right on the start pushes back).
    static eng::Vector3 push_from(eng::Vector3 point, eng::Vector3 start);
    /// The pulls on a part starting at `start` (world), normalised: back, toward the finger and away from
    /// `others`; straight back when they cancel.
    static eng::Vector3 direction_to_go(eng::Vector3 start, eng::Vector3 finger_direction,
                                        const std::vector<eng::Vector3>& others);

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> grow();
    std::vector<eng::Weak<eng::Node3D>> spared;
    void on_part_gone();

    float _angle_max_rad = 0.0f;
    static std::vector<Boss_Hand_Fissure*> _rachaduras;
};
