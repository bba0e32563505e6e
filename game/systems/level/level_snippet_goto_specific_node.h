#pragma once

#include <memory>

#include "engine/math/easing.h"
#include "engine/scene/node_3d.h"
#include "game/systems/level/level_snippet_node.h"

/// The camera goes to a node: the node becomes the stage position and the camera tweens to the stage grid
/// point (0, 0), each axis with its own easing, then (when `waits_tween`) the snippet waits for the end of
/// the camera's tween; then the content runs. A node that is gone moves nothing and is not waited for.
class Level_Snippet_Goto_Specific_Place
    : public eng::Clones<Level_Snippet_Goto_Specific_Place, Level_Snippet_Node> {
public:
    eng::Weak<eng::Node3D> where;     ///< the node to go to
    double speed_or_time = 0.0;       ///< seconds, or units per second
    TimeType style = TimeType::TIME;  ///< what `speed_or_time` is
    eng::Ease ease_x = eng::Ease::InOut;
    eng::Trans trans_x = eng::Trans::Sine;
    eng::Ease ease_z = eng::Ease::InOut;
    eng::Trans trans_z = eng::Trans::Sine;
    bool waits_tween = true;  ///< waits for the camera's tween to end

    // See Level_Snippet_Node::cmd
    Level::CmdRef cmd(Level* level) override;

private:
    bool move(Level* level);
};
