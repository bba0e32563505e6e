#pragma once

#include "engine/coro/coro.h"
#include "game/systems/level/level_snippet_node.h"

class StageMeasure;

/// The camera goes to a measure by the measure's own move, awaited; then the content runs. The measure at
/// `get_measure_from_index` of the level's list wins over `measure`; with neither the one used last time
/// goes again, and the first time nothing moves, with an error.
class Level_Snippet_Goto_Specific_Measure
    : public eng::Clones<Level_Snippet_Goto_Specific_Measure, Level_Snippet_Node> {
public:
    int get_measure_from_index = -1;  ///< 0 or more: the measure at that index of the level's list
    eng::Weak<StageMeasure> measure;  ///< the measure, when no index is given
    float wait_multiplier = 1.0f;     ///< the wait is the move's duration times this
    float fixed_duration = -1.0f;     ///< 0 or more: the move's duration instead of its own
    bool set_pivot = true;            ///< the measure becomes the stage position first

    // See Level_Snippet_Node::cmd
    Level::CmdRef cmd(Level* level) override;

private:
    eng::Coro<> go_to_measure(eng::Weak<Level> level);

    eng::Weak<StageMeasure> _measure_in_use;
};
