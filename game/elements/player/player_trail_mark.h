#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/scene/node_3d.h"

/// One pooled trail mark a finger leaves on the terrain: on every entry it grows in, holds, shrinks away
/// and hands itself back to the pool.
class PlayerTrailMark : public eng::Clones<PlayerTrailMark, eng::Node3D> {
public:
    /// The trail marks of the three terrains.
    static constexpr std::string_view GROUND_SCENE_PATH = "res://elements/player/trail_ground";
    static constexpr std::string_view WATER_SCENE_PATH = "res://elements/player/trail_water";
    static constexpr std::string_view CLOUD_SCENE_PATH = "res://elements/player/trail_cloud";

    double scale_in = 0.1;    ///< seconds of growing in
    double interval = 0.25;   ///< seconds held at full size
    double scale_out = 0.25;  ///< seconds of shrinking away

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;

private:
    void play();

    eng::Weak<eng::Node3D> _mesh;
    std::shared_ptr<eng::Tween> _tween;
};
