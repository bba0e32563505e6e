#pragma once

#include <string_view>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// One of the goalkeeper's floating hands. While active and processing, its target circles: the point
/// (sin c × first multiplier, 0, cos c × second multiplier) of a running count c, turned so that the up axis
/// lies along `circle_normal`. The goalkeeper switches the hand's processing off while it attacks or poses.
class Boss_Goleiro_Hand : public eng::Clones<Boss_Goleiro_Hand, eng::Node3D> {
public:
    /// The hand scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/bosses/goleiro/bossGoleiro/boss_goleiro_hand";

    bool active = true;                            ///< whether the target circles
    float time_multiplier = 1.0f;                  ///< radians of the count per second
    eng::Vector2 circle_multiplier{1.0f, 1.0f};    ///< the circle's two radii
    eng::Vector3 circle_normal{0.0f, 0.0f, 1.0f};  ///< the circle's axis; a zero one reads as the default
    eng::Weak<eng::Node3D> target;                 ///< the circling node; the first child when not set
    float count = 0.0f;                            ///< the running count, radians

    /// Refills the hand's health.
    void restore();
    /// Where the target goes for the count `c`.
    eng::Vector3 circle_point(float c);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    bool _reported_zero_normal = false;
};
