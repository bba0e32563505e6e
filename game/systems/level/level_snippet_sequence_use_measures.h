#pragma once

#include <vector>

#include "game/systems/level/level_snippet_sequence.h"

/// A measure walk over the measures already in the stage: the active children's commands run one by one,
/// each after the camera has gone to the next measure (by the measure's own movement data, or over a time
/// or at a speed of its own), and the measures are cleared at the end.
class Level_Snippet_Sequence_UseMeasures
    : public eng::Clones<Level_Snippet_Sequence_UseMeasures, Level_Snippet_Sequence> {
public:
    bool use_measures_data = false;                       ///< the measures' own camera moves
    TimeType time_to_camera_to_go_type = TimeType::TIME;  ///< what the number below is
    double time_to_camera_to_go = 1.0;                    ///< seconds, or units per second
    std::vector<double> time_to_camera_to_go_extra;       ///< added to it for member i
    double time_to_wait_before_wave = 0.0;                ///< seconds between the move and the member

    // See Level_Snippet_Node::cmd
    Level::CmdRef cmd(Level* level) override;

private:
    void go_to(Level* level, eng::Node3D& measure, int index);
};
