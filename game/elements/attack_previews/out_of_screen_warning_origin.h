#pragma once

#include <string_view>

#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node_3d.h"

/// A screen notifier in an enemy scene that, while the enemy has never been on screen, shows a side
/// warning pinned to the screen edge nearest to it, `time_to_appear` seconds after it started counting.
/// When the enemy comes on screen the warning is released under the level's "elements" node (it ends by
/// itself) and no new one is made. A clamp to an edge whose `appear_` flag is off hides the origin, and
/// with it the warning, until the next screen entry.
class OutOfScreenWarningOrigin
    : public eng::Clones<OutOfScreenWarningOrigin, eng::VisibleOnScreenNotifier3D> {
public:
    /// The side warning it shows.
    static constexpr std::string_view VFX_SCENE_PATH = "res://elements/attack_previews/vfx_side_warning";

    // Design
    float time_to_appear = 0.05f;  ///< seconds off screen before the warning shows
    float margin_x = 20.0f;        ///< pixels kept free at the left and right edges
    float margin_y = 50.0f;        ///< pixels kept free at the top and bottom edges
    // Can Appear
    bool appear_left = true;
    bool appear_right = true;
    bool appear_up = false;
    bool appear_down = true;

    /// Whether the origin has been on screen.
    bool is_already_on_screen() const { return _already_on_screen; }
    /// The warning it shows now, or null.
    eng::Node3D* get_vfx() const { return _vfx.get(); }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void place_at_edge(eng::Node3D& vfx);

    bool _already_on_screen = false;
    double _count = 0.0;
    eng::Weak<eng::Node3D> _vfx;
};
