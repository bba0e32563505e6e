#pragma once

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"

/// Where a dragged stone goes: the goal catches the body of a draggable (a body whose name holds "drag",
/// in any case), stops it, pulls it to its centre with a little hop and turns it half round; a moment
/// later the first stone caught fires the goal's "DamageArea" once at the camera rig's point. Its scene
/// connects a catching area's body entries to `catch_body`.
class DragGoal : public eng::Clones<DragGoal, eng::Node3D> {
public:
    float call_duration = 0.25f;      ///< seconds from the start of the turn to the strike
    float space_duration = 0.75f;     ///< seconds the stone takes to the centre
    float clock_in_duration = 0.25f;  ///< seconds of the hop

    /// A body entered the goal.
    void catch_body(eng::Node3D* body);

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;

private:
    void start_turn(eng::Node3D* body);
    eng::Coro<> strike();

    bool _struck = false;
};
