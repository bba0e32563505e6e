#pragma once

#include <cstdint>

#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

/// The point at which a prop feels the wind. Every `process_every_n_frames` frames it asks every generator
/// for its force, staggered by its `receiver_index` so that receivers with consecutive indices ask on
/// different frames; on the frames between it repeats what it gathered last. It announces the force it
/// feels every frame.
class ForceReceiver : public eng::Clones<ForceReceiver, eng::Node3D> {
public:
    bool always_emit_even_if_zero = true;  ///< announce zero every frame, not only once
    bool force_is_the_average = true;      ///< divide the gathered sum by the number of generators
    int process_every_n_frames = 4;        ///< frames between gatherings, at least 1

    /// Taken from a counter of the run when the receiver first becomes ready.
    int receiver_index = 0;

    /// The force felt this frame and the frame's time step.
    eng::Signal<eng::Vector3, double> force_received;

    /// Adds a force to what is felt this frame.
    void apply_force(eng::Vector3 force) { _run->frame_force += force; }
    /// The length of a force at full strength.
    static float get_max_force();

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    struct Run {
        eng::Vector3 frame_force;
        eng::Vector3 last_gathered;
        bool zero_announced = false;
    };

    void gather();

    eng::RunState<Run> _run;
};
