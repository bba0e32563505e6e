#pragma once

#include "engine/math/easing.h"
#include "engine/scene/node_3d.h"
#include "game/systems/level/level_snippet_node.h"

/// The camera goes to a node axis by axis: the node becomes the stage position, the camera's X and Z tween
/// to it (the stage position itself, half a cell beyond the grid point (0, 0)), each over its own duration
/// and easing; a wait chosen by `wait` follows; then the content runs.
class Level_Snippet_Node_Place : public eng::Clones<Level_Snippet_Node_Place, Level_Snippet_Node> {
public:
    /// Which of the two moves to wait for.
    enum class WaitMode { None, Minimum, All, X, Z };

    eng::Weak<eng::Node3D> place;  ///< the node to go to
    double x_duration = 0.0;
    eng::Ease x_ease = eng::Ease::In;
    eng::Trans x_trans = eng::Trans::Linear;
    double z_duration = 0.0;
    eng::Ease z_ease = eng::Ease::In;
    eng::Trans z_trans = eng::Trans::Linear;
    WaitMode wait = WaitMode::None;  ///< none, the shorter move, the longer one, X's or Z's

    // See Level_Snippet_Node::cmd
    Level::CmdRef cmd(Level* level) override;

    /// The seconds `wait` asks for.
    double get_wait_seconds() const;
};
