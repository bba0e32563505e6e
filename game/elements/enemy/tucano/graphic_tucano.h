#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/render/skeleton_3d.h"
#include "game/systems/qor3d.h"

/// The toucan's model. Its head turns toward the closest finger, at most `angle_velocity` degrees a
/// second; with no finger down it searches, swinging between −`angle_search` and +`angle_search` and
/// changing side every `search_change_time`. The turn is the "Rotater" node's and bone 3's of the skeleton.
class Graphic_Tucano : public eng::Clones<Graphic_Tucano, QOR3D> {
public:
    /// The toucan model scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/tucano/roboto_tucano_graphic";

    float angle_velocity = 360.0f;     ///< degrees per second the head may turn
    float angle_search = 15.0f;        ///< degrees to each side while searching
    double search_change_time = 0.45;  ///< seconds on each side while searching
    bool tween_speed_scale = true;     ///< the flapping starts fast and slows down on entering

    /// The animation speed scale.
    void set_speed_scale(double value);
    double get_speed_scale() const;
    /// The head's angle, radians.
    float get_head_angle() const { return _head_angle; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    float target_angle(double delta);

    float _head_angle = 0.0f;
    bool _search_right = false;
    double _search_countdown = 0.0;
    std::shared_ptr<eng::Tween> _speed_tween;
};
