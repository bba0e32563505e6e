/*
 * Shared building blocks for snippets that take the camera from measure to measure. A walk copies
 * the level's measures when it starts and pairs member i with measure i; the other two functions
 * work out a move's duration and perform the move.
 */
#include "game/systems/level/level_snippet_measures.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/utils/log_utils.h"

namespace snippet_measures {

namespace {

using MeasureList = std::shared_ptr<std::vector<eng::Weak<eng::Node3D>>>;

// The bounds check comes before the access, and a measure freed since the list was read gives null
// as well, so both cases end in the same error. The index is never negative here, as the walk
// counts from 0.
eng::Node3D* measure_for_member(const MeasureList& list, int index, const eng::Node& walker) {
    eng::Node3D* measure = index < int(list->size()) ? (*list)[std::size_t(index)].get() : nullptr;
    if (!measure)
        LogUtils::log_error(eng::str("[SNIPPET] ", walker.get_name(), " has no measure ", index, " among ",
                                     list->size(), ": its member runs without its camera move"));
    return measure;
}

}  // namespace

Level::CmdRef cmd_measure_walk(Level* level, const Level_Snippet_Node& walker, Level::CmdList members,
                               double wait_before_member, std::function<void()> before, GoToMeasure go_to) {
    // The list is still empty while the commands are built; the read step fills it later, and
    // every step shares it through the pointer. The weak entries let a measure be freed during the
    // walk.
    auto measures = std::make_shared<std::vector<eng::Weak<eng::Node3D>>>();
    auto read = [level, measures, before = std::move(before)] {
        // Runs ahead of the reading, so what it changes in the level's measures is already in the
        // copy.
        if (before) before();
        measures->clear();
        for (eng::Node3D* measure : level->get_measures()) measures->emplace_back(measure);
        level->current_measure_index = -1;
    };
    auto show = [measures] {
        eng::print_line("[PIECE] lets check the pieces!");
        for (const eng::Weak<eng::Node3D>& weak : *measures)
            if (const eng::Node3D* measure = weak.get())
                eng::print_line(eng::str(measure->get_name(), " -> ", measure->get_global_position()));
    };
    Level::CmdList steps{cmd_callable(eng::Callable<void()>::bind(&walker, std::move(read), "read_measures")),
                         cmd_callable(eng::Callable<void()>::bind(&walker, std::move(show), "log_measures"))};
    int index = 0;
    for (Level::CmdRef& member : members) {
        // The index is captured by value, so each step keeps its own number while the counter
        // moves on. The walker is captured by reference and must live as long as these steps can
        // run.
        auto go = [&walker, measures, index, go_to] {
            if (eng::Node3D* measure = measure_for_member(measures, index, walker)) go_to(*measure, index);
        };
        // The wait starts right after go_to is called and doesn't follow the tween: with a 2
        // second move and a wait of 0.5, the member starts while the camera is still moving.
        steps.push_back(
            cmd_sequence({cmd_callable(eng::Callable<void()>::bind(&walker, std::move(go), "go_to_measure")),
                          cmd_wait_seconds(wait_before_member), std::move(member)}));
        ++index;
    }
    steps.push_back(level->cmd_clear_measures());
    return cmd_sequence(std::move(steps));
}

double camera_duration(Level_Snippet_Node::TimeType type, double value, eng::Vector3 from, eng::Vector3 to,
                       const eng::Node& mover) {
    if (type == Level_Snippet_Node::TimeType::TIME) return value;
    // Height is ignored. From (0, 9, 0) to (3, 0, 4) the distance is 5, so a speed of 2.5 gives 2
    // seconds.
    const double distance = std::hypot(double(to.x - from.x), double(to.z - from.z));
    // Tested before the speed, so a mover already in place reports no error at speed 0, and 0 is
    // never divided by 0.
    if (distance == 0.0) return 0.0;
    if (value == 0.0) {
        LogUtils::log_error(eng::str("[SNIPPET] ", mover.get_name(), " moves the camera at a speed of 0"));
        return 0.0;
    }
    return distance / value;
}

void move_to_measure(Level* level, eng::Node3D& measure, double duration) {
    LevelStageController* stage = level->stage();
    LevelCameraController* rig = level->cam();
    if (!stage || !rig) {
        LogUtils::log_error(eng::str("[SNIPPET] No stage or camera rig in ", level->get_name()));
        return;
    }
    stage->set_pivot_offset_to_exactly_node(measure);
    rig->tween_position_vector(level->stage_grid(0.0f, 0.0f), duration, eng::Trans::Sine, eng::Ease::InOut);
}

}  // namespace snippet_measures
