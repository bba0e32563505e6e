#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_snippet_node.h"

/// What the snippets that move the camera share: the measure list a walk reads when it starts, and the
/// durations of their camera moves.
namespace snippet_measures {

/// How a walk moves the camera to measure `index`.
using GoToMeasure = std::function<void(eng::Node3D& measure, int index)>;

/// A measure walk, one sequence: a callable that runs `before` (when set), reads the level's measures and
/// sets the level's measure index to −1; a callable that logs "[PIECE] lets check the pieces!" and one line
/// "%s -> %s" per measure with its world position; for each member i, a callable that moves the camera to
/// measure i with `go_to`, a wait of `wait_before_member` seconds and the member; then the level's
/// `cmd_clear_measures`. A member without its measure (gone, or beyond the list) is reported and runs
/// without its camera move. The callables are bound to `walker`.
Level::CmdRef cmd_measure_walk(Level* level, const Level_Snippet_Node& walker, Level::CmdList members,
                               double wait_before_member, std::function<void()> before, GoToMeasure go_to);
/// The duration of a camera move from `from` to `to`: `value` seconds for TIME; for VELOCITY the horizontal
/// distance over `value` as a speed (0 for no distance, and 0 with an error for no speed).
double camera_duration(Level_Snippet_Node::TimeType type, double value, eng::Vector3 from, eng::Vector3 to,
                       const eng::Node& mover);
/// Makes the measure the stage position (height 0) and tweens the camera on both axes to the stage grid
/// point (0, 0) over `duration`, sine in and out.
void move_to_measure(Level* level, eng::Node3D& measure, double duration);

}  // namespace snippet_measures
